#!/usr/bin/env bash
# The real program at 100 % on a virtual X screen of 800 x 600 and at 200 %
# (QT_SCALE_FACTOR=2) on one of 1600 x 1200, which is 800 x 600 of the
# program's pixels: no resolution question. At 200 % the menu must fill
# 1600 x 1200 pixels and
# its sign post must be drawn from the art made for twice the density: the
# top edge of its first plank, read down one column of screen pixels, must
# change colour in as sharp a step as it does at 100 % (the plain art scaled
# up would spread the step over twice the pixels, at half its height).
# With TOLVAMO_SHOTS set to a folder, both menus are kept there.
#
# usage: tests/desktop/check_scale_200.sh <build folder>
set -euo pipefail

build=${1:?usage: $0 <build folder>}
program=$build/tolvamo
# The first plank of the sign post lies at 138,138 in the menu; its top rim
# crosses this column of the menu between these rows.
column=338
rows=(132 146)

fail() {
    echo "FAIL (200 %): $*" >&2
    exit 1
}

for tool in Xvfb xdotool xwininfo import convert; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup.sh installs it)"
done
[[ -x $program ]] || fail "no program at $program"

scratch=$(mktemp -d)
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$scratch"
}
trap cleanup EXIT

# A virtual screen of the given size; the server names a free display number itself.
start_screen() {
    local size=$1 numbers=$scratch/display-$1
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$numbers" >"$scratch/xvfb-$size.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 300); do
        [[ -s $numbers ]] && break
        sleep 0.1
    done
    [[ -s $numbers ]] || fail "Xvfb did not start: $(cat "$scratch/xvfb-$size.log")"
    export DISPLAY=:$(head -n1 "$numbers")
}

mkdir -p "$scratch/home/.config/Dasvil Software" "$scratch/run"
chmod 700 "$scratch/run"
printf '[Tolvamo]\nPrimary Language=EN\nSecondary Language=RU\n' \
    >"$scratch/home/.config/Dasvil Software/Tolvamo.ini"
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home/.config XDG_RUNTIME_DIR=$scratch/run
export QT_QPA_PLATFORM=xcb

menu_window() {
    local id
    for id in $(xdotool search --onlyvisible --name '^Tolvamo$' 2>/dev/null); do
        xwininfo -id "$id" 2>/dev/null | grep -q "Width: $1\$" && { echo "$id"; return; }
    done
}

# The largest colour step between neighbouring pixels down the column, at
# the given scale, of the menu whose window is given (sum of the channels).
sharpest_step() {
    local scale=$1 window=$2 x y
    read -r x y < <(xwininfo -id "$window" |
        awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x, y }')
    local shot=$scratch/menu-$scale.png
    import -window root "$shot"
    [[ -n ${TOLVAMO_SHOTS:-} ]] && cp "$shot" "$TOLVAMO_SHOTS/scale-$scale-menu.png"
    convert "$shot" -crop "1x$(((rows[1] - rows[0]) * scale))+$((x + column * scale))+$((y + rows[0] * scale))" \
        +repage -depth 8 txt:- |
        awk -F'[(),]' 'NR > 1 { r = $3; g = $4; b = $5
            if (NR > 2) { d = (r > pr ? r - pr : pr - r) + (g > pg ? g - pg : pg - g) + (b > pb ? b - pb : pb - b)
                          if (d > best) best = d }
            pr = r; pg = g; pb = b } END { print best + 0 }'
}

run_menu() {
    local scale=$1 width=$((800 * $1))
    QT_SCALE_FACTOR=$scale "$program" >"$scratch/program-$scale.log" 2>&1 &
    local pid=$!
    pids+=("$pid")
    for _ in $(seq 600); do
        [[ -n $(menu_window "$width") ]] && break
        kill -0 "$pid" 2>/dev/null || fail "the program at $scale ended: $(cat "$scratch/program-$scale.log")"
        sleep 0.1
    done
    local window
    window=$(menu_window "$width")
    [[ -n $window ]] || fail "no menu of $width pixels at scale $scale"
    xwininfo -id "$window" | grep -q "Height: $((600 * scale))\$" || fail "the menu at $scale is not $((600 * scale)) high"
    # The sign post is painted once the character has come (after the first
    # paint); on a busy machine that may take a while, so look until the rim
    # shows or a minute has passed.
    local step=0
    for _ in $(seq 120); do
        if xdotool search --onlyvisible --name '^Merlin$' >/dev/null 2>&1; then
            step=$(sharpest_step "$scale" "$window")
            ((step >= 150)) && break
        fi
        sleep 0.5
    done
    echo "$step"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

start_screen 800x600
plain=$(run_menu 1)
start_screen 1600x1200
dense=$(run_menu 2)
echo "sharpest step down the sign post's rim: $plain at 100 %, $dense at 200 %"
((plain >= 150)) || fail "no rim found at 100 % (step $plain)"
((dense * 100 >= plain * 85)) || fail "the sign post is blurred at 200 % (step $dense against $plain)"
echo "PASS (200 %)"
