#!/usr/bin/env bash
# Runs a command under a PulseAudio server of its own: a private runtime
# folder, one null sink "rec" as the default output (its monitor "rec.monitor"
# can be recorded), no other module. The server is stopped afterwards, also
# when the command fails. Works as root and as a user, without a display.
#   with-pulseaudio.sh COMMAND [ARGUMENTS...]
set -euo pipefail

for tool in pulseaudio pactl parec; do
    command -v "$tool" >/dev/null || { echo "with-pulseaudio: $tool is not installed" >&2; exit 1; }
done

runtime="$(mktemp -d "${TMPDIR:-/tmp}/tolvamo-pulse.XXXXXX")"
stop() {
    local pid
    if pid="$(cat "$runtime/pid" 2>/dev/null)"; then
        kill "$pid" 2>/dev/null || true
        for _ in $(seq 50); do
            [ -e "/proc/$pid" ] || break
            sleep 0.1
        done
    fi
    rm -rf "$runtime"
}
trap stop EXIT

# Everything the server and its clients read or write stays in the runtime
# folder: no cookie in the real home, no autospawn of a second server.
export PULSE_RUNTIME_PATH="$runtime"
export PULSE_STATE_PATH="$runtime"
export PULSE_SERVER="unix:$runtime/native"
printf 'autospawn = no\n' >"$runtime/client.conf"
export PULSE_CLIENTCONFIG="$runtime/client.conf"

# -n: none of the system's default modules (no real cards, no dbus); as root
# the server only warns that it is meant for users. Should this script be
# killed before it can stop the server, the server ends by itself once it
# has had no client for 20 s.
HOME="$runtime" pulseaudio -n --daemonize=yes --use-pid-file=yes --exit-idle-time=20 \
    --system=false --log-target="file:$runtime/log" \
    -L "module-native-protocol-unix auth-anonymous=1 socket=$runtime/native" \
    -L "module-null-sink sink_name=rec"

for _ in $(seq 50); do
    pactl info >/dev/null 2>&1 && break
    sleep 0.1
done
if ! pactl info >/dev/null 2>&1; then
    echo "with-pulseaudio: the server did not start" >&2
    cat "$runtime/log" >&2 || true
    exit 1
fi
pactl set-default-sink rec

# Bounded, so that the server is stopped here before a test runner's own
# time limit would kill this script.
timeout --kill-after=5 "${TOLVAMO_PULSE_TIME_LIMIT:-100}" "$@"
