// Benchmarks of the whole-setup operations on the 10,000-station fleet, to set beside the
// open benchmark (BM_Open) of the same run: the check of the open setup, the command-line
// check of the file (load with lines, check, print), and the report and the station list
// CSV each made and written to a file.

#include "bench/fleet.h"
#include "fleet/check.h"
#include "fleet/command_modes.h"
#include "fleet/report.h"
#include "fleet/station_csv.h"
#include "lib/file_replace.h"
#include "lib/lib_xml.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include <unistd.h>

namespace {

// the fleet file and the outputs, in a folder of their own removed at exit
struct fleet_ops_files {
    std::string folder, setup, output;
    explicit fleet_ops_files(int stations) {
        char pattern[] = "/tmp/ostrel-bench-ops-XXXXXX";
        if (!::mkdtemp(pattern)) throw std::runtime_error("cannot make a folder in /tmp");
        folder = pattern;
        setup = folder + "/fleet.xml";
        output = folder + "/out";
        if (write_fleet(setup, stations)) throw std::runtime_error("cannot write " + setup);
    }
    ~fleet_ops_files() {
        std::remove(setup.c_str());
        std::remove(output.c_str());
        ::rmdir(folder.c_str());
    }
};

fleet_ops_files& files() {
    static fleet_ops_files made(10000);
    return made;
}

std::unique_ptr<myXMLdocument> open_fleet() {
    auto document = std::make_unique<myXMLdocument>(nullptr);
    if (!document->load(files().setup.c_str())) throw std::runtime_error(document->error());
    return document;
}

// Check Setup in the window: every rule over the open setup
void BM_CheckSetup(benchmark::State& state) {
    auto document = open_fleet();
    size_t found = 0;
    for (auto _ : state)
        found = check_setup(*document).size();
    state.counters["findings"] = static_cast<double>(found);
    state.SetItemsProcessed(state.iterations() * 10000);
}

// ostrel-editor --check FILE: the file loaded with its lines, checked, the findings printed
void BM_CheckFile(benchmark::State& state) {
    for (auto _ : state) {
        std::ostringstream out, err;
        if (check_files({files().setup}, out, err) == 2) state.SkipWithError(err.str().c_str());
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}

// Export Report: the page made from the open setup and written to a file
void BM_Report(benchmark::State& state) {
    auto document = open_fleet();
    size_t bytes = 0;
    for (auto _ : state) {
        std::string html = report_html(*document, files().setup);
        bytes = html.size();
        std::string reason;
        if (replace_file(files().output.c_str(), html, &reason)) state.SkipWithError(reason.c_str());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
}

// Export Station List: the CSV made from the open setup and written to a file
void BM_StationCsv(benchmark::State& state) {
    auto document = open_fleet();
    size_t bytes = 0;
    for (auto _ : state) {
        std::string csv = station_csv_text(*document);
        bytes = csv.size();
        std::string reason;
        if (replace_file(files().output.c_str(), csv, &reason)) state.SkipWithError(reason.c_str());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
}

} // namespace

BENCHMARK(BM_CheckSetup)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckFile)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Report)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StationCsv)->Arg(10000)->Unit(benchmark::kMillisecond);
