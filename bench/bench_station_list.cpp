// Benchmarks of the main window's station list on the 10,000-station fleet, through the
// window's handlers on the scripted platform as the user drives them: a keystroke in the
// find box, a click on a column header, Delete of 1,000 selected stations, and Duplicate
// and Add until the station dialog shows.

#include "app/application.h"
#include "app/wmain.h"
#include "bench/fleet.h"
#include "station/wedit_dorvi1f.h"
#include "ui/scripted_platform.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

constexpr int fleet_size = 10000;

// the fleet file, made once in a folder of its own and removed at exit
struct list_fleet_file {
    std::string folder, path;
    list_fleet_file() {
        char pattern[] = "/tmp/ostrel-bench-list-XXXXXX";
        if (!::mkdtemp(pattern)) throw std::runtime_error("cannot make a folder in /tmp");
        folder = pattern;
        path = folder + "/fleet.xml";
        if (write_fleet(path, fleet_size)) throw std::runtime_error("cannot write " + path);
    }
    ~list_fleet_file() {
        std::remove(path.c_str());
        ::rmdir(folder.c_str());
    }
};

const std::string& fleet_path() {
    static list_fleet_file made;
    return made.path;
}

// the editor with the fleet open on the Stations tab
struct open_list {
    ScriptedPlatform platform;
    Application application{platform};

    open_list() {
        platform.answer_open(fleet_path());
        Fmain->Open1Click();
        if (!platform.messages.empty()) throw std::runtime_error(platform.messages.back());
        Fmain->PageControl1.active_page = 1;
    }
};

// one keystroke in the find box, the list narrowed or widened and its first station selected:
// "4", "47", "471", "4711" typed, then Escape clears the box (every station shown again)
void BM_FindKeystroke(benchmark::State& state) {
    open_list window;
    TFmain& main = *Fmain;
    const char* const typed[] = {"4", "47", "471", "4711"};
    size_t step = 0;
    for (auto _ : state) {
        if (step < 4) {
            main.ed_find.text = typed[step];
            main.ed_findChange();
        } else {
            main.ed_findKeyDown(key_escape);
        }
        step = (step + 1) % 5;
    }
    if (!main.ed_find.text.empty() && main.stations_view.shown().size() >= static_cast<size_t>(fleet_size))
        state.SkipWithError("the find text did not narrow the list");
    state.SetItemsProcessed(state.iterations() * fleet_size);
}

// a click on a column header (the argument), every station shown: sorted, and reversed by
// the next click; the selected station stays selected
void BM_SortByColumn(benchmark::State& state) {
    open_list window;
    TFmain& main = *Fmain;
    const int column = static_cast<int>(state.range(0));
    main.StringGrid_stations.select(fleet_size / 2, fleet_size / 2);
    TiXmlElement* selected = main.selected_station();
    for (auto _ : state)
        main.StringGrid_stationsHeaderClick(column);
    if (main.selected_station() != selected) state.SkipWithError("the selection did not follow its station");
    state.SetLabel(column == 0 ? "ID" : column == 3 ? "Description" : "text column");
    state.SetItemsProcessed(state.iterations() * fleet_size);
}

// Delete with 1,000 stations selected, every tenth row: one step, the list shown again with
// the station after the last deleted one selected; the undo runs outside the measure
void BM_DeleteSelected1000(benchmark::State& state) {
    open_list window;
    TFmain& main = *Fmain;
    std::vector<int> rows;
    for (int row = 1; row <= 10 * 1000; row += 10)
        rows.push_back(row);
    for (auto _ : state) {
        state.PauseTiming();
        main.StringGrid_stations.select_rows(rows);
        state.ResumeTiming();
        main.Button6Click();
        state.PauseTiming();
        if (main.StringGrid_stations.row_count != 1 + fleet_size - 1000)
            state.SkipWithError("not 1,000 deleted");
        main.Undo1Click();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}

// Duplicate (argument 1) or Add (0) until the station dialog shows on the new station; the
// user's Cancel, which takes the station out again, is outside the measure
void BM_NewStationUntilDialog(benchmark::State& state) {
    open_list window;
    TFmain& main = *Fmain;
    const bool duplicate = state.range(0) == 1;
    main.StringGrid_stations.select(fleet_size / 2, fleet_size / 2);
    for (auto _ : state) {
        bool shown = false;
        window.platform.on_modal(*Fedit, [&state, &shown] {
            state.PauseTiming();
            shown = true;
            Fedit->Button2Click();
        });
        if (duplicate)
            main.Button8Click();
        else
            main.Button5Click();
        if (!shown) {
            state.SkipWithError("the station dialog did not show");
            break;
        }
        state.ResumeTiming();
    }
    if (!window.platform.all_used() || main.StringGrid_stations.row_count != 1 + fleet_size)
        state.SkipWithError("the dialog did not show, or Cancel kept the station");
    state.SetLabel(duplicate ? "Duplicate" : "Add");
}

} // namespace

BENCHMARK(BM_FindKeystroke)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortByColumn)->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteSelected1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NewStationUntilDialog)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
