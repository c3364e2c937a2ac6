#!/usr/bin/env bash
# Installs what Tolvamo needs on Debian 12 and builds it into build/.
# The build folder is the program folder: build/tolvamo, its database,
# sounds and pictures.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TOLVAMO_BUILD_DIR:-$here/build}"

packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-multimedia-dev libqt6multimedia6
    libsqlite3-dev libespeak-ng-dev espeak-ng-data
    libbenchmark-dev
    fonts-noto-color-emoji fonts-liberation fontconfig
    xvfb x11-utils xdotool imagemagick openbox fluxbox
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
        || missing+=("$package")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        sudo="sudo"
    fi
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build" -j "$(nproc)"
