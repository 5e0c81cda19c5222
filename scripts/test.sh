#!/usr/bin/env bash
# Installs what the tests need, then builds and runs every test twice: in a normal build
# and in a build with the address and undefined-behaviour sanitizers; between the two, the
# tests for Windows under Wine and the Debian package of the normal build checked with
# lintian; in the sanitizer build, before its tests, a one-minute fuzz run of the setup file
# reader and writer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen

# every C++ file as the repository's .clang-format lays it out: a difference fails the run
format="$(command -v clang-format-14 || command -v clang-format)"
git ls-files '*.cpp' '*.h' | xargs "$format" --dry-run --Werror

# configure TREE ARGS...: a build tree made with Ninja (far fewer processes than make for
# the same work); a tree configured before keeps its own generator
configure() {
    local tree="$1"
    shift
    if [ -f "$tree/CMakeCache.txt" ]; then
        cmake -S . -B "$tree" "$@" >/dev/null
    else
        cmake -G Ninja -S . -B "$tree" "$@" >/dev/null
    fi
}

# Both trees are built by clang, whose compile of the tests' code takes about two thirds of
# the time g++ takes, and linked by lld, a third of the time of the default linker for the
# same executables. Debug information: line tables alone (-g1), all a failing test's stack
# trace needs, at a fraction of the compile time of the full information.
export CC=clang CXX=clang++
link=(-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld)
configure build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" "${link[@]}" \
    -DOSTREL_BUILD_BENCH=ON -DOSTREL_WERROR=ON
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs")

# the tests for Windows: cross-built for Windows x64 and run under Wine
bash scripts/test-windows.sh

# the Debian package of that build, its program stripped, checked with lintian: an error
# or a warning fails the run
bash scripts/check-package.sh build

# The sanitizer tree (clang; address and undefined-behaviour sanitizers): the program's code
# built once with the sanitizers, for the tests and the fuzz target alike (its logic also with
# libFuzzer's coverage); the tests' own objects are the normal tree's, linked with that code
# (they are not what the sanitizers check, and compiling them again was most of this tree's
# cost).
configure build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g1" "${link[@]}" -DOSTREL_SANITIZE=ON \
    -DOSTREL_BUILD_FUZZ=ON -DOSTREL_WERROR=ON -DOSTREL_TEST_OBJECTS_FROM="$PWD/build" -DOSTREL_TESTS_BY_EXECUTABLE=ON
cmake --build build-asan -j"$jobs"

# a bounded fuzz run (about a minute): any bytes as a setup file, through open, complete,
# save and open again; it works on a copy of the seed corpus, and an input that shows a
# fault is kept in build-asan/
corpus="$(mktemp -d)"
fuzz_work="$(mktemp -d)"
trap 'rm -rf "$corpus" "$fuzz_work"' EXIT
cp fuzz/corpus/*.xml "$corpus/"
if ! OSTREL_FUZZ_WORK_DIR="$fuzz_work" ./build-asan/fuzz/fuzz_setup "$corpus" -dict=fuzz/setup.dict -max_total_time=60 -max_len=8192 \
        -rss_limit_mb=2048 -timeout=10 -artifact_prefix=build-asan/ >build-asan/fuzz.log 2>&1; then
    tail -n 60 build-asan/fuzz.log
    echo "fuzzing found a fault: the input is kept in build-asan/ (see build-asan/fuzz.log)"
    exit 1
fi
grep -a '^Done' build-asan/fuzz.log | sed 's/^/fuzz: /'

(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j"$jobs")
