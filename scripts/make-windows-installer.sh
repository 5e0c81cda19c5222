#!/usr/bin/env bash
# The NSIS installer of a Windows program folder (made by scripts/build-windows.sh):
#   bash scripts/make-windows-installer.sh PROGRAM-FOLDER VERSION INSTALLER
# The folder's files are listed one by one for the installer and, in reverse, for its
# uninstaller, which so removes exactly what was installed (a folder only once empty).
set -euo pipefail
cd "$(dirname "$0")/.."
dist=$(realpath "$1")
version=$2
installer=$(realpath -m "$3")
lists=$(mktemp -d)
trap 'rm -rf "$lists"' EXIT

# windows_path RELATIVE: the path with backslashes
windows_path() { printf '%s' "${1//\//\\}"; }
(
    cd "$dist"
    find . -type f | sed 's|^\./||' | LC_ALL=C sort | while read -r file; do
        folder=$(dirname "$file")
        [ "$folder" = . ] && folder="" || folder="\\$(windows_path "$folder")"
        printf 'SetOutPath "$INSTDIR%s"\nFile "%s"\n' "$folder" "$dist/$file"
    done
    printf 'SetOutPath "$INSTDIR"\n'
) >"$lists/install_files.nsh"
(
    cd "$dist"
    find . -type f | sed 's|^\./||' | LC_ALL=C sort | while read -r file; do
        printf 'Delete "$INSTDIR\\%s"\n' "$(windows_path "$file")"
    done
    find . -mindepth 1 -type d | sed 's|^\./||' | LC_ALL=C sort -r | while read -r folder; do
        printf 'RMDir "$INSTDIR\\%s"\n' "$(windows_path "$folder")"
    done
) >"$lists/uninstall_files.nsh"
makensis -V2 -DVERSION="$version" -DPROGRAM_DIR="$dist" -DLISTS="$lists" -DOUT_FILE="$installer" \
    packaging/windows/installer.nsi
