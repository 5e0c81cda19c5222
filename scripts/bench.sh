#!/usr/bin/env bash
# Builds the benchmarks (Release) and runs them, then times the command-line round trip
# of a 10,000-station setup file (open, complete, list as the main window does, save)
# against xmllint --format on the same file with /usr/bin/time, and prints the ratios
# with their targets. Not part of the tests: timings depend on the machine and its load.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen
runs="${RUNS:-5}"

cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DOSTREL_BUILD_BENCH=ON -DOSTREL_BUILD_TESTS=OFF >/dev/null
targets=(bench_setup bench_fleet open_save make_fleet)
[ -f build-bench/bench/Makefile ] && grep -q 'bench_qt_station_list:' build-bench/bench/Makefile && targets+=(bench_qt_station_list)
cmake --build build-bench -j"$(nproc)" --target "${targets[@]}"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

echo "== Google Benchmark: open, save, edit one station"
./build-bench/bench/bench_setup --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
    --benchmark_out="$work/bench.csv" --benchmark_out_format=csv | grep -Ev '_(mean|stddev|cv) ' 

echo "== Google Benchmark: the fleet operations on 10,000 stations (apply, import, compare)"
./build-bench/bench/bench_fleet --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
    --benchmark_out="$work/fleet.csv" --benchmark_out_format=csv | grep -Ev '_(mean|stddev|cv) '

if [ -x build-bench/bench/bench_qt_station_list ]; then
    echo "== Qt: the main window's 10,000-station list, shown and scrolled through (offscreen)"
    ./build-bench/bench/bench_qt_station_list
fi

echo "== open + list + save of 10,000 stations against xmllint --format ($runs runs each)"
./build-bench/bench/make_fleet 10000 "$work/fleet.xml"
echo "file: $(stat -c %s "$work/fleet.xml") bytes"
# /usr/bin/time -v of one run as one line: wall seconds and peak resident set in KB
wall_and_peak() { awk -F': ' '/Elapsed \(wall clock\)/ { n = split($2, t, ":"); s = 0;
        for (i = 1; i <= n; ++i) s = s * 60 + t[i] }
    /Maximum resident set size/ { m = $2 } END { print s, m }' "$1"; }
for _ in $(seq "$runs"); do
    /usr/bin/time -v -o "$work/time.txt" ./build-bench/bench/open_save "$work/fleet.xml" "$work/saved.xml" >/dev/null
    wall_and_peak "$work/time.txt" >>"$work/ours.txt"
    /usr/bin/time -v -o "$work/time.txt" xmllint --format "$work/fleet.xml" >"$work/formatted.xml"
    wall_and_peak "$work/time.txt" >>"$work/xmllint.txt"
done
cmp -s "$work/fleet.xml" "$work/saved.xml" || echo "note: the saved file differs from the one opened"

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
best() { sort -n | head -n 1; }
# the wall time of the best run: on a shared machine the other runs measure its load too
ours_time=$(awk '{ print $1 }' "$work/ours.txt" | best)
ours_median=$(awk '{ print $1 }' "$work/ours.txt" | median)
ours_rss=$(awk '{ print $2 }' "$work/ours.txt" | median)
lint_time=$(awk '{ print $1 }' "$work/xmllint.txt" | best)
lint_median=$(awk '{ print $1 }' "$work/xmllint.txt" | median)
lint_rss=$(awk '{ print $2 }' "$work/xmllint.txt" | median)

# the median CPU time in ms of one benchmark from the CSV ("name",iterations,real_time,
# cpu_time,unit,...): on a shared machine it varies less than the wall time
bench_ms() { awk -F, -v name="\"$1_median\"" '$1 == name { t = $4; u = $5; gsub(/"/, "", u);
    f = (u == "ns") ? 1e-6 : (u == "us") ? 1e-3 : (u == "s") ? 1e3 : 1; printf "%.4f", t * f }' "$work/bench.csv"; }
open_1k=$(bench_ms BM_Open/1000)
open_10k=$(bench_ms BM_Open/10000)
edit_10k=$(bench_ms BM_EditOneStation/10000)
check_10k=$(bench_ms BM_CheckSetup/10000)
check_file_10k=$(bench_ms BM_CheckFile/10000)
report_10k=$(bench_ms BM_Report/10000)
csv_10k=$(bench_ms BM_StationCsv/10000)

echo
printf '%-48s %10s %10s %8s %8s\n' "measure" "ours" "reference" "ratio" "target"
awk -v a="$ours_time" -v b="$lint_time" 'BEGIN { printf "%-48s %9.2fs %9.2fs %8.2f %8s\n", "open+list+save / xmllint --format (wall, best)", a, b, a / b, "<= 1.0" }'
awk -v a="$ours_median" -v b="$lint_median" 'BEGIN { printf "%-48s %9.2fs %9.2fs %8.2f\n", "  the same, median run", a, b, a / b }'
awk -v a="$ours_rss" -v b="$lint_rss" 'BEGIN { printf "%-48s %8.0fMB %8.0fMB %8.2f %8s\n", "peak memory, ours / xmllint --format (median)", a / 1024, b / 1024, a / b, "<= 1.0" }'
if [ -n "$edit_10k" ]; then
    awk -v a="$edit_10k" -v b="$open_10k" 'BEGIN { printf "%-48s %8.1fms %8.1fms %7.1f%% %8s\n", "edit one station / open, 10,000 (CPU)", a, b, 100 * a / b, "<= 5%" }'
fi
awk -v a="$open_10k" -v b="$open_1k" 'BEGIN { printf "%-48s %7.1fus %7.1fus %8.2f %8s\n", "open cost per station, 10,000 / 1,000 (CPU)", 1000 * a / 10000, 1000 * b / 1000, (a / 10000) / (b / 1000), "<= 1.5" }'
if [ -n "$check_10k" ]; then
    awk -v a="$check_10k" -v b="$open_10k" 'BEGIN { printf "%-48s %8.1fms %8.1fms %7.1f%% %8s\n", "check setup / open, 10,000 (CPU)", a, b, 100 * a / b, "<= 10%" }'
    awk -v a="$report_10k" -v b="$open_10k" 'BEGIN { printf "%-48s %8.1fms %8.1fms %8.2f %8s\n", "report made and written / open, 10,000 (CPU)", a, b, a / b, "<= 1.0" }'
    awk -v a="$csv_10k" -v b="$open_10k" 'BEGIN { printf "%-48s %8.1fms %8.1fms %8.2f %8s\n", "station list CSV made and written / open (CPU)", a, b, a / b, "<= 1.0" }'
    awk -v a="$check_file_10k" -v b="$open_10k" 'BEGIN { printf "%-48s %8.1fms %8.1fms %8.2f\n", "--check of the file (load with lines) / open", a, b, a / b }'
fi

# the station list through the main window, each against its target
for measure in "BM_FindKeystroke:one find keystroke:20" "BM_SortByColumn/0:sort by ID:50" \
    "BM_SortByColumn/3:sort by description:50" "BM_DeleteSelected1000:delete 1,000 selected stations:100" \
    "BM_NewStationUntilDialog/1:duplicate until the dialog shows:50" "BM_NewStationUntilDialog/0:add until the dialog shows:50"; do
    name="${measure%%:*}"; rest="${measure#*:}"
    awk -v a="$(bench_ms "$name")" -v label="${rest%%:*} (CPU)" -v target="<= ${rest##*:} ms" 'BEGIN { printf "%-48s %8.1fms %10s %8s %8s\n", label, a, "", "", target }'
done

# the fleet operations: each against its target, and the comparison against the open of one file
fleet_ms() { awk -F, -v name="\"$1_median\"" '$1 == name { t = $4; u = $5; gsub(/"/, "", u);
    f = (u == "ns") ? 1e-6 : (u == "us") ? 1e-3 : (u == "s") ? 1e3 : 1; printf "%.4f", t * f }' "$work/fleet.csv"; }
for measure in "BM_FleetPreviewAllParts:preview every part to 9,999 stations" "BM_FleetApplyAllParts:apply every part to 9,999 stations" \
    "BM_FleetUndoApply:undo that apply" "BM_FleetImport10000Rows:import 10,000 CSV rows" \
    "BM_WindowPreviewAllParts:  the preview in the apply dialog" "BM_WindowApplyAllParts:  the apply in the main window" \
    "BM_WindowUndoApply:  its Undo in the main window" "BM_WindowImport10000Rows:  the import in the main window"; do
    awk -v a="$(fleet_ms "${measure%%:*}")" -v label="${measure#*:} (CPU)" 'BEGIN { printf "%-48s %8.1fms %10s %8s %8s\n", label, a, "", "", "<= 1 s" }'
done
awk -v a="$(fleet_ms BM_FleetCompareTwoFiles)" -v b="$(fleet_ms BM_FleetOpenOne)" 'BEGIN { printf "%-48s %8.1fms %8.1fms %8.2f %8s\n", "compare two 10,000 files / open one (CPU)", a, b, a / b, "<= 2.5" }'
