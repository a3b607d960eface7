# Shared by the scripts in this folder: re-runs the calling script inside a
# fresh virtual X server, starts the game, finds its window and waits for
# what a step needs (a console line, a picture, the pointer) instead of
# sleeping, so that the scripts hold on a loaded machine.
# Scripts are called with: path of the zenthar executable, artifacts folder.

set -u

# Re-executes "$0" under xvfb-run unless it already runs there.
run_in_xvfb() {
    if [ "${ZENTHAR_IN_XVFB:-}" != 1 ]; then
        mkdir -p "$2"
        ZENTHAR_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
    fi
}

fail() {
    echo "FAIL: $*"
    if [ -n "${game_pid:-}" ]; then
        kill -CONT "$game_pid" 2>/dev/null
        kill "$game_pid" 2>/dev/null
    fi
    exit 1
}

# within SECONDS COMMAND...: true as soon as COMMAND succeeds (tried every
# $poll seconds, 0.05 by default), false when it has not succeeded within
# SECONDS.
within() {
    local limit=$((${EPOCHREALTIME/./} + $1 * 1000000))
    shift
    until "$@"; do
        ((${EPOCHREALTIME/./} < limit)) || return 1
        sleep "${poll:-0.05}"
    done
}

game_alive() { kill -0 "$game_pid" 2>/dev/null; }
game_gone() { ! game_alive; }

# shot NAME: the game window's picture as $artifacts/NAME.png.
shot() { import -window "$window_id" "$artifacts/$1.png" 2>/dev/null; }

# pixels_differ A B: how many pixels of two shots differ.
pixels_differ() {
    local d
    d=$(compare -metric AE "$artifacts/$1.png" "$artifacts/$2.png" null: 2>&1)
    echo "${d%%.*}"
}

# shows NAME differs REF [PIXELS] | shows NAME same REF: takes the shot NAME
# and tests it against the shot REF (differs: in more than PIXELS pixels,
# 2000 by default; same: in none).
shows() {
    shot "$1" || return 1
    local d
    d=$(pixels_differ "$1" "$3")
    [[ "$d" =~ ^[0-9]+$ ]] || return 1
    if [ "$2" = same ]; then
        [ "$d" -eq 0 ]
    else
        [ "$d" -gt "${4:-2000}" ]
    fi
}

# A picture with more than one colour: the game has drawn a frame.
drawn() {
    local name
    name="$(basename "$0" .sh)-first-frame"
    shot "$name" || return 1
    [ "$(identify -format %k "$artifacts/$name.png" 2>/dev/null)" -gt 1 ] 2>/dev/null
}

# start_game EXE STDOUT STDERR [READY_LINE]: starts the game, sets game_pid
# and window_id, and waits for READY_LINE ("OnCreate complete") on the
# console and a first frame in the window.
start_game() {
    "$1" >"$2" 2>"$3" &
    game_pid=$!
    window_id=$(timeout 20 xdotool search --sync --name '^Zenthar$' 2>/dev/null | head -n 1)
    [ -n "$window_id" ] || fail "no window named Zenthar within 20 s"
    within 30 grep -qx "${4:-OnCreate complete}" "$2" || fail "no start-up: $(cat "$3")"
    within 20 drawn || fail "nothing drawn in the window"
}

pointer_at() { [ "$(xdotool getmouselocation | cut -d' ' -f1-2)" = "x:$1 y:$2" ]; }

# move_pointer X Y: moves the pointer (screen coordinates) and waits until it
# is there; no --sync, which hangs when the pointer is there already.
move_pointer() {
    xdotool mousemove "$1" "$2"
    within 10 pointer_at "$1" "$2" || fail "the pointer did not reach $1,$2"
}

# click_until X Y COMMAND...: clicks at (X, Y) until COMMAND holds. A click
# that lands in the menu's wait after the previous one is not acted on, so it
# is given again.
click_until() {
    local x=$1 y=$2
    shift 2
    move_pointer "$x" "$y"
    for _ in $(seq 15); do
        xdotool click 1
        within 2 "$@" && return 0
        game_alive || fail "the game ended"
    done
    fail "clicking at $x,$y did not lead to: $*"
}

# wait_for_exit SECONDS: sets game_status, fails when the game keeps running.
wait_for_exit() {
    within "$1" game_gone || fail "the game did not exit within $1 s"
    wait "$game_pid"
    game_status=$?
}
