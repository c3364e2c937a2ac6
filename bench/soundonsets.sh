#!/usr/bin/env bash
# How soon each speech and cue is heard: runs the recorded-sound test (10
# words through the character's voice, every cue and the typing beep 5 times,
# a click after a quiet while, then the Game opened and paused and resumed 8
# times, all recorded from a null sink of its own sound server) and sums up
# its delays from request to sound, per kind: count, median and latest in
# milliseconds, and whether the latest is within 150 ms. "Silent" is the time
# until the train sound has stopped; "Open" is the train's loop at the Game's
# opening, from its request (the window's making before it is printed below), "Resume"
# the loop after a resume; breaks in the loop while it plays are counted. Each run is made twice: on the machine as it is,
# and with both cores kept busy (stress-ng --cpu N, or as many shell loops
# where stress-ng is missing).
#
# usage: bench/soundonsets.sh [-n runs] [-s pulseaudio|pipewire] [-l quiet|busy|both] <build folder>
set -euo pipefail

runs=1
server=pulseaudio
loads=both
usage() {
    echo "usage: $0 [-n runs] [-s pulseaudio|pipewire] [-l quiet|busy|both] <build folder>" >&2
    exit 2
}
while getopts "n:s:l:" option; do
    case $option in
    n) runs=$OPTARG ;;
    s) server=$OPTARG ;;
    l) loads=$OPTARG ;;
    *) usage ;;
    esac
done
shift $((OPTIND - 1))
build=${1:-}
exe=$build/tests/core_recorded_sound
[[ -n $build && -x $exe ]] || { echo "$0: no tests/core_recorded_sound in '${build}'" >&2; usage; }
[[ $server == pulseaudio || $server == pipewire ]] || usage
case $loads in
quiet) conditions=(quiet) ;;
busy) conditions=(busy) ;;
both) conditions=(quiet busy) ;;
*) usage ;;
esac
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bound=150

scratch=$(mktemp -d)
load_pids=()
stop_load() {
    local pid
    for pid in "${load_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    load_pids=()
}
trap 'stop_load; rm -rf "$scratch"' EXIT

cores=$(nproc)
start_load() {
    if command -v stress-ng >/dev/null; then
        load_name="stress-ng --cpu $cores"
        stress-ng --cpu "$cores" --quiet &
        load_pids+=($!)
    else
        load_name="$cores busy shell loops"
        for ((i = 0; i < cores; i++)); do
            bash -c 'while :; do :; done' &
            load_pids+=($!)
        done
    fi
    sleep 1
}

summarise() {
    local results=$1
    # Lines "QINFO  : ...() <what> <delay> ms" become "<kind> <delay or lost>".
    awk '
        /QINFO/ && / ms$/ && !/latest start/ {
            sub(/.*\(\) /, "")
            kind = ($1 == "speak") ? "speech" : $1
            print kind, ($0 ~ /not heard/) ? "lost" : $(NF - 1)
        }' "$results" >"$scratch/delays"
    printf '%-12s %6s %6s %10s %10s %8s\n' sound heard lost "median ms" "latest ms" "<=${bound}"
    for kind in speech Click Right Wrong Beep Train Silent After-quiet Open Resume; do
        lost=$(awk -v k="$kind" '$1 == k && $2 == "lost"' "$scratch/delays" | wc -l)
        awk -v k="$kind" '$1 == k && $2 != "lost" { print $2 }' "$scratch/delays" | sort -n |
            awk -v k="$kind" -v lost="$lost" -v bound="$bound" '
                { d[NR] = $1 }
                END {
                    if (NR + lost == 0) exit
                    median = NR ? (NR % 2 ? d[(NR + 1) / 2] : (d[NR / 2] + d[NR / 2 + 1]) / 2) : "-"
                    within = (NR && !lost && d[NR] <= bound) ? "yes" : "NO"
                    printf "%-12s %6d %6d %10s %10s %8s\n", k, NR, lost, median, NR ? d[NR] : "-", within
                }'
    done
    # How much of "Open" is the Game window's own making, before it asks for its loop.
    awk '/the Game asked for its train/ { for (i = 1; i <= NF; i++) if ($i == "train") print $(i + 1) }' "$results" |
        sort -n | awk '{ d[NR] = $1 } END { if (NR) printf "(the Game asked for its loop %s to %s ms after it began to open)\n", d[1], d[NR] }'
    # Breaks in the train's loop: moments the output ran dry.
    awk '/broke off for/ { for (i = 1; i <= NF; i++) if ($i == "for") print $(i + 1) }' "$results" | sort -n |
        awk '{ d[NR] = $1 } END { printf "(the train'"'"'s loop broke off %d times%s)\n", NR, NR ? ", longest " d[NR] " ms" : "" }'
    grep -E "^(FAIL|Totals)" "$results" | sed 's/^/  /' || true
}

wrapper=$here/tests/support/with-$server.sh
for condition in "${conditions[@]}"; do
    results=$scratch/$condition.txt
    : >"$results"
    load_name=none
    [[ $condition == busy ]] && start_load
    for ((run = 1; run <= runs; run++)); do
        QT_QPA_PLATFORM=offscreen "$wrapper" "$exe" >>"$results" 2>&1 || true
    done
    loadavg=$(cut -d' ' -f1-3 /proc/loadavg)
    stop_load
    echo "== $server, $condition (extra load: $load_name; load average after: $loadavg), $runs run(s)"
    summarise "$results"
    echo
done
