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
    libsqlite3-dev libespeak-ng-dev espeak-ng-data libfontconfig-dev libpng-dev
    libbenchmark-dev
    fonts-noto-color-emoji fonts-liberation fontconfig
    ccache
    # the desktop and sound checks of the test suite: a virtual display and its
    # tools, three window managers (xfwm4 with a session bus), the installed
    # entry, a sound server to record
    xvfb xauth x11-utils xdotool imagemagick openbox fluxbox xfwm4 dbus-daemon desktop-file-utils
    pulseaudio pulseaudio-utils
    # Wayland desktops: GNOME's compositor with XWayland, weston headless, Qt's
    # Wayland platform; the Debian package's making and checks
    mutter xwayland weston qt6-wayland
    dpkg-dev appstream lintian
    # the sound check again through PipeWire's PulseAudio server, on a private D-Bus session
    pipewire pipewire-pulse wireplumber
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

# A build folder keeps the generator it was made with; a new one gets Ninja.
generator=(-G Ninja)
if [ -f "$build/CMakeCache.txt" ]; then
    generator=()
fi
# Compiled objects are found again by ccache whichever folder holds the
# checkout and the build (the build folder is otherwise part of what a
# debugging build's object is looked up by).
export CCACHE_BASEDIR="$here" CCACHE_NOHASHDIR=1
cmake -S "$here" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build" -j "$(nproc)"
