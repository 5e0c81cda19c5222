// Benchmarks of the fleet operations on the 10,000-station file: the preview of every part
// of one station applied to all the others, the apply itself and its undo, 10,000 CSV rows
// imported (half of them update stations, half add new ones), and two 10,000-station
// files compared as --diff does, beside the main window's open of one file for the ratio.
// The apply, its preview and undo, and the import are also timed as the main window runs
// them, with their dialog, the one step of the history and the list shown again.

#include "app/application.h"
#include "app/setup.h"
#include "app/wapply_stations.h"
#include "app/wimport_stations.h"
#include "app/wmain.h"
#include "bench/fleet.h"
#include "fleet/command_history.h"
#include "fleet/history_recorder.h"
#include "fleet/fleet_modes.h"
#include "fleet/station_apply.h"
#include "fleet/station_import.h"
#include "lib/lib_xml.h"
#include "ui/scripted_platform.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

constexpr int fleet_size = 10000;

// the two files, made once in a folder of their own and removed at exit: the fleet, and
// the same fleet with another alarm duration in every station
class fleet_files {
public:
    fleet_files() {
        char pattern[] = "/tmp/ostrel-bench-fleet-XXXXXX";
        if (!::mkdtemp(pattern)) throw std::runtime_error("cannot make a folder in /tmp");
        folder_ = pattern;
        std::string text = fleet_text(fleet_size);
        write(first(), text);
        const std::string from = "<GSM_SMS_DURATION value=\"3600\" />";
        const std::string to = "<GSM_SMS_DURATION value=\"1800\" />";
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
        write(second(), text);
    }
    ~fleet_files() {
        std::remove(first().c_str());
        std::remove(second().c_str());
        ::rmdir(folder_.c_str());
    }
    std::string first() const { return folder_ + "/fleet.xml"; }
    std::string second() const { return folder_ + "/fleet-changed.xml"; }

private:
    static void write(const std::string& path, const std::string& text) {
        FILE* file = std::fopen(path.c_str(), "wb");
        bool failed = !file || std::fwrite(text.data(), 1, text.size(), file) != text.size();
        if (file && std::fclose(file) != 0) failed = true;
        if (failed) throw std::runtime_error("cannot write " + path);
    }
    std::string folder_;
};

fleet_files& files() {
    static fleet_files made;
    return made;
}

// the fleet loaded and completed, with its stations in list order
struct loaded_fleet {
    myXMLdocument document{nullptr};
    TiXmlElement* stations = nullptr;
    std::vector<TiXmlElement*> list;

    loaded_fleet() {
        if (!document.load(files().first().c_str())) throw std::runtime_error(document.error());
        stations = complete_setup(document).el_stations;
        for (TiXmlElement* station = xml_first_element(stations); station;
             station = xml_next_element(station))
            list.push_back(station);
    }
};

// a whole-setup operation recorded as one step of a history of its own, as the window
// records it; the history keeps what the step took, until it goes
struct recorded_step {
    command_history history;

    template <typename Operation> recorded_step(TiXmlElement* root, Operation operation) {
        history.set_root(root);
        history.begin("whole-setup operation");
        {
            history_recorder recorder(history);
            operation(recorder);
        }
        history.end();
    }
};

// a stream that drops what it is given, as a terminal that keeps up would
class null_buffer : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

// the import's CSV: 10,000 rows, IDs 5100 to 15099 against the fleet's 100 to 10099, so
// 5,000 updates (new SIM numbers, PINs and intervals) and 5,000 new stations
std::string import_csv() {
    std::string csv = "ID;Phone Number;PIN;Description;GSM interval (h);Slow acquisition interval (min)\r\n";
    for (int row = 0; row < 10000; ++row) {
        int id = 5100 + row;
        csv += std::to_string(id) + ";+3370" + std::to_string(1000000 + row) + ";" +
               std::to_string(1000 + row % 9000) + ";\"Well " + std::to_string(id) + ", east\";" +
               std::to_string(1 + row % 24) + ";" + std::to_string(5 + row % 30) + "\r\n";
    }
    return csv;
}

// the editor with the fleet open, its first station selected alone
struct open_window {
    ScriptedPlatform platform;
    Application application{platform};

    open_window() {
        platform.answer_open(files().first());
        Fmain->Open1Click();
        if (!platform.messages.empty()) throw std::runtime_error(platform.messages.back());
        Fmain->StringGrid_stations.select(1, 1);
    }
};

// every part of the apply dialog ticked, as the user does box by box; the preview is made
// once, for the last box
void tick_every_part() {
    TFapply_stations& form = *Fapply_stations;
    for (CheckBox* box : {&form.cb_gsm_timing, &form.cb_sms, &form.cb_acq_intervals, &form.cb_slow_sequence,
                          &form.cb_fast_sequence, &form.cb_health_sequence, &form.cb_switches})
        box->checked = true;
    form.cb_switches.on_click();
}

// Apply Settings in the main window, every part to all the other stations: from the dialog's
// first preview to the list shown again and "Applied to 9999 stations" in the status bar (the user's ticking
// of the boxes, with its preview, is outside the measure); the undo is outside too
void BM_WindowApplyAllParts(benchmark::State& state) {
    open_window window;
    for (auto _ : state) {
        window.platform.on_modal(*Fapply_stations, [&state] {
            state.PauseTiming();
            tick_every_part();
            state.ResumeTiming();
            Fapply_stations->Button1Click();
        });
        Fmain->ApplySettings1Click();
        state.PauseTiming();
        // after the compare benchmarks one station may already have the settings
        if (window.platform.statuses.empty() ||
            window.platform.statuses.back().rfind("Applied to 999", 0) != 0) {
            state.SkipWithError("the apply did not change every other station");
            break;
        }
        Fmain->Undo1Click();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * fleet_size);
}

// the dialog's preview once every part is ticked: 9,999 lines made and put in its list
void BM_WindowPreviewAllParts(benchmark::State& state) {
    open_window window;
    window.platform.on_modal(*Fapply_stations, [&state] {
        TFapply_stations& form = *Fapply_stations;
        for (auto _ : state) {
            tick_every_part();
            if (form.StringGrid_preview.row_count != fleet_size)
                state.SkipWithError("not every target previewed");
        }
        form.Button2Click();
    });
    Fmain->ApplySettings1Click();
    state.SetItemsProcessed(state.iterations() * fleet_size);
}

// Undo of that apply in the main window: every station back, the list and its marks shown
// again; the apply is made again outside the measure
void BM_WindowUndoApply(benchmark::State& state) {
    open_window window;
    window.platform.on_modal(*Fapply_stations, [] {
        tick_every_part();
        Fapply_stations->Button1Click();
    });
    Fmain->ApplySettings1Click();
    const std::string applied = Fmain->Undo1.caption;
    for (auto _ : state) {
        Fmain->Undo1Click();
        state.PauseTiming();
        Fmain->Redo1Click();
        state.ResumeTiming();
    }
    if (!Fmain->Undo1.enabled || Fmain->Undo1.caption != applied)
        state.SkipWithError("the apply was not undone");
    state.SetItemsProcessed(state.iterations() * fleet_size);
}

// File > Import Stations in the main window with the 10,000 rows: the file read, its
// preview shown, Import, the list shown again; the undo is outside the measure
void BM_WindowImport10000Rows(benchmark::State& state) {
    open_window window;
    const std::string csv_path = files().first() + ".csv";
    {
        const std::string csv = import_csv();
        FILE* file = std::fopen(csv_path.c_str(), "wb");
        bool failed = !file || std::fwrite(csv.data(), 1, csv.size(), file) != csv.size();
        if (file && std::fclose(file) != 0) failed = true;
        if (failed) throw std::runtime_error("cannot write " + csv_path);
    }
    for (auto _ : state) {
        window.platform.answer_open(csv_path);
        window.platform.on_modal(*Fimport_stations, [] { Fimport_stations->Button1Click(); });
        Fmain->ImportStations1Click();
        state.PauseTiming();
        if (Fmain->StringGrid_stations.row_count != 1 + fleet_size + 5000)
            state.SkipWithError("not every row was imported");
        Fmain->Undo1Click();
        state.ResumeTiming();
    }
    std::remove(csv_path.c_str());
    state.SetItemsProcessed(state.iterations() * 10000);
}

// the preview of every part of the first station to all stations: 9,999 lines
void BM_FleetPreviewAllParts(benchmark::State& state) {
    loaded_fleet fleet;
    size_t changing = 0;
    for (auto _ : state) {
        apply_preview preview =
            preview_apply(fleet.list.front(), fleet.list, apply_all_parts, xml_encoding::latin1);
        changing = preview.changes.size();
        benchmark::DoNotOptimize(preview);
    }
    if (changing != fleet.list.size() - 1) state.SkipWithError("not every target would change");
    state.SetItemsProcessed(state.iterations() * fleet_size);
}

// every part applied to all stations as one step; its undo runs outside the measure
void BM_FleetApplyAllParts(benchmark::State& state) {
    loaded_fleet fleet;
    for (auto _ : state) {
        // what the step keeps goes with it, outside the measure
        long changed = 0;
        auto step = std::make_unique<recorded_step>(fleet.document.root, [&](station_recorder& recorder) {
            changed = apply_settings(fleet.list.front(), fleet.list, apply_all_parts, &recorder);
        });
        state.PauseTiming();
        if (changed != fleet_size - 1) state.SkipWithError("not every target changed");
        step->history.undo();
        step.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * fleet_size);
}

// the undo of that step: every target gets its content back
void BM_FleetUndoApply(benchmark::State& state) {
    loaded_fleet fleet;
    const std::string before = xml_element_text(fleet.stations);
    for (auto _ : state) {
        state.PauseTiming();
        auto step = std::make_unique<recorded_step>(fleet.document.root, [&](station_recorder& recorder) {
            apply_settings(fleet.list.front(), fleet.list, apply_all_parts, &recorder);
        });
        state.ResumeTiming();
        step->history.undo();
        state.PauseTiming();
        step.reset();
        state.ResumeTiming();
    }
    if (xml_element_text(fleet.stations) != before) state.SkipWithError("undo did not restore the stations");
    state.SetItemsProcessed(state.iterations() * fleet_size);
}

// the 10,000 rows read, previewed and imported as one step; the undo runs outside the
// measure
void BM_FleetImport10000Rows(benchmark::State& state) {
    loaded_fleet fleet;
    const std::string csv = import_csv();
    long imported = 0;
    for (auto _ : state) {
        station_import_plan plan = plan_station_import(csv, fleet.stations, xml_encoding::latin1);
        std::vector<std::string> lines = plan.lines("→");
        auto step = std::make_unique<recorded_step>(fleet.document.root, [&](station_recorder& recorder) {
            imported = import_stations(plan, fleet.stations, &recorder);
        });
        state.PauseTiming();
        step->history.undo();
        step.reset();
        plan = station_import_plan();
        lines.clear();
        state.ResumeTiming();
    }
    if (imported != 10000) state.SkipWithError("not every row was imported");
    state.SetItemsProcessed(state.iterations() * 10000);
}

// --diff of the two files: both read, compared, one line per difference (10,000)
void BM_FleetCompareTwoFiles(benchmark::State& state) {
    null_buffer buffer;
    std::ostream out(&buffer);
    const std::string first = files().first(), second = files().second();
    for (auto _ : state) {
        if (diff_files(first, second, out, out) != 1) state.SkipWithError("the files should differ");
    }
    state.SetItemsProcessed(state.iterations() * 2 * fleet_size);
}

// the main window's open of one of the files (load, complete, list), for the ratio; the
// teardown of the setup opened before is outside the measure
void BM_FleetOpenOne(benchmark::State& state) {
    ScriptedPlatform platform;
    Application application(platform);
    const std::string first = files().first();
    for (auto _ : state) {
        platform.answer_open(first);
        Fmain->Open1Click();
        state.PauseTiming();
        if (!platform.messages.empty()) state.SkipWithError(platform.messages.back().c_str());
        Fmain->New1Click();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * fleet_size);
}

} // namespace

BENCHMARK(BM_FleetPreviewAllParts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FleetApplyAllParts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FleetUndoApply)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FleetImport10000Rows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FleetCompareTwoFiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FleetOpenOne)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowPreviewAllParts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowApplyAllParts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowUndoApply)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowImport10000Rows)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
