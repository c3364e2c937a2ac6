#!/usr/bin/env bash
# Runs the real program on a virtual X screen, with a window manager or
# without one, and looks for the character on the screen: over the main menu
# at its start, and over the board after a click on Practice. The character
# is found by the dark rim of its outline, a colour no window of the program
# paints, counted in the screenshot where its window is.
#
# usage: tests/desktop/check_character_on_top.sh <build folder> <openbox|fluxbox|none>
set -euo pipefail

build=${1:?usage: $0 <build folder> <openbox|fluxbox|none>}
manager=${2:?usage: $0 <build folder> <openbox|fluxbox|none>}
program=$build/tolvamo
rim='#101650'
least_pixels=100

fail() {
    echo "FAIL ($manager): $*" >&2
    exit 1
}

unset DISPLAY
source "$(dirname "${BASH_SOURCE[0]}")/virtualdesktop.sh"
desktop_start "$manager"
desktop_run_program "$program"

# The character's window: named "Merlin", as large as the figure, mapped.
character_window() {
    local id
    for id in $(xdotool search --name '^Merlin$' 2>/dev/null); do
        xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' || continue
        xwininfo -id "$id" | grep -q 'Width: 100$' && { echo "$id"; return; }
    done
}

# "x y" of the character's window on the screen (xwininfo without a window
# would wait for a click).
character_place() {
    [[ -n $1 ]] || return 0
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x, y }'
}

# How many pixels of the rim's colour the screen shows where the character stands.
rim_pixels() {
    local shot=$scratch/$1.png x y
    read -r x y < <(character_place "$2")
    import -window root "$shot"
    convert "$shot" -crop "100x128+$x+$y" +repage txt:- | grep -ci "$rim" || true
}

wait_for() {
    local seconds=$1 condition=$2
    for _ in $(seq $((seconds * 10))); do
        kill -0 "$program_pid" 2>/dev/null || fail "the program ended: $(cat "$scratch/program.log")"
        eval "$condition" && return 0
        sleep 0.1
    done
    return 1
}

wait_for 20 '[[ -n $(character_window) ]]' || fail "the character's window never came up"
# Its appearing has settled.
sleep 2
window=$(character_window)
read -r x y < <(character_place "$window")
[[ "$x $y" == "451 2" ]] || fail "the character stands at $x,$y instead of 451,2 over the menu"
pixels=$(rim_pixels menu "$window")
echo "$manager: over the menu, $pixels pixels of the character's rim"
((pixels >= least_pixels)) || fail "the character is not seen over the menu ($pixels rim pixels)"

# Practice, the third item of the menu's sign post, opens the board, which
# sends the character to its place beside the cards.
menu=$(xdotool search --onlyvisible --name '^Tolvamo$' | while read -r id; do
    xwininfo -id "$id" | grep -q 'Width: 800$' && echo "$id"; done | head -n1)
[[ -n $menu ]] || fail "no main menu window"
xdotool mousemove --window "$menu" 284 279 click 1
wait_for 15 '[[ $(character_place "$(character_window)") == "699 90" ]]' \
    || fail "the board did not open or did not move the character (at $(character_place "$window"))"
sleep 1
pixels=$(rim_pixels board "$(character_window)")
echo "$manager: over the board, $pixels pixels of the character's rim"
((pixels >= least_pixels)) || fail "the character is not seen over the board ($pixels rim pixels)"
echo "PASS ($manager)"
