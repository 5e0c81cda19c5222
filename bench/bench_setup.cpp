// Benchmarks of the editor on fleets of 100, 1,000 and 10,000 stations, through the main
// window on a scripted platform as a user would drive it: open (load, complete, list),
// save, and one station edited and confirmed in the largest fleet. Items are stations
// (edited stations for the edit), bytes those of the file.

#include "app/application.h"
#include "app/version_keeper.h"
#include "app/wmain.h"
#include "bench/fleet.h"
#include "fleet/version_history.h"
#include "lib/version_store.h"
#include "lib/lib_xml.h"
#include "lib/lib_xml_tree.h"
#include "lib/lib_xml_wellformed.h"
#include "station/wedit_dorvi1f.h"
#include "ui/scripted_platform.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// the fleet files, made on first use in a folder of their own and removed at exit
class fleet_files {
public:
    ~fleet_files() {
        for (const auto& entry : paths_)
            std::remove(entry.second.c_str());
        std::remove(saved().c_str());
        if (!folder_.empty()) ::rmdir(folder_.c_str());
    }
    const std::string& path(int stations) {
        auto found = paths_.find(stations);
        if (found != paths_.end()) return found->second;
        std::string file = folder() + "/fleet-" + std::to_string(stations) + ".xml";
        if (write_fleet(file, stations)) throw std::runtime_error("cannot write " + file);
        sizes_[stations] = fleet_text(stations).size();
        return paths_.emplace(stations, file).first->second;
    }
    // where the save benchmark writes
    std::string saved() { return folder_.empty() ? "" : folder_ + "/saved.xml"; }
    // the size of a fleet file made before
    size_t size(int stations) { return sizes_[stations]; }

private:
    const std::string& folder() {
        if (folder_.empty()) {
            char pattern[] = "/tmp/ostrel-bench-XXXXXX";
            if (!::mkdtemp(pattern)) throw std::runtime_error("cannot make a folder in /tmp");
            folder_ = pattern;
        }
        return folder_;
    }
    std::string folder_;
    std::map<int, std::string> paths_;
    std::map<int, size_t> sizes_;
};

fleet_files files;

// a running editor: the application's forms on a scripted platform
struct editor {
    ScriptedPlatform platform;
    Application application{platform};

    void open(const std::string& path) {
        platform.answer_open(path);
        Fmain->Open1Click();
        if (!platform.messages.empty()) throw std::runtime_error(platform.messages.back());
    }
};

void count(benchmark::State& state, int stations) {
    state.SetItemsProcessed(state.iterations() * stations);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(files.size(stations)));
}

// Open: load the file, complete it, list the stations; the setup opened before is emptied
// by New outside the measure, as its teardown is not part of opening
void BM_Open(benchmark::State& state) {
    int stations = static_cast<int>(state.range(0));
    const std::string& path = files.path(stations);
    editor window;
    for (auto _ : state) {
        window.open(path);
        state.PauseTiming();
        Fmain->modified = false;
        Fmain->New1Click();
        state.ResumeTiming();
    }
    count(state, stations);
}

// the well-formedness check that Open runs over the file's text before the parser: its
// share of BM_Open
void BM_WellFormedCheck(benchmark::State& state) {
    int stations = static_cast<int>(state.range(0));
    files.path(stations); // for its size
    std::string text = fleet_text(stations);
    std::vector<unsigned char> bytes(text.begin(), text.end());
    bytes.resize(text.size() + 8, 0);
    for (auto _ : state) {
        xml_wellformed_result result = xml_well_formed(bytes.data(), text.size(), false, true);
        if (result.fault_at != xml_scan_none) throw std::runtime_error(result.reason);
        benchmark::DoNotOptimize(result);
    }
    count(state, stations);
}

// Save As to another file: the whole document written and put in place
void BM_Save(benchmark::State& state) {
    int stations = static_cast<int>(state.range(0));
    editor window;
    window.open(files.path(stations));
    std::string saved = files.saved();
    for (auto _ : state) {
        window.platform.answer_save(saved);
        // Save As asks before replacing the file the previous round wrote
        if (FILE* there = std::fopen(saved.c_str(), "rb")) {
            std::fclose(there);
            window.platform.answer_question(true);
        }
        Fmain->SaveAs1Click();
    }
    // the question whether to replace the file is answered above; anything else is a failure
    for (const std::string& message : window.platform.messages)
        if (message.find("Replace it?") == std::string::npos) state.SkipWithError(message.c_str());
    count(state, stations);
}

// Save As onto the file the previous round wrote, with the version store on: what Save costs
// the user when the content it replaces is kept (the keeping itself runs on a thread of its
// own and is waited for outside the measure); against BM_Save
void BM_SaveKeepingVersion(benchmark::State& state) {
    int stations = static_cast<int>(state.range(0));
    char pattern[] = "/tmp/ostrel-bench-state-XXXXXX";
    if (!::mkdtemp(pattern)) throw std::runtime_error("cannot make a folder in /tmp");
    editor window;
    // the store the main window uses when the platform gives it this state folder
    version_store_folder() = pattern;
    window.open(files.path(stations));
    std::string saved = files.saved();
    for (auto _ : state) {
        window.platform.answer_save(saved);
        if (FILE* there = std::fopen(saved.c_str(), "rb")) {
            std::fclose(there);
            window.platform.answer_question(true);
        }
        Fmain->SaveAs1Click();
        state.PauseTiming();
        Fmain->versions().wait();
        window.platform.run_posted();
        state.ResumeTiming();
    }
    // the question whether to replace the file is answered above; anything else is a failure
    for (const std::string& message : window.platform.messages)
        if (message.find("Replace it?") == std::string::npos) state.SkipWithError(message.c_str());
    if (!window.platform.statuses.empty() &&
        window.platform.statuses.back().find("not kept") != std::string::npos)
        state.SkipWithError(window.platform.statuses.back().c_str());
    version_store_folder().clear();
    count(state, stations);
    std::string removal = std::string("rm -rf ") + pattern;
    if (std::system(removal.c_str()) != 0) state.SkipWithError("cannot remove the state folder");
}

// the work a kept version costs off the window's thread: the content compressed and written,
// then the summary worked out (both setups parsed and compared)
void BM_KeepVersionWork(benchmark::State& state) {
    int stations = static_cast<int>(state.range(0));
    char pattern[] = "/tmp/ostrel-bench-state-XXXXXX";
    if (!::mkdtemp(pattern)) throw std::runtime_error("cannot make a folder in /tmp");
    version_store_folder() = pattern;
    const std::string old_text = fleet_text(stations);
    std::string new_text = old_text;
    new_text.replace(new_text.find("86400"), 5, "43200");
    for (auto _ : state) {
        std::string error;
        if (keep_replaced_version(files.path(stations), old_text, new_text, &error))
            state.SkipWithError(error.c_str());
    }
    version_store_folder().clear();
    count(state, stations);
    std::string removal = std::string("rm -rf ") + pattern;
    if (std::system(removal.c_str()) != 0) state.SkipWithError("cannot remove the state folder");
}

// the history of a file of 10,000 stations with 100 versions, as File > History lists it:
// every version's header read, newest first, each summary in the user's words
void BM_ListHundredVersions(benchmark::State& state) {
    char pattern[] = "/tmp/ostrel-bench-state-XXXXXX";
    if (!::mkdtemp(pattern)) throw std::runtime_error("cannot make a folder in /tmp");
    version_store_folder() = pattern;
    const std::string& file = files.path(10000);
    const std::string text = fleet_text(10000);
    for (int i = 0; i < 100; ++i) {
        std::string error;
        if (keep_version(file, text, "added 0 removed 0 changed 1 settings 0", "bench", &error))
            throw std::runtime_error(error);
    }
    for (auto _ : state) {
        version_list list = list_versions(file);
        std::vector<std::string> rows;
        for (auto version = list.versions.rbegin(); version != list.versions.rend(); ++version)
            rows.push_back(std::to_string(version->number) + " " + version->user + " " +
                           summary_text(version->summary));
        if (rows.size() != 100) state.SkipWithError("not 100 versions");
        benchmark::DoNotOptimize(rows);
    }
    version_store_folder().clear();
    std::string removal = std::string("rm -rf ") + pattern;
    if (std::system(removal.c_str()) != 0) state.SkipWithError("cannot remove the state folder");
}

// Edit Selected on one station in the middle of the list: the station dialog opens on a
// copy, its description is changed and OK puts the copy back; the list is refreshed
void BM_EditOneStation(benchmark::State& state) {
    int stations = static_cast<int>(state.range(0));
    editor window;
    window.open(files.path(stations));
    int row = stations / 2;
    int edits = 0;
    for (auto _ : state) {
        Fmain->StringGrid_stations.select(row, row);
        window.platform.on_modal(*Fedit, [&edits] {
            Fedit->ed_description.text = "edited " + std::to_string(++edits);
            Fedit->Button1Click();
        });
        Fmain->Button7Click();
    }
    if (!window.platform.all_used() ||
        Fmain->StringGrid_stations.cell(station_list_view::description_column, row) !=
            "edited " + std::to_string(edits))
        state.SkipWithError("the station dialog did not confirm the edit");
    state.SetItemsProcessed(state.iterations());
}

// the steps whose Undo and Redo are measured, by the benchmark's argument
enum step_kind { step_edit, step_add, step_delete, step_box, step_delete_all, step_apply_all, step_kinds };
const char* const step_names[step_kinds] = {"edit one station",     "add a station",
                                            "delete one station",   "commit a box",
                                            "delete every station", "change every station"};

// makes one step of that kind in the open fleet, as the user or a command does
void make_step(editor& window, int kind) {
    TFmain& main = *Fmain;
    int middle = main.StringGrid_stations.row_count / 2;
    switch (kind) {
    case step_edit:
        main.StringGrid_stations.select(middle, middle);
        window.platform.on_modal(*Fedit, [] {
            Fedit->ed_description.text = "edited";
            Fedit->Button1Click();
        });
        main.Button7Click();
        break;
    case step_add:
        window.platform.on_modal(*Fedit, [] { Fedit->Button1Click(); });
        main.Button5Click();
        break;
    case step_delete:
        main.StringGrid_stations.select(middle, middle);
        main.Button6Click();
        break;
    case step_box:
        main.ed_COM_direct.text = "COM9";
        main.ed_COM_direct.on_change();
        main.ed_COM_direct.on_commit();
        break;
    case step_delete_all: {
        std::vector<TiXmlElement*> stations;
        for (int row = 1; row < main.StringGrid_stations.row_count; ++row)
            stations.push_back(main.StringGrid_stations.object(row));
        main.change("Delete stations",
                    [&](change_step& step) { step.remove(main.elements.el_stations, stations); });
        break;
    }
    case step_apply_all:
        main.change("Apply settings to stations", [&](change_step& step) {
            step.list = change_shown::list_whole;
            for (int row = 1; row < main.StringGrid_stations.row_count; ++row) {
                TiXmlElement* station = main.StringGrid_stations.object(row);
                TiXmlElement* before = xml_clone_element(station);
                xml_set_attr(station, "pin", "0000");
                step.replaced(station, before);
            }
        });
        break;
    }
}

// Undo, then Redo, of one step in the 10,000-station fleet, each with the list and boxes
// brought up to date; only the one named by the benchmark is timed
void undo_redo(benchmark::State& state, bool time_undo) {
    int kind = static_cast<int>(state.range(0));
    editor window;
    window.open(files.path(10000));
    make_step(window, kind);
    if (!Fmain->Undo1.enabled) {
        state.SkipWithError("no step was made");
        return;
    }
    state.SetLabel(step_names[kind]);
    for (auto _ : state) {
        if (!time_undo) state.PauseTiming();
        Fmain->Undo1Click();
        if (!time_undo) state.ResumeTiming();
        if (time_undo) state.PauseTiming();
        Fmain->Redo1Click();
        if (time_undo) state.ResumeTiming();
    }
    if (!Fmain->Undo1.enabled || Fmain->Redo1.enabled) state.SkipWithError("undo and redo did not alternate");
}

void BM_Undo(benchmark::State& state) {
    undo_redo(state, true);
}

void BM_Redo(benchmark::State& state) {
    undo_redo(state, false);
}

} // namespace

BENCHMARK(BM_Undo)->DenseRange(0, step_kinds - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Redo)->DenseRange(0, step_kinds - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WellFormedCheck)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveKeepingVersion)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeepVersionWork)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListHundredVersions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditOneStation)->Arg(10000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
