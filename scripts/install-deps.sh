#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing the editor need.
set -euo pipefail
packages=(cmake g++ make pkg-config libtinyxml-dev qt6-base-dev libgl-dev
          libgtest-dev libgmock-dev libbenchmark-dev libxml2-utils clang libclang-rt-14-dev
          fonts-dejavu-core libmimalloc-dev libqt6svg6 desktop-file-utils appstream clang-format
          dpkg-dev lintian qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo_cmd=""
    [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
    $sudo_cmd apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi
