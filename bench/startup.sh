#!/usr/bin/env bash
# Start-up time: each run is a fresh process of bench_startup, timed from
# before its start to the first paint of the main menu ("menu") or of a bare
# 800x600 window ("bare") going to the screen. Prints min and median of
# each on the offscreen platform and, with -x, also on the X display $DISPLAY
# (its screen must be 800x600, or the menu's resolution question would open).
#
# usage: bench/startup.sh [-n runs] [-x] <build folder>
set -euo pipefail

runs=15
with_x=0
while getopts "n:x" option; do
    case $option in
    n) runs=$OPTARG ;;
    x) with_x=1 ;;
    *) echo "usage: $0 [-n runs] [-x] <build folder>" >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
build=${1:-}
exe=$build/bench/bench_startup
if [[ -z $build || ! -x $exe ]]; then
    echo "usage: $0 [-n runs] [-x] <build folder>   (no bench/bench_startup there)" >&2
    exit 2
fi
if ((with_x)) && [[ -z ${DISPLAY:-} ]]; then
    echo "$0: -x needs DISPLAY set" >&2
    exit 2
fi

# The offscreen screen is 800x800 unless told otherwise; the menu wants 800x600.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
echo '{"screens": [{"name": "bench", "x": 0, "y": 0, "width": 800, "height": 600,
  "logicalDpi": 96, "logicalDpiBase": 96, "dpr": 1}]}' >"$scratch/screen.json"
offscreen="offscreen:configfile=$scratch/screen.json"
# Qt's warning about a missing runtime folder would be the only output.
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$scratch}

# Microseconds from just before one fresh process starts to its first paint,
# which the process prints ("painted <wall clock µs>") before it ends; a run
# that fails, hangs or prints no paint ends the whole measurement, as its time
# would mean nothing. Tearing the process down is not timed.
time_one() {
    local platform=$1 mode=$2 start painted
    start=${EPOCHREALTIME/[.,]/}
    # Qt's notes (an offscreen window cannot be raised, no sound server) are
    # kept aside and shown only when the run fails.
    if ! painted=$(QT_QPA_PLATFORM=$platform timeout 60 "$exe" "$mode" 2>"$scratch/stderr") ||
        [[ ! $painted =~ ^painted\ ([0-9]+)$ ]]; then
        cat "$scratch/stderr" >&2
        echo "$0: bench_startup $mode failed on ${platform%%:*}" >&2
        exit 1
    fi
    echo $((BASH_REMATCH[1] - start))
}

# "min median" in milliseconds of the microsecond figures given.
summary() {
    printf '%s\n' "$@" | sort -n | awk '
        { t[NR] = $1 }
        END {
            median = NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2
            printf "%8.1f %8.1f\n", t[1] / 1000, median / 1000
        }'
}

measure() {
    local name=$1 platform=$2 menu=() bare=() i
    # One unmeasured run each, so both start with the files in the cache.
    time_one "$platform" menu >/dev/null
    time_one "$platform" bare >/dev/null
    # Alternating, so a change in the machine's load meets both alike.
    for ((i = 0; i < runs; i++)); do
        menu+=("$(time_one "$platform" menu)")
        bare+=("$(time_one "$platform" bare)")
    done
    printf '%-10s %-5s %s\n' "$name" menu "$(summary "${menu[@]}")"
    printf '%-10s %-5s %s\n' "$name" bare "$(summary "${bare[@]}")"
}

echo "start-up to first paint, $runs fresh processes each (ms)"
printf '%-10s %-5s %8s %8s\n' platform mode min median
measure offscreen "$offscreen"
if ((with_x)); then
    measure "X $DISPLAY" xcb
fi
