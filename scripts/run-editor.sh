#!/usr/bin/env bash
# Installs what the editor needs, builds it and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-editor -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOSTREL_BUILD_TESTS=OFF >/dev/null
cmake --build build-editor --target ostrel-editor -j"$(nproc)"
exec ./build-editor/qt/ostrel-editor
