#!/usr/bin/env bash
# Installs what the tests need, then builds and runs every test twice: in a normal build
# and in a build with the address and undefined-behaviour sanitizers; between the two, the
# Debian package of the normal build checked with lintian, and a one-minute fuzz run of the
# setup file reader and writer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen

# every C++ file as the repository's .clang-format lays it out: a difference fails the run
format="$(command -v clang-format-14 || command -v clang-format)"
git ls-files '*.cpp' '*.h' | xargs "$format" --dry-run --Werror

# Debug information: line tables alone (-g1), all a failing test's stack trace needs, at
# a fraction of the compile time of the full information
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
    -DOSTREL_BUILD_BENCH=ON -DOSTREL_WERROR=ON >/dev/null
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs")

# the Debian package of that build, its program stripped, checked with lintian: an error
# or a warning fails the run
bash scripts/check-package.sh build

# a bounded fuzz run (about a minute): any bytes as a setup file, through open, complete,
# save and open again, in a clang build with libFuzzer and the sanitizers; it works on a
# copy of the seed corpus, and an input that shows a fault is kept in build-fuzz/
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOSTREL_BUILD_FUZZ=ON \
    -DOSTREL_BUILD_QT=OFF -DOSTREL_BUILD_TESTS=OFF >/dev/null
cmake --build build-fuzz --target fuzz_setup -j"$jobs"
corpus="$(mktemp -d)"
fuzz_work="$(mktemp -d)"
trap 'rm -rf "$corpus" "$fuzz_work"' EXIT
cp fuzz/corpus/*.xml "$corpus/"
if ! OSTREL_FUZZ_WORK_DIR="$fuzz_work" ./build-fuzz/fuzz/fuzz_setup "$corpus" -dict=fuzz/setup.dict -max_total_time=60 -max_len=8192 \
        -rss_limit_mb=2048 -timeout=10 -artifact_prefix=build-fuzz/ >build-fuzz/fuzz.log 2>&1; then
    tail -n 60 build-fuzz/fuzz.log
    echo "fuzzing found a fault: the input is kept in build-fuzz/ (see build-fuzz/fuzz.log)"
    exit 1
fi
grep -a '^Done' build-fuzz/fuzz.log | sed 's/^/fuzz: /'

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g1" -DOSTREL_SANITIZE=ON -DOSTREL_WERROR=ON \
    >/dev/null
cmake --build build-asan -j"$jobs"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j"$jobs")
