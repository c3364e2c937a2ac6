#!/usr/bin/env bash
# The program's share of one CPU while a train runs, beside the same program
# idling at the main menu: the program starts on the X display $DISPLAY
# (800x600) with a settings folder of its own (English and French, theme 1,
# the slowest speed), idles at the menu for the given seconds, then opens
# Exams, Game with xdotool and plays for as long. The share is the process's
# user and system time over the wall time of each span, from /proc; with -x
# the X server's process id, the server's share is shown beside it.
#
# usage: bench/train_cpu.sh [-s seconds] [-x server pid] <build folder>
set -euo pipefail

seconds=30
server=
while getopts "s:x:" option; do
    case $option in
    s) seconds=$OPTARG ;;
    x) server=$OPTARG ;;
    *) echo "usage: $0 [-s seconds] [-x server pid] <build folder>" >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
build=${1:-}
if [[ -z $build || ! -x $build/tolvamo ]]; then
    echo "usage: $0 [-s seconds] <build folder>   (no tolvamo there)" >&2
    exit 2
fi
if [[ -z ${DISPLAY:-} ]] || ! command -v xdotool >/dev/null; then
    echo "$0: needs DISPLAY set and xdotool" >&2
    exit 2
fi

home=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$home"' EXIT
mkdir -p "$home/Dasvil Software"
printf '[Tolvamo]\nPrimary%%20Language=EN\nSecondary%%20Language=FR\nLast_Theme=1\nParSpeed=0\n' \
    >"$home/Dasvil Software/Tolvamo.ini"

XDG_CONFIG_HOME=$home "$build/tolvamo" >/dev/null 2>&1 &
pid=$!
ticks_per_second=$(getconf CLK_TCK)

# User plus system time of a process so far, in clock ticks.
cpu_ticks() {
    awk '{ print $14 + $15 }' "/proc/$1/stat"
}

# The share of one CPU of t ticks in us microseconds.
percent() {
    awk -v t="$1" -v hz="$ticks_per_second" -v us="$2" \
        'BEGIN { printf "%.1f %% of one CPU (%.2f s CPU in %.1f s)", 100 * t / hz / (us / 1e6), t / hz, us / 1e6 }'
}

# Prints the share of the program (and of the X server) over the next $seconds.
share() {
    local before after server_before=0 server_after=0 start end
    before=$(cpu_ticks "$pid")
    [[ -n $server ]] && server_before=$(cpu_ticks "$server")
    start=${EPOCHREALTIME/[.,]/}
    sleep "$seconds"
    after=$(cpu_ticks "$pid")
    [[ -n $server ]] && server_after=$(cpu_ticks "$server")
    end=${EPOCHREALTIME/[.,]/}
    percent $((after - before)) $((end - start))
    [[ -n $server ]] && echo -n ";  X server: $(percent $((server_after - server_before)) $((end - start)))"
    echo
}

# The menu greets and settles first.
sleep 8
if ! kill -0 "$pid" 2>/dev/null; then
    echo "$0: the program ended before the measurement (is the display $DISPLAY up?)" >&2
    exit 1
fi
echo -n "menu, idle:      "
share
# Exams opens its three small items on hover; the third is Game.
xdotool mousemove 286 394 sleep 0.5 mousemove 300 420 sleep 0.3 mousemove 361 524 sleep 0.5 click 1
sleep 1
echo -n "game, train runs: "
share
