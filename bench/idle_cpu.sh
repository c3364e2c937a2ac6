#!/usr/bin/env bash
# CPU the program spends idling at the main menu with its character shown:
# the real program on a virtual X screen (openbox by default), left alone
# until the greeting is over, then the CPU time of its threads over a quiet
# stretch, read from /proc. Prints milliseconds of CPU and the share of one core.
#
# usage: bench/idle_cpu.sh [-w openbox|fluxbox|none] [-s seconds] <build folder>
set -euo pipefail

manager=openbox
seconds=10
while getopts "w:s:" option; do
    case $option in
    w) manager=$OPTARG ;;
    s) seconds=$OPTARG ;;
    *) echo "usage: $0 [-w openbox|fluxbox|none] [-s seconds] <build folder>" >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
build=${1:-}
[[ -n $build ]] || { echo "usage: $0 [-w openbox|fluxbox|none] [-s seconds] <build folder>" >&2; exit 2; }

fail() {
    echo "$0: $*" >&2
    exit 1
}

unset DISPLAY
source "$(dirname "${BASH_SOURCE[0]}")/../tests/desktop/virtualdesktop.sh"
desktop_start "$manager"
desktop_run_program "$build/tolvamo"

# CPU time of all the program's threads, in nanoseconds (finer than the
# clock ticks of /proc/PID/stat, which count in steps of 10 ms).
cpu_ns() {
    cat /proc/"$program_pid"/task/*/schedstat 2>/dev/null | awk '{ sum += $1 } END { printf "%d\n", sum }'
}

# The greeting (show, bow, "Hello") is over well within this.
sleep 8
kill -0 "$program_pid" 2>/dev/null || fail "the program ended: $(cat "$scratch/program.log")"
xdotool search --onlyvisible --name '^Merlin$' >/dev/null || fail "the character is not shown"
before=$(cpu_ns)
sleep "$seconds"
after=$(cpu_ns)
xdotool search --onlyvisible --name '^Merlin$' >/dev/null || fail "the character went away"
awk -v ns=$((after - before)) -v s="$seconds" -v wm="$manager" 'BEGIN {
    ms = ns / 1e6
    printf "idle menu with the character (%s): %d ms of CPU in %d s, %.2f %% of a core\n", wm, ms, s, ms / (s * 10)
}'
