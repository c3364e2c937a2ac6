# A virtual X screen (800 x 600 unless another size is given) for the real
# program, with a window manager or without one, and a fresh user with English
# to learn from Russian (so the menu comes up at once). Sourced by the desktop
# checks and benchmarks; the caller defines fail(). Everything started here
# ends, and its scratch folder goes, when the calling script exits.
#
#   desktop_start <openbox|fluxbox|xfwm4|none> [WIDTHxHEIGHT]
#                                         sets DISPLAY and $scratch
#   desktop_run_program <program>         starts it, sets $program_pid

desktop_pids=()
# Processes that end by themselves once the X server has gone (a session bus
# with what it started ends only with its first program).
desktop_followers=()
scratch=$(mktemp -d)

desktop_cleanup() {
    local pid
    for pid in "${desktop_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${desktop_pids[@]}" "${desktop_followers[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$scratch"
}
trap desktop_cleanup EXIT

# The window manager's check window, once it names itself there (a window
# left named by one that has ended does not count).
desktop_manager_ready() {
    local check
    check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | awk '/window id/ { print $NF }')
    [[ -n $check ]] && xprop -id "$check" _NET_WM_NAME 2>/dev/null | grep -q '= "'
}

desktop_start() {
    local manager=$1 size=${2:-800x600} tool number server
    local needed=(Xvfb xdotool xwininfo xprop import convert)
    [[ $manager != none ]] && needed+=("$manager")
    # xfwm4 reads its settings over a session bus of its own.
    [[ $manager == xfwm4 ]] && needed+=(dbus-run-session)
    for tool in "${needed[@]}"; do
        command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup.sh installs it)"
    done

    # A display number nobody uses: its lock file is absent and the server
    # starts. Tried in a random order, so that a check does not take the number
    # the check before has just left. The server must not reset when its last
    # client leaves: without a window manager the readiness probe is its only
    # client, and the program's connection came during the reset and was refused.
    for number in $(shuf -i 500-599); do
        [[ -e /tmp/.X$number-lock || -e /tmp/.X11-unix/X$number ]] && continue
        Xvfb ":$number" -screen 0 "${size}x24" -nolisten tcp -noreset >"$scratch/xvfb.log" 2>&1 &
        server=$!
        # A loaded machine (the suite runs tests side by side) may take a while;
        # the server is ready once it answers, not when its socket appears. It
        # must be this one: another check may have started one on the same
        # number at the same moment, and the server that holds the display's
        # lock file has its process number in it.
        ours() {
            kill -0 "$server" 2>/dev/null && [[ $(tr -d ' \n' 2>/dev/null <"/tmp/.X$number-lock") == "$server" ]]
        }
        for _ in $(seq 600); do
            kill -0 "$server" 2>/dev/null || break
            ours && DISPLAY=:$number xprop -root >/dev/null 2>&1 && break
            sleep 0.1
        done
        if ours && DISPLAY=:$number xprop -root >/dev/null 2>&1; then
            desktop_pids+=("$server")
            export DISPLAY=:$number
            break
        fi
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    done
    [[ -n ${DISPLAY:-} ]] || fail "no free X display between :500 and :599"

    if [[ $manager != none ]]; then
        # The window manager reads its settings from a home of its own here.
        local start=("$manager")
        [[ $manager == xfwm4 ]] && start=(dbus-run-session -- xfwm4)
        HOME=$scratch NO_AT_BRIDGE=1 "${start[@]}" >"$scratch/$manager.log" 2>&1 &
        if [[ $manager == xfwm4 ]]; then
            desktop_followers+=($!)
        else
            desktop_pids+=($!)
        fi
        # It is ready when it names its check window on the root window; a
        # loaded machine may take a while.
        for _ in $(seq 600); do
            desktop_manager_ready && break
            sleep 0.1
        done
        desktop_manager_ready || fail "$manager did not start: $(cat "$scratch/$manager.log")"
    fi
}

desktop_run_program() {
    local program=$1
    [[ -x $program ]] || fail "no program at $program"
    export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home/.config XDG_RUNTIME_DIR=$scratch/run
    mkdir -p "$XDG_CONFIG_HOME/Dasvil Software" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    printf '[Tolvamo]\nPrimary Language=EN\nSecondary Language=RU\n' \
        >"$XDG_CONFIG_HOME/Dasvil Software/Tolvamo.ini"
    QT_QPA_PLATFORM=xcb "$program" >"$scratch/program.log" 2>&1 &
    program_pid=$!
    desktop_pids+=("$program_pid")
}
