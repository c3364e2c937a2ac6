#!/usr/bin/env bash
# Runs the real program on a virtual X screen, with a window manager or
# without one, and walks through it as a user would: the menu, a click on its
# background, the board in Test mode and a click on a card and on the board's
# background, back to the menu, then Typing with a click on Start and on its
# background. After each step the character must stand where it belongs
# (its places are taken from the menu's corner, so the check holds on any
# screen size) and be seen in front of every window of the program: in the
# X server's stacking of the screen's windows, and on the screen, by the dark
# rim of its outline (a colour no window of the program paints) where its
# window is. Every step waits for what it needs, never for a time.
#
# usage: tests/desktop/check_character_on_top.sh <build folder> <openbox|fluxbox|xfwm4|none> [WIDTHxHEIGHT]
set -euo pipefail

build=${1:?usage: $0 <build folder> <openbox|fluxbox|xfwm4|none> [WIDTHxHEIGHT]}
manager=${2:?usage: $0 <build folder> <openbox|fluxbox|xfwm4|none> [WIDTHxHEIGHT]}
size=${3:-800x600}
program=$build/tolvamo
rim='#101650'
least_pixels=100
# How long a step may take on a loaded machine, and how many looks in a row
# (a tenth of a second apart, after the window manager has had the click)
# the character must stay in front.
patience=60
looks=10

fail() {
    echo "FAIL ($manager, $size): $*" >&2
    exit 1
}

unset DISPLAY
source "$(dirname "${BASH_SOURCE[0]}")/virtualdesktop.sh"
desktop_start "$manager" "$size"
desktop_run_program "$program"

# The character's window: named "Merlin", as large as the figure, mapped.
character_window() {
    local id
    for id in $(xdotool search --name '^Merlin$' 2>/dev/null); do
        xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' || continue
        xwininfo -id "$id" | grep -q 'Width: 100$' && { echo "$id"; return; }
    done
}

# "x y" of a window's top-left corner on the screen (xwininfo without a
# window would wait for a click).
window_place() {
    [[ -n $1 ]] || return 0
    xwininfo -id "$1" 2>/dev/null | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x, y }'
}

# The shown window of the program of the given size, e.g. 800 600 for the menu.
program_window() {
    local id
    for id in $(xdotool search --onlyvisible --name '^Tolvamo$' 2>/dev/null); do
        xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' || continue
        xwininfo -id "$id" | grep -q "Width: $1\$" && xwininfo -id "$id" | grep -q "Height: $2\$" \
            && { echo "$id"; return; }
    done
}

# How many pixels of the rim's colour the screen shows where the character stands.
rim_pixels() {
    local shot=$scratch/look.png x y window
    window=$(character_window)
    [[ -n $window ]] || { echo 0; return; }
    read -r x y < <(window_place "$window")
    import -window root "$shot"
    convert "$shot" -crop "100x128+$x+$y" +repage txt:- | grep -ci "$rim" || true
}

# The screen's windows from the top down, as the X server stacks them (a
# window manager's frames, or the windows themselves without one). The
# window manager's own list (_NET_CLIENT_LIST_STACKING) is not in the order
# of its layers under every one of them (fluxbox), so it is only shown.
screen_stacking() {
    xwininfo -root -children | awk '/^ +0x/ { print $1 }'
}

# The window on the root window that holds a window: its frame, or itself.
top_level() {
    local id parent
    id=$(printf '0x%x' "$1")
    while parent=$(xwininfo -id "$id" -tree 2>/dev/null | awk '/Parent window id/ { print $4 }') \
        && [[ -n $parent && $parent != "$root" ]]; do
        id=$parent
    done
    echo "$id"
}
root=$(xwininfo -root | awk '/Window id:/ { print $4; exit }')

# Every shown window of the program stands below the character's.
character_stacked_on_top() {
    local order character_at id at
    order=$(screen_stacking)
    character_at=$(grep -nx "$(top_level "$1")" <<<"$order" | cut -d: -f1)
    [[ -n $character_at ]] || return 1
    for id in $(xdotool search --onlyvisible --name '^Tolvamo' 2>/dev/null); do
        xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' || continue
        at=$(grep -nx "$(top_level "$id")" <<<"$order" | cut -d: -f1)
        [[ -n $at ]] && ((at < character_at)) && return 1
    done
    return 0
}

in_front() {
    local window
    window=$(character_window)
    [[ -n $window ]] && character_stacked_on_top "$window" && (($(rim_pixels) >= least_pixels))
}

wait_for() {
    local condition=$1
    for _ in $(seq $((patience * 10))); do
        kill -0 "$program_pid" 2>/dev/null || fail "the program ended: $(cat "$scratch/program.log")"
        eval "$condition" && return 0
        sleep 0.1
    done
    return 1
}

# The character comes to the front (or is there) and stays there, look after look.
stays_in_front() {
    local step=$1
    wait_for in_front || fail "the character is not in front $step ($(describe))"
    for _ in $(seq "$looks"); do
        sleep 0.1
        in_front || fail "the character sank behind a window $step ($(describe))"
    done
    echo "$manager, $size: in front $step, $(rim_pixels) pixels of its rim"
}

describe() {
    local window
    window=$(character_window)
    echo "character ${window:-not mapped} at $(window_place "$window"); window manager's stacking:" \
        "$(xprop -root _NET_CLIENT_LIST_STACKING 2>/dev/null | sed 's/.*# //')"
}

# Clicks at a point of a window (x y from its top-left corner).
click_in() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

# Hovers Exams, goes down into its small items and clicks the one at x y;
# the window of the given size opens. The small items show only once the
# program has seen the pointer over Exams: a user who clicks too soon tries
# again, and so does this, three times at most.
open_from_exams() {
    local x=$1 y=$2 width=$3 height=$4 patience=20
    for _ in 1 2 3; do
        xdotool mousemove --window "$menu" 286 394 mousemove --window "$menu" 300 430 \
            mousemove --window "$menu" "$x" "$y" click 1
        wait_for "[[ -n \$(program_window $width $height) ]]" && return 0
    done
    return 1
}

stands_at() {
    [[ $(window_place "$(character_window)") == "$1 $2" ]]
}

# On any other screen than 800 x 600 the program asks first whether to go
# on: Yes, the left of the two buttons at the foot of the question.
read -r screen_width screen_height < <(echo "${size/x/ }")
if [[ $size != 800x600 ]]; then
    question() { xdotool search --onlyvisible --name '^Tolvamo$' 2>/dev/null | head -n1; }
    wait_for '[[ -n $(question) ]]' || fail "no question about the screen's size"
    read -r width height < <(xwininfo -id "$(question)" | awk '/Width:/ { w = $NF } /Height:/ { h = $NF } END { print w, h }')
    click_in "$(question)" $((width / 2 - 53)) $((height - 32))
fi

# The menu, and the character over it at 451, 2 from its corner.
wait_for '[[ -n $(program_window 800 600) ]]' || fail "the main menu never came up"
menu=$(program_window 800 600)
read -r menu_x menu_y < <(window_place "$menu")
[[ "$menu_x $menu_y" == "$(((screen_width - 800) / 2)) $(((screen_height - 600) / 2))" ]] \
    || fail "the menu stands at $menu_x,$menu_y, not centred on the $size screen"
wait_for '[[ -n $(character_window) ]]' || fail "the character's window never came up"
wait_for "stands_at $((menu_x + 451)) $((menu_y + 2))" \
    || fail "the character stands at $(window_place "$(character_window)") instead of 451,2 from the menu's corner"
stays_in_front "over the menu"
click_in "$menu" 40 300
stays_in_front "after a click on the menu's background"

# Exams, then Test: the board in Test mode sends the character to 699, 90.
open_from_exams 342 444 792 592 || fail "the board did not open"
board=$(program_window 792 592)
wait_for "stands_at $((menu_x + 699)) $((menu_y + 90))" \
    || fail "the character stands at $(window_place "$(character_window)") instead of 699,90 over the board"
stays_in_front "over the board"
click_in "$board" 80 70
stays_in_front "after a click on a card"
click_in "$board" 700 300
stays_in_front "after a click on the board's background"

# Closing the board asks first; Yes closes it.
click_in "$board" 766 30
wait_for '[[ -n $(program_window 250 100) ]]' || fail "closing the board asked nothing"
click_in "$(program_window 250 100)" 67 75
wait_for '[[ -z $(program_window 792 592) ]]' || fail "the board did not close"
stays_in_front "over the menu again"

# Exams, then Typing: the character goes to 597, 193.
open_from_exams 349 484 610 419 || fail "Typing did not open"
typing=$(program_window 610 419)
wait_for "stands_at $((menu_x + 597)) $((menu_y + 193))" \
    || fail "the character stands at $(window_place "$(character_window)") instead of 597,193 over Typing"
stays_in_front "over Typing"
click_in "$typing" 317 393
stays_in_front "after a click on Start"
click_in "$typing" 40 150
stays_in_front "after a click on Typing's background"
echo "PASS ($manager, $size)"
