#!/usr/bin/env bash
# How soon each speech and cue is heard: runs the recorded-sound test (10
# words through the character's voice, every cue 5 times, recorded from a
# PulseAudio null sink of its own) and sums up its delays from request to
# sound, per kind: count, median and latest in milliseconds. "Silent" is the
# time until the train sound has stopped.
#
# usage: bench/soundonsets.sh [-n runs] <build folder>
set -euo pipefail

runs=1
while getopts "n:" option; do
    case $option in
    n) runs=$OPTARG ;;
    *) echo "usage: $0 [-n runs] <build folder>" >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
build=${1:-}
exe=$build/tests/core_recorded_sound
if [[ -z $build || ! -x $exe ]]; then
    echo "usage: $0 [-n runs] <build folder>   (no tests/core_recorded_sound there)" >&2
    exit 2
fi
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for ((run = 1; run <= runs; run++)); do
    QT_QPA_PLATFORM=offscreen "$here/tests/support/with-pulseaudio.sh" "$exe" >"$scratch/run$run.txt" 2>&1 || true
done
# Lines "QINFO  : ...() <what> <delay> ms" become "<kind> <delay or lost>".
cat "$scratch"/run*.txt | awk '
    /QINFO/ && / ms$/ && !/latest start/ {
        sub(/.*\(\) /, "")
        kind = ($1 == "speak") ? "speech" : $1
        print kind, ($0 ~ /not heard/) ? "lost" : $(NF - 1)
    }' >"$scratch/delays"
printf '%-8s %6s %6s %10s %10s\n' sound heard lost "median ms" "latest ms"
for kind in speech Click Right Wrong Train Silent; do
    lost=$(awk -v k="$kind" '$1 == k && $2 == "lost"' "$scratch/delays" | wc -l)
    awk -v k="$kind" '$1 == k && $2 != "lost" { print $2 }' "$scratch/delays" | sort -n |
        awk -v k="$kind" -v lost="$lost" '
            { d[NR] = $1 }
            END {
                median = NR ? (NR % 2 ? d[(NR + 1) / 2] : (d[NR / 2] + d[NR / 2 + 1]) / 2) : "-"
                printf "%-8s %6d %6d %10s %10s\n", k, NR, lost, median, NR ? d[NR] : "-"
            }'
done
