#!/usr/bin/env bash
# The tests for Windows, run by scripts/test.sh: cross-built for Windows x64 (clang for the
# mingw target over mingw's headers and runtime, linked by lld: quicker than mingw's g++ and
# ld for the same code) and run under Wine, one process per test executable, in a Wine
# prefix made for the run. TinyXML and GoogleTest for Windows come from the cache of
# scripts/windows-common.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/windows-common.sh
windows_install_packages
windows_tinyxml clang
windows_gtest clang

tree=build-windows-tests
# the tests' code unoptimized and the code under test lightly, without debug information:
# the tree is built once per run, where compile time is all that counts
PKG_CONFIG_LIBDIR="$windows_tinyxml_prefix/lib/pkgconfig" cmake -G Ninja -S . -B "$tree" \
    -DCMAKE_TOOLCHAIN_FILE="$windows_toolchain" -DOSTREL_MINGW_CLANG=ON \
    -DOSTREL_WINDOWS_PREFIXES="$windows_tinyxml_prefix;$windows_gtest_prefix" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O1 -g0 -DNDEBUG" \
    -DCMAKE_EXE_LINKER_FLAGS_RELEASE=-static -DCMAKE_CROSSCOMPILING_EMULATOR=wine \
    -DOSTREL_BUILD_QT=OFF -DOSTREL_BUILD_BENCH=OFF -DOSTREL_WERROR=ON -DOSTREL_TESTS_BY_EXECUTABLE=ON \
    "${windows_ccache[@]}" >/dev/null
# the logic's tests that need no window, and the tests of Windows' own console and files
targets=(test_lib_text test_lib_32 test_lib_tr test_ui test_station test_acquisition_sequence
    test_app_setup test_command_history test_fleet test_fleet_check test_fleet_report_csv
    test_fleet_energy_budget test_fleet_apply test_fleet_compare test_fleet_import
    test_windows_console test_windows_file_system)
cmake --build "$tree" -j"$(nproc)" --target "${targets[@]}"

# A Wine prefix of this run, its server a child of this script (so that its work counts in
# the run's figures and it ends with the run)
export WINEPREFIX="$PWD/$tree/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"
wineserver -f -p &
server=$!
trap 'wineserver -k 2>/dev/null || true; wait $server 2>/dev/null || true' EXIT
wineboot -i >/dev/null 2>&1
status=0
(cd "$tree" && ctest --output-on-failure -R "^($(IFS='|'; echo "${targets[*]}"))\$") || status=$?
wineserver -k 2>/dev/null || true
wait $server || true
trap - EXIT
exit $status
