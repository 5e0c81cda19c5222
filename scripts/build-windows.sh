#!/usr/bin/env bash
# Builds the editor for Windows x64 on a Debian machine: Qt for Windows and TinyXML from
# Debian's own sources (once, into a cache outside the repository), the program, a folder
# with everything it needs, an NSIS installer and a portable zip; then a smoke test of the
# installed program under Wine on a virtual display.
#
#   bash scripts/build-windows.sh            everything, into build-windows/
#   bash scripts/build-windows.sh --prepare  only the packages and the cached Qt and TinyXML
#   bash scripts/build-windows.sh --no-smoke everything but the smoke test
#
# Qt and TinyXML are kept in $OSTREL_WINDOWS_CACHE (default ~/.cache/ostrel-windows), see
# scripts/windows-common.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
mode=all
case "${1:-}" in
    --prepare) mode=prepare ;;
    --no-smoke) mode=no-smoke ;;
    "") ;;
    *) echo "usage: $0 [--prepare|--no-smoke]" >&2; exit 2 ;;
esac

out=$root/build-windows
jobs=${OSTREL_JOBS:-2}

# the whole build runs at the lowest priority: it is long, and the machine may be shared
renice -n 19 $$ >/dev/null 2>&1 || true

source scripts/windows-common.sh

# ---------------------------------------------------------------------------------------
# Qt for Windows: qtbase from Debian's source, cross-built with the machine's own Qt of
# the same version as the host Qt (moc, rcc, uic). Only what the editor uses: Core, Gui,
# Widgets, PrintSupport, the Windows platform plugin and the Windows, WindowsVista and
# Fusion styles. OpenGL stays at its default (dynamic): the Windows platform plugin of
# 6.4 does not build without it.
qt_options=(
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
    -DQT_QMAKE_TARGET_MKSPEC=win32-g++
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_tabletevent=OFF
    -DFEATURE_testlib=OFF -DFEATURE_concurrent=OFF
    -DFEATURE_printsupport=ON -DFEATURE_widgets=ON
    -DFEATURE_style_windows=ON -DFEATURE_style_windowsvista=ON -DFEATURE_style_fusion=ON
)

# build_qt: sets qt_prefix to Qt for Windows, built when the cache has none of this version
# and these options
build_qt() {
    local version host_cmake
    version=$(windows_source_version qt6-base-dev)
    host_cmake=$(dirname "$(dirname "$(realpath "$(dpkg -L qt6-base-dev | grep -m1 '/cmake/Qt6/Qt6Config.cmake$')")")")
    if windows_cached_folder qt6-base "$version" "${qt_options[@]}"; then
        windows_log "Qt for Windows $version: cached in $windows_folder"
        qt_prefix=$windows_folder/prefix
        return 0
    fi
    local folder=$windows_folder
    windows_log "Qt for Windows $version: building into $folder (35-45 minutes of two idle cores)"
    windows_fetch_source qt6-base "$version" "$folder/src"
    rm -rf "$folder/prefix"
    # a build cut short (the machine stopped, the user pressed Ctrl+C) goes on where it
    # stopped: its folder is this version's and these options' own, so what it holds is valid
    if [ ! -f "$folder/build/build.ninja" ]; then
        rm -rf "$folder/build"
        nice -n 19 cmake -G Ninja -S "$folder/src" -B "$folder/build" \
            -DCMAKE_TOOLCHAIN_FILE="$windows_toolchain" -DCMAKE_INSTALL_PREFIX="$folder/prefix" \
            -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" \
            "${windows_ccache[@]}" "${qt_options[@]}"
    else
        windows_log "Qt for Windows $version: going on with the build left in $folder/build"
    fi
    nice -n 19 cmake --build "$folder/build" -j "$jobs"
    nice -n 19 cmake --install "$folder/build" >/dev/null
    rm -rf "$folder/build"
    date -u +%FT%TZ >"$folder/complete"
    qt_prefix=$folder/prefix
}

windows_install_packages
build_qt
windows_tinyxml gcc
[ "$mode" = prepare ] && exit 0

# ---------------------------------------------------------------------------------------
# The program for Windows x64 (window program and console launcher), and the two small
# programs the smoke test and the performance figures use (make_fleet, open_save)
version=$(sed -n 's/^project(ostrel_editor VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
host_cmake=$(dirname "$(dirname "$(realpath "$(dpkg -L qt6-base-dev | grep -m1 '/cmake/Qt6/Qt6Config.cmake$')")")")
windows_log "Ostrel Editor $version for Windows x64"
PKG_CONFIG_LIBDIR="$windows_tinyxml_prefix/lib/pkgconfig" cmake -G Ninja -S . -B "$out/build" \
    -DCMAKE_TOOLCHAIN_FILE="$windows_toolchain" -DOSTREL_WINDOWS_PREFIXES="$qt_prefix;$windows_tinyxml_prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" "${windows_ccache[@]}" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DOSTREL_BUILD_TESTS=OFF -DOSTREL_BUILD_BENCH=ON -DOSTREL_WERROR=ON >/dev/null
nice -n 19 cmake --build "$out/build" -j "$jobs" --target ostrel-editor ostrel-editor-console make_fleet open_save

# ---------------------------------------------------------------------------------------
# The program's folder: the program, the DLLs it loads (Qt's and mingw's runtime, found by
# following the import tables), Qt's Windows platform plugin and styles, Qt's own
# translations of its dialogs (the program's are built into it), the user guide.
dist="$out/Ostrel Editor V2"
rm -rf "$dist"
mkdir -p "$dist/platforms" "$dist/styles" "$dist/translations"
cp "$out/build/qt/ostrel-editor.exe" "$out/build/qt/ostrel-editor.com" "$dist/"
cp "$qt_prefix/plugins/platforms/qwindows.dll" "$dist/platforms/"
cp "$qt_prefix"/plugins/styles/*.dll "$dist/styles/"
gcc_runtime=$(ls -d /usr/lib/gcc/$windows_triple/*-posix | head -n 1)
dll_folders=("$qt_prefix/bin" "$gcc_runtime" "/usr/$windows_triple/lib")
# copy_imports FILE: the DLLs FILE imports that are not Windows' own, and theirs, into $dist
copy_imports() {
    local dll folder
    for dll in $($windows_triple-objdump -p "$1" | sed -n 's/^\s*DLL Name: //p'); do
        [ -f "$dist/$dll" ] && continue
        for folder in "${dll_folders[@]}"; do
            if [ -f "$folder/$dll" ]; then
                cp "$folder/$dll" "$dist/"
                copy_imports "$dist/$dll"
                break
            fi
        done
    done
}
for file in "$dist"/*.exe "$dist"/*.com "$dist"/platforms/*.dll "$dist"/styles/*.dll; do
    copy_imports "$file"
done
for language in fr de; do
    cp "/usr/share/qt6/translations/qtbase_$language.qm" "$dist/translations/"
done
printf '[Paths]\nPrefix=.\nPlugins=plugins\nTranslations=translations\n' >"$dist/qt.conf"
mkdir -p "$dist/plugins"
mv "$dist/platforms" "$dist/styles" "$dist/plugins/"
cp "$out/build/windows/ostrel-editor.ico" "$dist/"
cp packaging/copyright "$dist/copyright.txt"
$windows_triple-strip "$dist"/*.exe "$dist"/*.com

# the portable zip: the folder as it is, to unpack anywhere
zip_file="$out/ostrel-editor-$version-windows-x64.zip"
rm -f "$zip_file"
(cd "$out" && zip -qr "$zip_file" "$(basename "$dist")")

# the installer
installer="$out/ostrel-editor-$version-setup.exe"
bash scripts/make-windows-installer.sh "$dist" "$version" "$installer"
windows_log "made $installer and $zip_file"
[ "$mode" = no-smoke ] && exit 0

bash scripts/smoke-test-windows.sh "$installer" "$out"
