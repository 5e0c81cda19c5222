// Benchmarks of the editor on fleets of 100, 1,000 and 10,000 stations, through the main
// window on a scripted platform as a user would drive it: open (load, complete, list),
// save, and one station edited and confirmed in the largest fleet. Items are stations
// (edited stations for the edit), bytes those of the file.

#include "app/application.h"
#include "app/wmain.h"
#include "bench/fleet.h"
#include "station/wedit_dorvi1f.h"
#include "ui/scripted_platform.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>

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

// Save As to another file: the whole document written and put in place
void BM_Save(benchmark::State& state) {
    int stations = static_cast<int>(state.range(0));
    editor window;
    window.open(files.path(stations));
    std::string saved = files.saved();
    for (auto _ : state) {
        window.platform.answer_save(saved);
        Fmain->SaveAs1Click();
    }
    if (!window.platform.messages.empty()) state.SkipWithError(window.platform.messages.back().c_str());
    count(state, stations);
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
        Fmain->StringGrid_stations.cell(3, row) != "edited " + std::to_string(edits))
        state.SkipWithError("the station dialog did not confirm the edit");
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(BM_Open)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditOneStation)->Arg(10000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
