#!/usr/bin/env bash
# Installs the built program into a temporary prefix, checks the desktop
# entry and icons, and starts the installed launcher on a virtual display
# until its first window is mapped.
#   check_install.sh <build folder>
set -euo pipefail
build=$1
prefix=$(mktemp -d)
home=$(mktemp -d)
trap 'kill "${pid:-}" 2>/dev/null || true; rm -rf "$prefix" "$home"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/tolvamo lib/tolvamo/tolvamo lib/tolvamo/libkontura.so lib/tolvamo/tolvamo.dat \
            lib/tolvamo/sounds/Click.wav lib/tolvamo/pictures/menu_background.png \
            share/applications/tolvamo.desktop share/icons/hicolor/48x48/apps/tolvamo.png; do
    [ -e "$prefix/$file" ] || { echo "not installed: $file"; exit 1; }
done
desktop-file-validate "$prefix/share/applications/tolvamo.desktop"
for size in 16 32 48 64 128 256; do
    got=$(identify -format '%wx%h' "$prefix/share/icons/hicolor/${size}x${size}/apps/tolvamo.png")
    [ "$got" = "${size}x${size}" ] || { echo "icon ${size}: $got"; exit 1; }
done

# A user with both languages chosen: the installed program opens its menu.
mkdir -p "$home/.config/Dasvil Software"
printf '[Tolvamo]\nPrimary%%20Language=EN\nSecondary%%20Language=RU\n' \
    > "$home/.config/Dasvil Software/Tolvamo.ini"
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_RUNTIME_DIR=$home QT_QPA_PLATFORM=xcb
xvfb-run -a -s "-screen 0 800x600x24" bash -c '
    "$0/bin/tolvamo" >"$1/out.log" 2>&1 &
    pid=$!
    for _ in $(seq 300); do
        if xwininfo -root -tree | grep -q "\"Tolvamo\": .*800x600"; then
            kill $pid; echo "installed program showed its menu"; exit 0
        fi
        kill -0 $pid 2>/dev/null || { echo "the installed program ended"; cat "$1/out.log"; exit 1; }
        sleep 0.1
    done
    echo "no window within 30 s"; xwininfo -root -tree | head -40; kill $pid; exit 1
' "$prefix" "$home"
