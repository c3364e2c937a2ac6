#!/usr/bin/env bash
# Runs a command under a PipeWire sound server of its own, as desktops of today
# play sound: pipewire, its session manager wireplumber and its PulseAudio
# server pipewire-pulse, on a private D-Bus session, with a private runtime
# folder and one null sink "rec" as the default output (its monitor
# "rec.monitor" can be recorded). Everything is stopped afterwards, also when
# the command fails. Works as root and as a user, without a display.
#   with-pipewire.sh COMMAND [ARGUMENTS...]
set -euo pipefail

for tool in pipewire wireplumber pipewire-pulse dbus-run-session pactl parec; do
    command -v "$tool" >/dev/null || { echo "with-pipewire: $tool is not installed" >&2; exit 1; }
done

if [[ ${1:-} != --inside ]]; then
    runtime="$(mktemp -d "${TMPDIR:-/tmp}/tolvamo-pipewire.XXXXXX")"
    chmod 700 "$runtime"
    trap 'rm -rf "$runtime"' EXIT
    # Everything the servers and their clients read or write stays in the
    # runtime folder: no state in the real home, no autospawn of PulseAudio.
    export XDG_RUNTIME_DIR="$runtime" XDG_STATE_HOME="$runtime/state" XDG_CONFIG_HOME="$runtime/config"
    export PULSE_SERVER="unix:$runtime/pulse/native"
    printf 'autospawn = no\n' >"$runtime/client.conf"
    export PULSE_CLIENTCONFIG="$runtime/client.conf"
    dbus-run-session -- "${BASH_SOURCE[0]}" --inside "$@"
    exit
fi
shift
runtime="$XDG_RUNTIME_DIR"

pids=()
stop() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
}
trap stop EXIT

HOME="$runtime" pipewire >"$runtime/pipewire.log" 2>&1 &
pids+=($!)
HOME="$runtime" wireplumber >"$runtime/wireplumber.log" 2>&1 &
pids+=($!)
HOME="$runtime" pipewire-pulse >"$runtime/pipewire-pulse.log" 2>&1 &
pids+=($!)

for _ in $(seq 100); do
    pactl info >/dev/null 2>&1 && break
    sleep 0.1
done
if ! pactl info >/dev/null 2>&1; then
    echo "with-pipewire: the servers did not start" >&2
    tail -n 20 "$runtime"/*.log >&2 || true
    exit 1
fi
pactl load-module module-null-sink sink_name=rec >/dev/null
# The session manager takes the new sink in a moment; until then it is not
# the default that new streams are linked to.
for _ in $(seq 100); do
    pactl set-default-sink rec 2>/dev/null && [[ $(pactl get-default-sink 2>/dev/null) == rec ]] && break
    sleep 0.1
done
if [[ $(pactl get-default-sink 2>/dev/null) != rec ]]; then
    echo "with-pipewire: the null sink did not become the default output" >&2
    tail -n 20 "$runtime"/*.log >&2 || true
    exit 1
fi

# Bounded, so that the servers are stopped here before a test runner's own
# time limit would kill this script.
timeout --kill-after=5 "${TOLVAMO_PULSE_TIME_LIMIT:-100}" "$@"
