#!/usr/bin/env bash
# Builds the Debian package from a build tree where the program is built already
# (`cpack -G DEB`), then checks it with lintian, Debian's package checker: an error (E:)
# or a warning (W:) fails the run; informational tags (I:) are printed and allowed.
# bash scripts/check-package.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
if [ ! -f "$build/CPackConfig.cmake" ]; then
    echo "check-package: $build is not a configured build tree" >&2
    exit 2
fi

rm -f "$build"/ostrel-editor_*.deb
(cd "$build" && cpack -G DEB >cpack.log 2>&1) || { cat "$build/cpack.log"; exit 1; }
packages=("$build"/ostrel-editor_*.deb)
if [ ! -f "${packages[0]}" ]; then
    cat "$build/cpack.log"
    echo "check-package: cpack made no package" >&2
    exit 1
fi

# lintian fails on an error or a warning; its remark about running as root goes to
# standard error and is not a finding
status=0
report="$(lintian --fail-on error,warning --display-info "${packages[@]}" 2>"$build/lintian.log")" || status=$?
grep -v 'running with root privileges' "$build/lintian.log" >&2 || true
[ -z "$report" ] || printf '%s\n' "$report" | sed 's/^/lintian: /'
if [ "$status" -ne 0 ] || printf '%s\n' "$report" | grep -qE '^[EW]: '; then
    echo "check-package: lintian (status $status) does not accept ${packages[*]}" >&2
    exit 1
fi
echo "check-package: ${packages[*]} passes lintian"
