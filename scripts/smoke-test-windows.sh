#!/usr/bin/env bash
# The smoke test of the Windows installer under Wine on a virtual display (run by
# scripts/build-windows.sh): a silent install; the installed program started on a setup of
# 200 stations, its window photographed, a station duplicated (Ctrl+D) and the setup saved
# (Ctrl+S) through keys, the saved file well-formed and holding 201 stations; --check from
# the Windows console with its exit status; a silent uninstall that leaves no program file.
#
#   bash scripts/smoke-test-windows.sh INSTALLER OUT-FOLDER
# The Wine prefix, the setup and the screenshot go to OUT-FOLDER/smoke/.
set -euo pipefail
cd "$(dirname "$0")/.."
installer=$(realpath "$1")
work=$(realpath "$2")/smoke
rm -rf "$work"
mkdir -p "$work"

export WINEPREFIX="$work/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
fail() {
    echo "smoke test: $*" >&2
    exit 1
}

# a display of its own: the first free number from 90
display=90
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
export DISPLAY=:$display
Xvfb "$DISPLAY" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
cleanup() {
    wineserver -k >/dev/null 2>&1 || true
    kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
sleep 1
openbox >/dev/null 2>&1 &

step() { printf '== smoke: %s\n' "$*"; }

step "a Wine prefix"
wineboot -i >/dev/null 2>&1
wineserver -w

step "silent install"
wine "$installer" /S
wineserver -w
user=$(wine cmd /c 'echo %USERNAME%' 2>/dev/null | tr -d '\r')
folder="$WINEPREFIX/drive_c/users/$user/AppData/Local/Programs/Ostrel Editor V2"
[ -f "$folder/ostrel-editor.exe" ] || fail "not installed in $folder"
windows_folder='C:\users\'"$user"'\AppData\Local\Programs\Ostrel Editor V2'
wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\OstrelEditorV2' /v DisplayVersion |
    grep -q DisplayVersion || fail "no entry in Apps & features"

step "a setup of 200 stations"
# the fleet generator of the Windows build, with the program's folder for its runtime DLLs
WINEPATH="$windows_folder" wine "$(dirname "$work")/build/bench/make_fleet.exe" 200 "Z:$work/setup.xml"
[ -s "$work/setup.xml" ] || fail "no setup made"

step "--check from the Windows console"
status=$(wine cmd /c "\"$windows_folder\\ostrel-editor.com\" --check Z:${work//\//\\}\\setup.xml >nul 2>nul & echo %errorlevel%" |
    tr -d '\r' | tail -n 1)
[ "$status" = 0 ] || fail "--check of a good setup exited with $status"
printf '<SETUP>' >"$work/broken.xml"
status=$(wine cmd /c "\"$windows_folder\\ostrel-editor.com\" --check Z:${work//\//\\}\\broken.xml >nul 2>nul & echo %errorlevel%" |
    tr -d '\r' | tail -n 1)
[ "$status" = 2 ] || fail "--check of a file that cannot be read exited with $status"
version=$(wine cmd /c "\"$windows_folder\\ostrel-editor.com\" --version" | tr -d '\r')
[[ "$version" == "ostrel-editor "* ]] || fail "--version printed \"$version\""

step "the window on the setup"
wine "$folder/ostrel-editor.exe" "Z:$work/setup.xml" >"$work/program.log" 2>&1 &
program=$!
window=""
for _ in $(seq 1 120); do
    window=$(xdotool search --onlyvisible --name "setup.xml" 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    sleep 0.5
done
[ -n "$window" ] || fail "no window within a minute"
sleep 2
import -window root "$work/window.png"
step "screenshot: $work/window.png"

step "an edit and a save through keys"
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
geometry=$(xdotool getwindowgeometry --shell "$window")
eval "$geometry"
# a click into the station list, which selects its row, then Duplicate and Save
xdotool mousemove --window "$window" $((WIDTH / 4)) $((HEIGHT / 3)) click 1
sleep 0.5
xdotool key --window "$window" ctrl+d
sleep 1
xdotool key --window "$window" ctrl+s
for _ in $(seq 1 40); do
    [ "$(grep -c '<STATION ' "$work/setup.xml" || true)" = 201 ] && break
    sleep 0.5
done
import -window root "$work/window-saved.png"
xmllint --noout "$work/setup.xml" || fail "the saved setup is not well-formed"
stations=$(grep -c '<STATION ' "$work/setup.xml" || true)
[ "$stations" = 201 ] || fail "the saved setup holds $stations stations, not 201"
xdotool key --window "$window" ctrl+q
for _ in $(seq 1 20); do
    kill -0 "$program" 2>/dev/null || break
    sleep 0.5
done
kill "$program" 2>/dev/null || true
wineserver -w

step "silent uninstall"
wine "$folder/uninstall.exe" /S
for _ in $(seq 1 60); do
    [ -e "$folder" ] || break
    sleep 0.5
done
wineserver -w
[ ! -e "$folder" ] || fail "left behind: $(find "$folder" | head)"
[ ! -e "$WINEPREFIX/drive_c/users/$user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Ostrel Editor V2.lnk" ] ||
    fail "the Start menu entry is left"
if wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\OstrelEditorV2' >/dev/null 2>&1; then
    fail "the Apps & features entry is left"
fi
step "passed"
