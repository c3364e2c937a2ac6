#!/usr/bin/env bash
# Soak: the real program on a virtual X display, a pointer going round the
# sections (Practice, Test, and Typing and the Game where the menu opens
# them) for a given time, with the program's resident memory sampled every
# minute. Prints one line per minute and the growth after the first minute.
# Not part of the suite: it runs for half an hour by default.
#
# usage: bench/soak.sh [-m minutes] [-d display] <build folder>
set -euo pipefail

minutes=30
display=:119
while getopts "m:d:" option; do
    case $option in
    m) minutes=$OPTARG ;;
    d) display=$OPTARG ;;
    *) echo "usage: $0 [-m minutes] [-d display] <build folder>" >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
build=$(cd "${1:-}" 2>/dev/null && pwd) || true
if [[ -z $build || ! -x $build/tolvamo ]]; then
    echo "usage: $0 [-m minutes] [-d display] <build folder>   (no tolvamo there)" >&2
    exit 2
fi
for tool in Xvfb xdotool xwininfo; do
    command -v $tool >/dev/null || { echo "$0: needs $tool" >&2; exit 2; }
done

scratch=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$scratch"
}
trap cleanup EXIT

export DISPLAY=$display
Xvfb "$display" -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
sleep 2

# A user who has chosen languages and a theme: the menu opens straight away.
export XDG_CONFIG_HOME=$scratch/config XDG_RUNTIME_DIR=$scratch
mkdir -p "$XDG_CONFIG_HOME/Dasvil Software"
printf '[Tolvamo]\nPrimary%%20Language=EN\nSecondary%%20Language=DE\nLast_Theme=1\n' \
    >"$XDG_CONFIG_HOME/Dasvil Software/Tolvamo.ini"
export PULSE_RUNTIME_PATH=$scratch/pulse

"$build/tolvamo" >"$scratch/out" 2>&1 &
program=$!
pids+=($program)

# The program's window of the given size, found by its process.
window_of_size() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$program" 2>/dev/null); do
        if xwininfo -id "$id" | grep -q "Width: $1" && xwininfo -id "$id" | grep -q "Height: $2"; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

# Clicks at x, y inside the window of the given size; nothing when it is not open.
click_in() {
    local width=$1 height=$2 x=$3 y=$4 id origin_x origin_y
    id=$(window_of_size "$width" "$height") || return 0
    origin_x=$(xwininfo -id "$id" | awk '/Absolute upper-left X/ {print $4}')
    origin_y=$(xwininfo -id "$id" | awk '/Absolute upper-left Y/ {print $4}')
    xdotool mousemove $((origin_x + x)) $((origin_y + y))
    sleep 0.3
    xdotool click 1
    sleep 0.7
}

# Closes the section through its close button and the exit confirmation's
# Yes: the typing drill is a smaller window, the board and the train have
# their close button where the menu has none.
close_section() {
    if window_of_size 610 419 >/dev/null; then
        click_in 610 419 574 30
    else
        click_in 800 600 766 30
    fi
    click_in 250 100 67 75
    sleep 1
}

# One round: Practice with a few cards turned, then Test, Typing and the Game.
round() {
    click_in 800 600 284 279 # Practice
    sleep 2
    for card in "90 150" "250 150" "410 150" "90 330"; do
        click_in 800 600 $card
    done
    close_section
    for small in "342 444" "349 484" "361 524"; do # Test, Typing, Game
        click_in 800 600 286 394 # Exams shows the three below it
        click_in 800 600 $small
        sleep 3
        close_section
    done
}

rss_kb() {
    awk '/VmRSS/ {print $2}' "/proc/$program/status"
}

for _ in $(seq 30); do
    window_of_size 800 600 >/dev/null && break
    sleep 1
done
window_of_size 800 600 >/dev/null || { echo "$0: the menu did not open" >&2; cat "$scratch/out" >&2; exit 1; }

echo "minute rss_kb"
start=$SECONDS
first=""
for minute in $(seq 0 "$minutes"); do
    if ! kill -0 "$program" 2>/dev/null; then
        status=0
        wait "$program" || status=$?
        echo "$0: the program ended at minute $minute with status $status" >&2
        cat "$scratch/out" >&2
        exit 1
    fi
    rss=$(rss_kb)
    echo "$minute $rss"
    if ((minute == 1)); then
        first=$rss
    fi
    ((minute == minutes)) && break
    while ((SECONDS - start < (minute + 1) * 60)); do
        round
    done
done
if [[ -n $first ]]; then
    echo "growth after the first minute: $((rss - first)) kB"
fi
