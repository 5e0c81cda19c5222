#!/usr/bin/env bash
# Installs the Debian packages that building the editor for Windows and testing it under
# Wine need: the mingw-w64 cross compilers, Wine, NSIS, and the tools of the smoke test.
set -euo pipefail
packages=(g++-mingw-w64-x86-64-posix libz-mingw-w64-dev gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
          mingw-w64-x86-64-dev wine wine64 nsis zip xvfb xauth openbox xdotool imagemagick
          dpkg-dev perl ccache)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo_cmd=""
    [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
    $sudo_cmd apt-get -o DPkg::Lock::Timeout=900 update -qq
    DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get -o DPkg::Lock::Timeout=900 install -y -qq \
        --no-install-recommends "${missing[@]}"
fi
