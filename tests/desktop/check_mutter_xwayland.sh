#!/usr/bin/env bash
# Runs the real program in a GNOME Wayland session (mutter headless, which
# starts XWayland), as a user would start it: without QT_QPA_PLATFORM. The
# program must choose XWayland by itself, so its menu is an X window, and
# the character must be stacked above the menu, above the board, and above
# the board still after a card was clicked (_NET_CLIENT_LIST_STACKING).
# With TOLVAMO_SHOTS set to a folder, the screens are kept there.
#
# usage: tests/desktop/check_mutter_xwayland.sh <build folder>
set -euo pipefail

fail() {
    echo "FAIL (mutter): $*" >&2
    exit 1
}

if [[ ${1:-} != --in-session ]]; then
    build=${1:?usage: $0 <build folder>}
    [[ -x $build/tolvamo ]] || fail "no program at $build/tolvamo"
    for tool in mutter Xwayland dbus-run-session xdotool xwininfo xprop import; do
        command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup.sh installs it)"
    done
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    mkdir -p "$scratch/run" "$scratch/home/.config/Dasvil Software"
    chmod 700 "$scratch/run"
    printf '[Tolvamo]\nPrimary Language=EN\nSecondary Language=RU\n' \
        >"$scratch/home/.config/Dasvil Software/Tolvamo.ini"
    unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XAUTHORITY
    export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home/.config XDG_RUNTIME_DIR=$scratch/run
    export XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=GNOME
    # mutter runs the session's check as its command and ends with it; the
    # time limit covers a compositor that never gets that far.
    status=0
    timeout 90 dbus-run-session -- mutter --wayland --headless --virtual-monitor 800x600 \
        --wayland-display="tolvamo-check-$$" -- bash "$0" --in-session "$build" "$scratch" \
        >"$scratch/session.log" 2>&1 || status=$?
    grep -E '^(PASS|FAIL|mutter:)' "$scratch/session.log" || true
    if ((status != 0)); then
        echo "--- session log" >&2
        tail -n 30 "$scratch/session.log" >&2
        exit 1
    fi
    grep -q '^PASS' "$scratch/session.log" || fail "the session ended without a result"
    exit 0
fi

# Inside the session: DISPLAY is XWayland's, WAYLAND_DISPLAY mutter's.
build=$2
scratch=$3
[[ -n ${DISPLAY:-} && -n ${WAYLAND_DISPLAY:-} ]] || fail "mutter gave no X and Wayland display"
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
"$build/tolvamo" >"$scratch/program.log" 2>&1 &
program_pid=$!
trap 'kill "$program_pid" 2>/dev/null || true' EXIT

wait_for() {
    local seconds=$1 condition=$2
    for _ in $(seq $((seconds * 10))); do
        kill -0 "$program_pid" 2>/dev/null || fail "the program ended: $(cat "$scratch/program.log")"
        eval "$condition" && return 0
        sleep 0.1
    done
    return 1
}

# The mapped X window of the given name and width (a pattern), other than the one given.
x_window() {
    local id
    for id in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
        [[ $id == "${3:-}" ]] && continue
        xwininfo -id "$id" 2>/dev/null | grep -qE "Width: $2\$" && { echo "$id"; return; }
    done
}

# Whether the character's window lies above the given window in the window
# manager's stacking order (bottom to top).
stacked_above() {
    local character=$1 window=$2 list
    list=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/, /\n/g')
    local below above
    below=$(grep -nix "$(printf '0x%x' "$window")" <<<"$list" | cut -d: -f1)
    above=$(grep -nix "$(printf '0x%x' "$character")" <<<"$list" | cut -d: -f1)
    [[ -n $below && -n $above ]] && ((above > below))
}

place() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x "," y }'
}

# XWayland without a root window of its own gives no picture of the whole
# screen: the program window and the character, laid over it at its place
# (the character's window outside its shape is black), make the screen.
shoot() {
    [[ -n ${TOLVAMO_SHOTS:-} ]] || return 0
    local window=$2 character
    character=$(x_window '^Merlin$' 100)
    local wx wy cx cy
    IFS=, read -r wx wy < <(place "$window")
    IFS=, read -r cx cy < <(place "$character")
    import -window "$window" "$scratch/window.png" && import -window "$character" "$scratch/character.png" &&
        convert "$scratch/window.png" \( "$scratch/character.png" -transparent black \) \
            -geometry "+$((cx - wx))+$((cy - wy))" -composite "$TOLVAMO_SHOTS/mutter-$1.png" || true
}

wait_for 30 '[[ -n $(x_window "^Tolvamo$" 800) ]]' \
    || fail "no menu as an X window on XWayland: $(cat "$scratch/program.log")"
menu=$(x_window '^Tolvamo$' 800)
wait_for 20 '[[ -n $(x_window "^Merlin$" 100) ]]' || fail "the character's window never came up"
character=$(x_window '^Merlin$' 100)
wait_for 10 'stacked_above "$character" "$menu"' || fail "the character is not stacked above the menu"
echo "mutter: menu at $(place "$menu"), character at $(place "$character"), stacked above the menu"
shoot menu "$menu"

# Practice, the third item of the sign post, opens the board. The menu takes
# clicks once the character has greeted: the click is repeated until then.
opened=no
for _ in 1 2 3 4 5 6; do
    xdotool mousemove --window "$menu" 284 279 click 1
    wait_for 3 '[[ -n $(x_window "^Tolvamo$" "[0-9]+" "$menu") ]]' && { opened=yes; break; }
done
[[ $opened == yes ]] || fail "the board did not open"
board=$(x_window '^Tolvamo$' '[0-9]+' "$menu")
wait_for 10 'stacked_above "$(x_window "^Merlin$" 100)" "$board"' || fail "the character is not stacked above the board"
echo "mutter: board at $(place "$board"), character at $(place "$(x_window '^Merlin$' 100)"), stacked above the board"
shoot board "$board"

# A click on the first card raises the board: the character stays above it.
xdotool mousemove --window "$board" 60 160 click 1
sleep 0.5
wait_for 10 'stacked_above "$(x_window "^Merlin$" 100)" "$board"' \
    || fail "the character is not stacked above the board after a card click"
echo "mutter: after a card click, the character is stacked above the board"
shoot card "$board"
echo "PASS (mutter with XWayland)"
