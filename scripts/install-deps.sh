#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing the editor need.
set -euo pipefail
packages=(cmake g++ make ninja-build lld pkg-config libtinyxml-dev qt6-base-dev libgl-dev
          libgtest-dev libgmock-dev libbenchmark-dev libxml2-utils clang libclang-rt-14-dev
          fonts-dejavu-core libmimalloc-dev libqt6svg6 desktop-file-utils appstream clang-format
          dpkg-dev lintian qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
          default-jre-headless zlib1g-dev)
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

# The Nu HTML Checker, which the report's test runs, from the npm registry at a fixed
# version; its install script (which would fetch a Java of its own) is not run, the Java
# above runs it. npm comes from Debian unless the machine has one already.
sudo_cmd=""
[ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
if ! command -v npm >/dev/null; then
    $sudo_cmd apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq nodejs npm
fi
vnu_version=26.10.12
vnu_folder="$(npm root --global)/vnu-jar"
if [ ! -f "$vnu_folder/build/dist/vnu.jar" ] ||
   ! grep -q "\"version\": *\"$vnu_version\"" "$vnu_folder/package.json"; then
    $sudo_cmd npm install --global --ignore-scripts --no-audit --no-fund "vnu-jar@$vnu_version"
fi
