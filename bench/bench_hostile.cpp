// Benchmarks of the worst inputs a hostile or broken file can give the import and the
// reader: one ID on 20,000 rows, a header of 300,000 columns of one name, and elements of
// 1,000 attributes each (3,000 of them: refused once they would take longer than a tenth of
// a second; 40 of them: read and checked). Each must stay linear in its input.

#include "fleet/check.h"
#include "fleet/station_import.h"
#include "lib/lib_xml.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::string repeated_id_rows(int rows) {
    std::string csv = "ID;Description\n";
    for (int i = 0; i < rows; ++i)
        csv += "31;x\n";
    return csv;
}

std::string header_of_one_name(int columns) {
    std::string csv = "ID";
    for (int i = 0; i < columns; ++i)
        csv += ";ID";
    return csv + "\n1\n";
}

std::string elements_of_many_attributes(int elements) {
    std::string one = "<STATION";
    for (int i = 0; i < 999; ++i)
        one += " a" + std::to_string(i) + "=\"" + std::to_string(i) + "\"";
    std::string xml = "<SETUP><STATIONS>\n";
    for (int i = 0; i < elements; ++i)
        xml += one + " id=\"" + std::to_string(i) + "\"/>\n";
    return xml + "</STATIONS></SETUP>\n";
}

void plan_into_empty_setup(benchmark::State& state, const std::string& csv) {
    myXMLdocument document("SETUP");
    TiXmlElement* stations = xml_add_element(document.root, "STATIONS");
    for (auto _ : state) {
        station_import_plan plan = plan_station_import(csv, stations, xml_encoding::latin1);
        benchmark::DoNotOptimize(plan.skipped.size());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(csv.size()));
}

void BM_ImportRepeatedId(benchmark::State& state) {
    plan_into_empty_setup(state, repeated_id_rows(static_cast<int>(state.range(0))));
}

void BM_ImportHeaderOfOneName(benchmark::State& state) {
    plan_into_empty_setup(state, header_of_one_name(static_cast<int>(state.range(0))));
}

// the load (refused or read) and, when read, the whole check
void BM_CheckManyAttributes(benchmark::State& state) {
    const std::string xml = elements_of_many_attributes(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        myXMLdocument document(nullptr);
        document.keep_lines = true;
        if (document.load_text(xml.data(), xml.size(), "attributes.xml"))
            benchmark::DoNotOptimize(check_setup(document).size());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(xml.size()));
}

} // namespace

BENCHMARK(BM_ImportRepeatedId)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportHeaderOfOneName)->Arg(30000)->Arg(300000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckManyAttributes)->Arg(40)->Arg(3000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
