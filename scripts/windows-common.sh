# The parts of the Windows build that the scripts share (sourced): the packages, Debian's
# sources, and the libraries the program and its tests link, cross-built once into a cache
# outside the repository.
#
# The cache is $OSTREL_WINDOWS_CACHE (default ~/.cache/ostrel-windows); each library lives
# in a folder named by its version and a hash of its build options and compiler, so a change
# of either builds it again and an unchanged one is reused. A folder is used only once its
# build has ended ("complete" in it).

windows_cache=${OSTREL_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/ostrel-windows}
windows_toolchain=$PWD/cmake/mingw-w64-x86_64.cmake
windows_triple=x86_64-w64-mingw32
windows_sudo=""
[ "$(id -u)" -ne 0 ] && windows_sudo="sudo"

windows_log() { printf '== %s\n' "$*"; }
windows_apt_get() { DEBIAN_FRONTEND=noninteractive $windows_sudo apt-get -o DPkg::Lock::Timeout=900 "$@"; }

# the packages, and a deb-src entry beside each deb entry of the machine's Debian sources
windows_install_packages() {
    bash scripts/install-windows-deps.sh
    if ! grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
        windows_log "adding deb-src entries beside the deb entries"
        local tmp target
        tmp=$(mktemp)
        if [ -f /etc/apt/sources.list.d/debian.sources ]; then
            sed -e 's/^Types:.*$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >"$tmp"
            target=/etc/apt/sources.list.d/debian-src.sources
        else
            grep -hE '^deb ' /etc/apt/sources.list | sed -e 's/^deb /deb-src /' >"$tmp"
            target=/etc/apt/sources.list.d/debian-src.list
        fi
        $windows_sudo install -m 644 "$tmp" "$target"
        rm -f "$tmp"
        windows_apt_get update -qq
    fi
}

# windows_source_version PACKAGE: the Debian version of the installed package's source
windows_source_version() { dpkg-query -W -f='${source:Version}' "$1"; }

# windows_fetch_source SOURCE VERSION FOLDER: Debian's source, unpacked and patched, in FOLDER
windows_fetch_source() {
    local name=$1 version=$2 folder=$3
    [ -f "$folder/.unpacked" ] && return 0
    rm -rf "$folder" "$folder.download"
    mkdir -p "$folder.download"
    (cd "$folder.download" && windows_apt_get source -qq --only-source "$name=$version" 2>&1 |
        grep -v "unsandboxed as root" || true)
    local unpacked
    unpacked=$(find "$folder.download" -mindepth 1 -maxdepth 1 -type d | head -n 1)
    [ -n "$unpacked" ] || { echo "no source of $name $version" >&2; return 1; }
    mv "$unpacked" "$folder"
    rm -rf "$folder.download"
    touch "$folder/.unpacked"
}

# windows_hash WORDS...: a short hash of the words and of the cross compiler and runtime
windows_hash() {
    { printf '%s\n' "$@"; dpkg-query -W -f='${Version}\n' g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev; } |
        sha256sum | cut -c1-12
}

# windows_cached_folder NAME VERSION WORDS...: sets windows_folder to the cache folder of that
# build; true when it is complete. Other builds of NAME are stale and removed.
windows_cached_folder() {
    local name=$1 version=$2
    shift 2
    windows_folder=$windows_cache/$name-$version-$(windows_hash "$name" "$version" "$@")
    [ -f "$windows_folder/complete" ] && return 0
    mkdir -p "$windows_cache"
    find "$windows_cache" -mindepth 1 -maxdepth 1 -name "$name-*" ! -path "$windows_folder" -exec rm -rf {} +
    return 1
}

windows_ccache=()
command -v ccache >/dev/null && windows_ccache=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

# TinyXML 2.6.2 for Windows from Debian's source, as Debian builds it (its patches, the STL
# switch, the three units of the library), a static library with Debian's pkg-config file.
# windows_tinyxml COMPILER-KIND (gcc or clang) sets windows_tinyxml_prefix.
windows_tinyxml() {
    local kind=$1 version
    version=$(windows_source_version libtinyxml-dev)
    local flags=(-O2 -DTIXML_USE_STL)
    if windows_cached_folder "tinyxml-$kind" "$version" "${flags[@]}"; then
        windows_tinyxml_prefix=$windows_folder/prefix
        return 0
    fi
    windows_log "TinyXML $version for Windows ($kind)"
    windows_fetch_source tinyxml "$version" "$windows_folder/src"
    local src=$windows_folder/src prefix=$windows_folder/prefix cxx
    if [ "$kind" = clang ]; then
        local gcc
        gcc=$(ls -d /usr/lib/gcc/$windows_triple/*-posix | head -n 1)
        cxx=(clang++ --target=$windows_triple --sysroot=/usr/$windows_triple -nostdinc++
             -isystem "$gcc/include/c++" -isystem "$gcc/include/c++/$windows_triple")
    else
        cxx=($windows_triple-g++-posix)
    fi
    rm -rf "$prefix"
    mkdir -p "$prefix/lib/pkgconfig" "$prefix/include" "$windows_folder/obj"
    local unit
    for unit in tinyxml tinyxmlparser tinyxmlerror; do
        nice -n 19 "${cxx[@]}" "${flags[@]}" -c "$src/$unit.cpp" -o "$windows_folder/obj/$unit.o"
    done
    $windows_triple-ar rc "$prefix/lib/libtinyxml.a" "$windows_folder"/obj/*.o
    install -m 644 "$src/tinyxml.h" "$prefix/include/"
    sed -e "s|^prefix=.*|prefix=$prefix|" -e 's|/\${DEB_HOST_MULTIARCH}||g' -e 's|\${DEB_HOST_MULTIARCH}||g' \
        -e "s|\${DEB_VERSION_UPSTREAM}|${version%%-*}|g" "$src/debian/tinyxml.pc.in" >"$prefix/lib/pkgconfig/tinyxml.pc"
    rm -rf "$windows_folder/obj"
    date -u +%FT%TZ >"$windows_folder/complete"
    windows_tinyxml_prefix=$prefix
}

# GoogleTest for Windows from the source libgtest-dev installs (/usr/src/googletest), static.
# windows_gtest COMPILER-KIND sets windows_gtest_prefix.
windows_gtest() {
    local kind=$1 version clang=OFF
    version=$(dpkg-query -W -f='${Version}' googletest)
    [ "$kind" = clang ] && clang=ON
    local options=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O1 -DBUILD_GMOCK=OFF
                   -DINSTALL_GTEST=ON -Dgtest_disable_pthreads=OFF -DOSTREL_MINGW_CLANG=$clang)
    if windows_cached_folder "googletest-$kind" "$version" "${options[@]}"; then
        windows_gtest_prefix=$windows_folder/prefix
        return 0
    fi
    windows_log "GoogleTest $version for Windows ($kind)"
    rm -rf "$windows_folder/build"
    nice -n 19 cmake -G Ninja -S /usr/src/googletest -B "$windows_folder/build" \
        -DCMAKE_TOOLCHAIN_FILE="$windows_toolchain" -DCMAKE_INSTALL_PREFIX="$windows_folder/prefix" \
        "${windows_ccache[@]}" "${options[@]}" >/dev/null
    nice -n 19 cmake --build "$windows_folder/build" -j "${OSTREL_JOBS:-2}" >/dev/null
    cmake --install "$windows_folder/build" >/dev/null
    rm -rf "$windows_folder/build"
    date -u +%FT%TZ >"$windows_folder/complete"
    windows_gtest_prefix=$windows_folder/prefix
}
