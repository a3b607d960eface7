# Shared by the scripts in this folder and by scripts/screenshots and
# scripts/bench-startup: re-runs the calling script inside a fresh virtual X
# server, runs copies of the game that have a data folder of their own,
# starts the game, finds its window and waits for what a step needs (a
# console line, a picture, the pointer) instead of sleeping, so that the
# scripts hold on a loaded machine. Safe under `set -e`.
# Test scripts are called with: path of the zenthar executable, artifacts
# folder, path of the gallery executable; they begin with `begin_test "$@"`.

set -u

# The calling script, found again however the caller changes folder.
script_path=$(realpath -e "$0")

# Re-executes the calling script under xvfb-run unless it already runs there.
run_in_xvfb() {
    if [ "${ZENTHAR_IN_XVFB:-}" != 1 ]; then
        ZENTHAR_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$script_path" "$@"
    fi
}

fail() {
    echo "FAIL: $*"
    exit 1
}

# At exit: ends a game still running (stopped ones too) and removes the
# copies.
finish() {
    if [ -n "${game_pid:-}" ]; then
        kill -CONT "$game_pid" 2>/dev/null
        kill "$game_pid" 2>/dev/null
    fi
    if [ -n "${copies:-}" ]; then rm -rf "$copies"; fi
    return 0
}
trap finish EXIT

# own_copies PROGRAM...: copies the programs into a fresh folder, $copies,
# beside a data folder of their own that holds copies of the packs found
# beside the first program and nothing else. The game reads and writes its
# data in the folder next to its executable, so a copy never sees the
# player's data folder: neither the video mode saved there (Options.txt)
# nor anything a run saves reaches the other side. The folder goes at exit.
own_copies() {
    copies=$(mktemp -d "${TMPDIR:-/tmp}/zenthar-run.XXXXXX") || fail "no temporary folder"
    mkdir "$copies/data" || fail "no data folder in $copies"
    local packs=("$(dirname "$1")"/data/*.vrx)
    [ -f "${packs[0]}" ] || fail "no packs beside $1"
    cp "${packs[@]}" "$copies/data/" || fail "could not copy the packs"
    cp "$@" "$copies/" || fail "could not copy $*"
}

# begin_test ZENTHAR ARTIFACTS [GALLERY]: under Xvfb, sets artifacts, and
# exe and gallery to copies of the programs with fresh data.
begin_test() {
    run_in_xvfb "$@"
    artifacts=$2
    mkdir -p "$artifacts"
    own_copies "$1" ${3:+"$3"}
    exe=$copies/$(basename "$1")
    gallery=${3:+$copies/$(basename "$3")}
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

game_alive() { [ -n "${game_pid:-}" ] && kill -0 "$game_pid" 2>/dev/null; }
game_gone() { ! game_alive; }

# shot NAME: the game window's picture as $artifacts/NAME.png.
shot() { import -window "$window_id" "$artifacts/$1.png" 2>/dev/null; }

# pixels_differ A B: how many pixels of two shots differ; only inside
# $region (WxH+X+Y) when it is set, and only those that differ by more than
# $fuzz (a percentage, 0 by default).
pixels_differ() {
    local crop=${region:+[$region]} d
    d=$(compare -metric AE -fuzz "${fuzz:-0}" "$artifacts/$1.png$crop" "$artifacts/$2.png$crop" null: 2>&1) || true
    echo "${d%%.*}"
}

# shows NAME differs REF [PIXELS] | shows NAME same REF: takes the shot NAME
# and tests it against the shot REF (differs: in more than PIXELS pixels,
# 2000 by default; same: in none), as pixels_differ counts them.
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

# colourful NAME [COLOURS]: takes the shot NAME; true when it has more than
# COLOURS colours (1 by default: the game has drawn a frame).
colourful() {
    shot "$1" || return 1
    local colours
    colours=$(identify -format %k "$artifacts/$1.png" 2>/dev/null) || return 1
    [[ "$colours" =~ ^[0-9]+$ ]] && [ "$colours" -gt "${2:-1}" ]
}

# start_game EXE STDOUT STDERR [READY_LINE]: starts the game, sets game_pid
# and window_id, and waits for READY_LINE ("OnCreate complete") on the
# console and a first frame in the window.
start_game() {
    "$1" >"$2" 2>"$3" &
    game_pid=$!
    window_id=$(timeout 20 xdotool search --sync --name '^Zenthar$' 2>/dev/null | head -n 1) || true
    [ -n "$window_id" ] || fail "no window named Zenthar within 20 s: $(cat "$3")"
    within 30 grep -qx "${4:-OnCreate complete}" "$2" || fail "no start-up: $(cat "$3")"
    within 20 colourful "$(basename "$0" .sh)-first-frame" || fail "nothing drawn in the window"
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

# focus_away, focus_back: the keyboard focus goes to the root window (the
# game loses it and is suspended) and comes back to the game.
focus_away() {
    local root
    root=$(xwininfo -root | awk '/Window id:/ {print $4}')
    xdotool windowfocus --sync "$root" || fail "could not move the focus away"
}
focus_back() { xdotool windowfocus --sync "$window_id" || fail "could not give the focus back"; }

# wait_for_exit SECONDS: sets game_status, fails when the game keeps running.
wait_for_exit() {
    within "$1" game_gone || fail "the game did not exit within $1 s"
    game_status=0
    wait "$game_pid" || game_status=$?
    game_pid=""
}

# quit_game: Escape ends the game at once with status 0. A key down alone:
# the game is gone before a release could arrive.
quit_game() {
    xdotool keydown --window "$window_id" Escape
    wait_for_exit 10
    [ "$game_status" -eq 0 ] || fail "exit status $game_status after Escape"
}
