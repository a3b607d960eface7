# Shared by the scripts in this folder and by scripts/screenshots and
# scripts/bench-startup: starts a virtual X server of the script's own, runs
# copies of the game that have a data folder of their own, starts the game,
# finds its window and waits for what a step needs (a console line, a
# picture, the pointer) instead of sleeping, so that the scripts hold on a
# loaded machine. Whatever it starts (the X server, the game, the copies) is
# gone however the script ends: at its end, on SIGINT, SIGTERM or SIGHUP,
# and, for the tests, when whoever started them (ctest) is gone. Safe under
# `set -e`.
# Test scripts are called with: path of the zenthar executable, artifacts
# folder, path of the gallery executable; they begin with `begin_test "$@"`.

set -u

# The calling script, found again however the caller changes folder.
script_path=$(realpath -e "$0")

fail() {
    echo "FAIL: $*"
    exit 1
}

# What this script started and must end: a scratch folder for everything
# temporary, the X server, the game, and any other process in also_end.
scratch=""
xvfb_pid=""
game_pid=""
game_stdout=""
game_stderr=""
also_end=()

process_gone() { ! kill -0 "$1" 2>/dev/null; }

# end_process PID: ends a process of ours and waits for it, by SIGKILL when
# SIGTERM has not done it within 5 s. A stopped process would hold the
# SIGTERM until continued, so it is continued too.
end_process() {
    kill -TERM "$1" 2>/dev/null || return 0
    kill -CONT "$1" 2>/dev/null || true
    game_may_end=1 poll=0.02 within 5 process_gone "$1" || kill -KILL "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

# At exit and on a signal: ends what is left, each part tolerant of things
# already gone. Further signals are ignored meanwhile, so that one clean-up
# runs to its end however many come.
clean_up() {
    local - pid
    set +e
    trap '' INT TERM HUP
    for pid in ${game_pid:-} "${also_end[@]}" ${xvfb_pid:-}; do end_process "$pid"; done
    game_pid="" xvfb_pid="" also_end=()
    if [ -n "$scratch" ]; then rm -rf -- "$scratch"; fi
    scratch=""
    return 0
}
# After the clean-up the script dies of the signal it got, so that its
# caller sees that (a shell stops its loop on a SIGINT).
on_signal() {
    clean_up
    trap - "$1" EXIT
    kill -s "$1" "$$"
    exit 1
}
trap clean_up EXIT
trap 'on_signal INT' INT
trap 'on_signal TERM' TERM
trap 'on_signal HUP' HUP

# watch_parent ARGS...: re-runs the calling script (with its ARGS) so that it
# gets SIGTERM when its parent dies. ctest neither forwards a SIGTERM nor
# ends its running test when it dies, so without this a test would run on,
# orphaned, with its X server and game. A parent that died before the watch
# began ends the script at once.
watch_parent() {
    if [ "${ZENTHAR_WATCHED%:*}" != "$$" ]; then
        ZENTHAR_WATCHED=$$:$PPID exec setpriv --pdeathsig TERM -- "$script_path" "$@"
    fi
    [ "${ZENTHAR_WATCHED#*:}" = "$PPID" ] || fail "the caller ended before the start"
}
ZENTHAR_WATCHED=${ZENTHAR_WATCHED:-}

# make_scratch: $scratch, created once: a fresh folder under $TMPDIR that
# goes at exit. It goes even when the script is killed outright (ctest's
# timeout sends SIGKILL): a keeper waits on a pipe that the script and all
# it starts hold open, and removes the folder when the last of them is gone.
# The keeper drops the caller's `set -e` (its read fails at the pipe's end)
# and ignores the signals a Ctrl+C or a hang-up sends the whole group, which
# would otherwise end it before the script is gone. It lets go of the
# caller's output, so that a pipe reading the script ends with the script.
make_scratch() {
    if [ -z "$scratch" ]; then
        scratch=$(mktemp -d "${TMPDIR:-/tmp}/zenthar-run.XXXXXX") || fail "no temporary folder"
        # shellcheck disable=SC2034 # only held open
        exec {keeper}> >(
            set +e
            trap '' INT TERM HUP
            exec >/dev/null 2>&1
            read -r _
            rm -rf -- "$scratch"
        )
    fi
}

# launch PROGRAM STDOUT STDERR: starts PROGRAM in the background and sets
# game_pid, game_stdout and game_stderr. It dies with this script even when
# the script is killed without a chance to clean up: it would not notice the
# loss of its X server.
launch() {
    setpriv --pdeathsig KILL -- "$1" </dev/null >"$2" 2>"$3" &
    game_pid=$!
    game_stdout=$2 game_stderr=$3
}

# start_xvfb: starts a virtual X server (1024 x 768) on a free display, with
# a cookie of its own, and exports DISPLAY and XAUTHORITY for it. Xvfb tells
# the display once it accepts clients; its output goes to a file, never to
# the caller's pipe. It dies with this script too. -noreset: by default the
# server resets whenever its last client leaves, and a game that connects
# while it does (after an xdotool call, or the last game) fails to open the
# display.
start_xvfb() {
    make_scratch
    local auth=$scratch/Xauthority told=$scratch/display display hex b cookie=""
    # One MIT-MAGIC-COOKIE-1 entry for any display: family FamilyWild, empty
    # address and display number, then the name and 16 random bytes.
    hex=$(od -An -vtx1 -N16 /dev/urandom) || fail "no random bytes for the X cookie"
    for b in $hex; do cookie+="\\x$b"; done
    printf '\xff\xff\x00\x00\x00\x00\x00\x12MIT-MAGIC-COOKIE-1\x00\x10%b' "$cookie" >"$auth" || fail "could not write $auth"
    : >"$told" || fail "could not write $told"
    setpriv --pdeathsig TERM -- Xvfb -displayfd 3 -auth "$auth" -nolisten tcp -noreset -screen 0 1024x768x24 \
        3>"$told" </dev/null >"$scratch/xvfb.log" 2>&1 &
    xvfb_pid=$!
    # A file, not a pipe: the script never waits in an open() that no signal
    # ends.
    poll=0.01 within 20 xvfb_told_or_ended "$told" || true
    read -r display <"$told" || display=""
    if ! [[ "$display" =~ ^[0-9]+$ ]] || process_gone "$xvfb_pid"; then
        fail "Xvfb did not start: $(cat "$scratch/xvfb.log")"
    fi
    export DISPLAY=:$display XAUTHORITY=$auth
}

# Xvfb has written its display number and the line's end, or has ended.
xvfb_told_or_ended() { read -r _ <"$1" || process_gone "$xvfb_pid"; }

# own_copies PROGRAM...: copies the programs into a fresh folder, $copies,
# beside a data folder of their own that holds copies of the packs found
# beside the first program and nothing else. The game reads and writes its
# data in the folder next to its executable, so a copy never sees the
# player's data folder: neither the video mode saved there (Options.txt)
# nor anything a run saves reaches the other side. The folder goes at exit.
own_copies() {
    make_scratch
    copies=$(mktemp -d "$scratch/game.XXXXXX") || fail "no folder for the copies"
    mkdir "$copies/data" || fail "no data folder in $copies"
    local packs=("$(dirname "$1")"/data/*.vrx)
    [ -f "${packs[0]}" ] || fail "no packs beside $1"
    cp "${packs[@]}" "$copies/data/" || fail "could not copy the packs"
    cp "$@" "$copies/" || fail "could not copy $*"
}

# begin_test ZENTHAR ARTIFACTS [GALLERY]: on an X server of its own, sets
# artifacts, and exe and gallery to copies of the programs with fresh data.
begin_test() {
    watch_parent "$@"
    artifacts=$2
    mkdir -p "$artifacts"
    start_xvfb
    own_copies "$1" ${3:+"$3"}
    # shellcheck disable=SC2034 # for the test scripts
    exe=$copies/$(basename "$1") gallery=${3:+$copies/$(basename "$3")}
}

# within SECONDS COMMAND...: true as soon as COMMAND succeeds (tried every
# $poll seconds, 0.05 by default), false when it has not succeeded within
# SECONDS. A game that has ended fails it at once (see game_lives): nothing
# it waits for would come. $awaited names what it waits for in that failure
# (COMMAND by default); game_may_end=1 lets the game end meanwhile.
within() {
    local limit=$((${EPOCHREALTIME/./} + $1 * 1000000))
    shift
    local awaited=${awaited:-$*}
    until "$@"; do
        game_lives "while waiting for: $awaited"
        ((${EPOCHREALTIME/./} < limit)) || return 1
        sleep "${poll:-0.05}"
    done
}

game_alive() { [ -n "${game_pid:-}" ] && kill -0 "$game_pid" 2>/dev/null; }
game_gone() { ! game_alive; }

# reap_game: game_status, of a game that has ended; game_pid is cleared.
reap_game() {
    game_status=0
    wait "$game_pid" || game_status=$?
    game_pid=""
}

# game_lives WHEN: true while the game of game_pid runs (or none is
# running, or game_may_end is set); once it has ended, fails with how it
# ended (the game's own fatal-signal handler exits with 255), WHEN, its
# standard error and the end of its console.
game_lives() {
    [ -n "${game_pid:-}" ] && [ -z "${game_may_end:-}" ] && game_gone || return 0
    local how signal
    reap_game
    how="exit status $game_status"
    if ((game_status > 128)) && signal=$(kill -l "$game_status" 2>/dev/null); then
        how="killed by signal $((game_status - 128)), SIG$signal"
    fi
    # The console may be a fifo, which nothing writes to any more.
    fail "the game ended ($how) $1
Its standard error:
$(sed 's/^/  /' "$game_stderr" 2>/dev/null | grep . || echo "  (empty)")
The end of its console:
$([ -f "$game_stdout" ] && tail -n 3 "$game_stdout" | sed 's/^/  /' | grep . || echo "  (empty)")"
}

# shot NAME: the game window's picture as $artifacts/NAME.png. import waits
# for ever on a window that goes while it reads it (a game that quits or
# dies), so it has 5 s, and a game that dies meanwhile fails the script at
# once, which ends it (also_end). --foreground keeps it in the script's
# process group, which a caller may end whole.
shot() {
    local taker status=0 others=("${also_end[@]}")
    timeout --foreground -k 1 5 import -window "$window_id" "$artifacts/$1.png" 2>/dev/null &
    taker=$!
    also_end+=("$taker")
    awaited=${awaited:-"a picture of the window"} poll=0.01 within 10 process_gone "$taker" || true
    wait "$taker" || status=$?
    also_end=("${others[@]}")
    return "$status"
}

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
# console and a first frame in the window; a game that ends on the way
# fails at once.
start_game() {
    local line=${4:-OnCreate complete}
    launch "$1" "$2" "$3"
    window_id=""
    awaited="a window named Zenthar" within 20 window_found ||
        fail "no window named Zenthar within 20 s: $(cat "$3")"
    awaited="\"$line\" on the console" within 30 grep -qx "$line" "$2" ||
        fail "no \"$line\" within 30 s: $(cat "$3")"
    awaited="a first frame" within 20 colourful "$(basename "$0" .sh)-first-frame" ||
        fail "nothing drawn in the window within 20 s"
    game_lives "at start-up"
}

# Sets window_id to the game's window. Polled rather than `xdotool search
# --sync`, which looks only twice a second.
window_found() {
    window_id=$(xdotool search --name '^Zenthar$' 2>/dev/null | head -n 1)
    [ -n "$window_id" ]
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
# An Escape held down to quit (see quit_game) is released once the game is
# gone: the X server keeps it held (it never resets), and the next game
# would quit at once.
wait_for_exit() {
    game_may_end=1 within "$1" game_gone || fail "the game did not exit within $1 s"
    reap_game
    xdotool keyup Escape 2>/dev/null || true
}

# quit_game: Escape ends the game at once with status 0. A key down alone:
# the game is gone before a release could arrive.
quit_game() {
    xdotool keydown --window "$window_id" Escape
    wait_for_exit 10
    [ "$game_status" -eq 0 ] || fail "exit status $game_status after Escape"
}
