#!/usr/bin/env bash
# Runs the real program on a desktop with Wayland only (weston headless, drawn
# with pixman, no XWayland) and looks at weston's own screenshot: the menu
# must be on the screen whole, and the character drawn with real
# transparency over it: the dark rim of its outline must be seen, but must
# not fill the box it stands in, as it does when the figure's window is
# painted as an opaque rectangle.
# With TOLVAMO_SHOTS set to a folder, the screenshot is kept there.
#
# usage: tests/desktop/check_weston_wayland.sh <build folder>
set -euo pipefail

build=${1:?usage: $0 <build folder>}
program=$build/tolvamo
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

fail() {
    echo "FAIL (weston): $*" >&2
    exit 1
}

for tool in weston weston-screenshooter convert python3; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup.sh installs it)"
done
[[ -x $program ]] || fail "no program at $program"
[[ -n $(find /usr/lib -path '*/qt6/plugins/platforms/libqwayland-generic.so' -print -quit 2>/dev/null) ]] \
    || fail "Qt's Wayland platform is missing (qt6-wayland; scripts/setup.sh installs it)"

scratch=$(mktemp -d)
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$scratch"
}
trap cleanup EXIT

mkdir -p "$scratch/run" "$scratch/home/.config/Dasvil Software"
chmod 700 "$scratch/run"
printf '[Tolvamo]\nPrimary Language=EN\nSecondary Language=RU\n' \
    >"$scratch/home/.config/Dasvil Software/Tolvamo.ini"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XAUTHORITY
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home/.config XDG_RUNTIME_DIR=$scratch/run
export XDG_SESSION_TYPE=wayland
socket=tolvamo-weston-$$

# A screen of the program's own size (any other asks its resolution question
# first, which nothing can answer here without input devices), without the
# panel, which would leave the menu too little room.
printf '[core]\nidle-time=0\n[shell]\npanel-position=none\nbackground-color=0xff404040\n' >"$scratch/weston.ini"
weston --backend=headless-backend.so --use-pixman --width=800 --height=600 --socket="$socket" \
    --debug --config="$scratch/weston.ini" >"$scratch/weston.log" 2>&1 &
pids+=($!)
for _ in $(seq 300); do
    [[ -S $XDG_RUNTIME_DIR/$socket ]] && break
    sleep 0.1
done
[[ -S $XDG_RUNTIME_DIR/$socket ]] || fail "weston did not start: $(tail -5 "$scratch/weston.log")"
export WAYLAND_DISPLAY=$socket

# Without XWayland Qt takes its Wayland platform, the user's choice here.
# The protocol log shows what kind of surface each window became.
QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "$program" >"$scratch/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")

# weston-screenshooter writes wayland-screenshot-<time>.png into its folder.
shoot() {
    rm -f "$scratch"/wayland-screenshot-*.png
    (cd "$scratch" && weston-screenshooter >/dev/null 2>&1) || return 1
    ls "$scratch"/wayland-screenshot-*.png 2>/dev/null | head -n1
}

# Reads the screenshot: where the menu is (found by its art, menu_background,
# at the place where it matches best) and the character's rim pixels.
look() {
    python3 "$here/weston_screen.py" "$1" "$build/pictures/menu_background.png"
}

verdict=""
deadline=$((SECONDS + 60))
while ((SECONDS < deadline)); do
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended: $(cat "$scratch/program.log")"
    if shot=$(shoot) && [[ -n $shot ]]; then
        verdict=$(look "$shot") || fail "cannot read the screenshot: $verdict"
        # Settled: the menu found whole and the character drawn.
        grep -q 'menu whole' <<<"$verdict" && grep -q 'rim [1-9][0-9][0-9]' <<<"$verdict" && break
    fi
    sleep 0.2
done
[[ -n ${TOLVAMO_SHOTS:-} && -n ${shot:-} ]] && cp "$shot" "$TOLVAMO_SHOTS/weston-menu.png"
echo "weston: $verdict"
grep -q 'menu whole' <<<"$verdict" || fail "the menu is not on the screen whole"
rim=$(sed -n 's/.*rim \([0-9]*\).*/\1/p' <<<"$verdict")
fill=$(sed -n 's/.*fill \([0-9]*\)%.*/\1/p' <<<"$verdict")
((rim >= 100)) || fail "the character is not seen ($rim rim pixels)"
((fill <= 50)) || fail "the character is drawn in a dark box ($fill % of its box is rim)"
# One window of its own, the menu; the character and its balloon are pop-ups
# of it, which the compositor keeps over it and never gives the focus.
toplevels=$(grep -c 'get_toplevel(' "$scratch/program.log" || true)
popups=$(grep -c 'get_popup(' "$scratch/program.log" || true)
echo "weston: $toplevels top-level window(s), $popups pop-up(s)"
((toplevels == 1)) || fail "$toplevels top-level windows: the character stands in a window of its own"
((popups >= 1)) || fail "the character is no pop-up of the menu"
echo "PASS (weston, Wayland only)"
