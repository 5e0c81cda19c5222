// The energy budget of the 10,000-station fleet, to set beside the open benchmark (BM_Open)
// of the same run: what the station list's "Battery (days)" column and the fleet totals
// cost (every station's settings read and its budget computed, the totals added up).

#include "bench/fleet.h"
#include "fleet/energy_budget.h"
#include "lib/lib_xml.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

#include <unistd.h>

namespace {

// the open setup of 10,000 stations, made once
myXMLdocument& budget_fleet() {
    static std::unique_ptr<myXMLdocument> document = [] {
        char pattern[] = "/tmp/ostrel-bench-budget-XXXXXX";
        if (!::mkdtemp(pattern)) throw std::runtime_error("cannot make a folder in /tmp");
        const std::string file = std::string(pattern) + "/fleet.xml";
        if (write_fleet(file, 10000)) throw std::runtime_error("cannot write " + file);
        auto made = std::make_unique<myXMLdocument>(nullptr);
        const bool loaded = made->load(file.c_str()) != nullptr;
        std::remove(file.c_str());
        ::rmdir(pattern);
        if (!loaded) throw std::runtime_error(made->error());
        return made;
    }();
    return *document;
}

// the list column and the fleet totals: one budget a station
void BM_FleetBudget(benchmark::State& state) {
    myXMLdocument& document = budget_fleet();
    const power_model model = current_power_model();
    fleet_budget totals;
    for (auto _ : state) {
        totals = fleet_budget();
        for (TiXmlElement* station = xml_first_element(document.find("/STATIONS")); station;
             station = xml_next_element(station)) {
            const energy_budget budget = station_budget(station, model);
            benchmark::DoNotOptimize(budget.life_days);
            add_to_fleet(totals, budget);
        }
    }
    state.counters["stations"] = static_cast<double>(totals.stations);
    state.counters["below_service"] = static_cast<double>(totals.below_service);
    state.SetItemsProcessed(state.iterations() * 10000);
}

} // namespace

BENCHMARK(BM_FleetBudget)->Arg(10000)->Unit(benchmark::kMillisecond);
