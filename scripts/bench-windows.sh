#!/usr/bin/env bash
# The Windows build's speed under Wine as a ratio to the same sources built natively with the
# same compiler version and options (g++ 12, -O2, no mimalloc, which the Windows build does not
# link), on this machine:
#   - open + list + save of the 10,000-station file (bench/open_save: what the main window does
#     from Open to Save As), the best wall time of RUNS runs each;
#   - start to window: from starting the program to its main window on the screen (a virtual
#     display, found by xdotool), the best of RUNS starts each.
# Needs the Windows build of scripts/build-windows.sh (build-windows/). Not part of the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${RUNS:-5}
windows=$PWD/build-windows
[ -x "$windows/build/bench/open_save.exe" ] || { echo "run scripts/build-windows.sh first" >&2; exit 1; }
dist="$windows/Ostrel Editor V2"

# the native build of the same sources
CC=gcc CXX=g++ cmake -G Ninja -S . -B build-bench-native -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DOSTREL_USE_MIMALLOC=OFF -DOSTREL_BUILD_TESTS=OFF \
    -DOSTREL_BUILD_BENCH=ON >/dev/null
cmake --build build-bench-native -j"$(nproc)" --target open_save make_fleet ostrel-editor

work=$(mktemp -d)
export WINEPREFIX="$work/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
display=90
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
export DISPLAY=:$display
Xvfb "$DISPLAY" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
wineserver -p -f &
server=$!
trap 'wineserver -k 2>/dev/null || true; kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
wineboot -i >/dev/null 2>&1
./build-bench-native/bench/make_fleet 10000 "$work/fleet.xml"

# seconds of wall time of one run of the command
seconds() {
    local start end
    start=$(date +%s.%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s.%N)
    echo "$end - $start" | bc
}
best() { sort -n | head -n 1; }
# seconds from starting the command to a visible window named "Ostrel Editor"
to_window() {
    local start end program
    start=$(date +%s.%N)
    "$@" >/dev/null 2>&1 &
    program=$!
    until xdotool search --onlyvisible --name "Ostrel Editor" >/dev/null 2>&1; do sleep 0.02; done
    end=$(date +%s.%N)
    kill "$program" 2>/dev/null || true
    wait "$program" 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    echo "$end - $start" | bc
}

for _ in $(seq "$runs"); do
    seconds ./build-bench-native/bench/open_save "$work/fleet.xml" "$work/saved.xml" >>"$work/native-open.txt"
    WINEPATH="Z:$dist" seconds wine "$windows/build/bench/open_save.exe" "Z:$work/fleet.xml" "Z:$work/saved-w.xml" \
        >>"$work/wine-open.txt"
    QT_QPA_PLATFORM=xcb to_window ./build-bench-native/qt/ostrel-editor >>"$work/native-start.txt"
    to_window wine "$dist/ostrel-editor.exe" >>"$work/wine-start.txt"
done
cmp -s "$work/saved.xml" "$work/saved-w.xml" || echo "note: the two saved files differ"

native_open=$(best <"$work/native-open.txt")
wine_open=$(best <"$work/wine-open.txt")
native_start=$(best <"$work/native-start.txt")
wine_start=$(best <"$work/wine-start.txt")
printf '| open + list + save, 10,000 stations | %.0f ms | %.0f ms | %.2f |\n' \
    "$(echo "$native_open * 1000" | bc)" "$(echo "$wine_open * 1000" | bc)" "$(echo "$wine_open / $native_open" | bc -l)"
printf '| start to window | %.0f ms | %.0f ms | %.2f |\n' \
    "$(echo "$native_start * 1000" | bc)" "$(echo "$wine_start * 1000" | bc)" "$(echo "$wine_start / $native_start" | bc -l)"
