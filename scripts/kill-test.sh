#!/usr/bin/env bash
# Kills an in-place save at a random moment, 40 times (RUNS) for each way a save ends up
# written in place (a file with a second hard link, another user's file in a shared folder,
# a file in a read-only folder), runs the next start's recovery after each kill, and prints
# per case how many files the kill cut off and how many stayed broken after the next start
# (the target: 0). The last two cases need root, to set up the owners and the folder; the
# test command runs the same test with fewer rounds.
set -euo pipefail
cd "$(dirname "$0")/.."
tree="${1:-build}"
if [ ! -f "$tree/CMakeCache.txt" ]; then
    cmake -G Ninja -S . -B "$tree" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$tree" -j"$(nproc)" --target test_file_replace
OSTREL_KILL_RUNS="${RUNS:-40}" "$tree/tests/lib/test_file_replace" \
    --gtest_filter='FileReplace.AnInPlaceSaveKilledAnywhere*' | grep -E 'in-place kill loop|OK|FAILED|Failure'
