#!/bin/bash
# Nothing a windowed script starts outlives it: its X server, its game and
# its temporary folders are gone however it ends. Each case gives the script
# a TMPDIR of its own; what is left shows there, and as processes that
# still carry that TMPDIR in their environment.
#  - scripts/bench-startup with a stand-in game that exits at once fails
#    with the run, the status and the game's standard error, and returns at
#    once even into a pipe, which a leftover Xvfb would hold open.
#  - scripts/bench-startup with the real game, killed outright (SIGKILL)
#    while a game of it runs: its scratch folder still goes.
#  - menus.sh, the longest test, stopped once its game runs: by SIGINT to
#    its process group (Ctrl+C), SIGTERM to the script, SIGTERM to its
#    parent (ctest killed: the script is orphaned, with no signal of its
#    own) and SIGKILL to the script (ctest's timeout). Everything is gone
#    within seconds each time (10 s allowed, for a loaded machine).
#  - menus.sh whose game is killed once the credits are up: it fails at
#    once, saying so, instead of when its minute's wait for the credit lines
#    runs out.
#  - scripts/test, with a stand-in for its steps (cmake), stopped while a
#    step runs: by SIGINT to its group, SIGTERM to it (with a step that
#    ignores SIGTERM, so that only the SIGKILL after it ends the step) and
#    SIGKILL to it (its watcher ends the step). Its step is gone within
#    10 s, and the script dies of the signal.
source "$(dirname "$0")/common.bash"
watch_parent "$@"
artifacts=$2/cleanup
mkdir -p "$artifacts"
make_scratch
here=$(dirname "$script_path")

# left_in TMP: the processes still running with TMPDIR=TMP, and the
# entries of TMP.
left_in() {
    local f pid
    grep -lxzF "TMPDIR=$1" /proc/[0-9]*/environ 2>/dev/null | while read -r f; do
        pid=${f#/proc/} pid=${pid%/environ}
        echo "process $pid $(cat "/proc/$pid/comm" 2>/dev/null)"
    done
    ls -A "$1"
}
nothing_left_in() { [ -z "$(left_in "$1")" ]; }

# Bench-startup and a game that does not start.
standin=$scratch/standin
mkdir -p "$standin/data" "$scratch/tmp-bench"
cp "$(dirname "$1")"/data/*.vrx "$standin/data/" || fail "could not copy the packs"
printf '#!/bin/sh\necho "cannot open the display" >&2\nexit 3\n' >"$standin/zenthar"
chmod +x "$standin/zenthar"
status=0
# shellcheck disable=SC2016 # expanded by that bash
TMPDIR=$scratch/tmp-bench timeout 20 bash -o pipefail -c '"$1" "$2" | cat' _ \
    "$here/../../scripts/bench-startup" "$standin/zenthar" >"$artifacts/bench.log" 2>&1 || status=$?
[ "$status" -ne 124 ] || fail "bench-startup did not return within 20 s: $(cat "$artifacts/bench.log")"
[ "$status" -eq 1 ] || fail "bench-startup ended with status $status: $(cat "$artifacts/bench.log")"
for said in "run 1 of 20 did not start: the game exited with status 3" "cannot open the display"; do
    grep -qF "$said" "$artifacts/bench.log" || fail "bench-startup did not say \"$said\": $(cat "$artifacts/bench.log")"
done
within 10 nothing_left_in "$scratch/tmp-bench" || fail "bench-startup left: $(left_in "$scratch/tmp-bench")"
echo "bench-startup with a game that exits: status 1, nothing left"

# Bench-startup killed outright while it runs the real game.
tmp=$scratch/tmp-bench-kill
mkdir -p "$tmp"
TMPDIR=$tmp "$here/../../scripts/bench-startup" "$1" >"$artifacts/bench-kill.log" 2>&1 &
pid=$!
also_end=("$pid")
game_runs_in() { left_in "$1" | grep -q " zenthar\$"; }
within 30 game_runs_in "$tmp" || fail "bench-startup ran no game: $(cat "$artifacts/bench-kill.log")"
start=${EPOCHREALTIME/./}
kill -KILL "$pid"
within 10 nothing_left_in "$tmp" || fail "bench-startup killed: left 10 s later: $(left_in "$tmp")"
echo "bench-startup killed: nothing left after $(((${EPOCHREALTIME/./} - start) / 1000)) ms"
wait "$pid" 2>/dev/null || true
also_end=()

# stop NAME HOW PID TMP: stops NAME, the script PID started in a process
# group of its own with TMPDIR=TMP, by HOW (group-INT, script-TERM,
# parent-TERM, script-KILL, or game-KILL: its game alone), requires that
# nothing is left in TMP within 10 s (stopped_ms: how long it took), and sets
# status to how PID ended; one stopped by a signal must have died of it.
stop() {
    local name=$1 how=$2 pid=$3 tmp=$4 start
    start=${EPOCHREALTIME/./}
    case $how in
        group-INT) kill -INT -- "-$pid" ;;
        script-TERM | parent-TERM) kill -TERM "$pid" ;;
        script-KILL) kill -KILL "$pid" ;;
        game-KILL) left_in "$tmp" | awk '$3 == "zenthar" {print $2}' | xargs kill -KILL ;;
    esac
    within 10 nothing_left_in "$tmp" || fail "$name $how: left 10 s later: $(left_in "$tmp")"
    stopped_ms=$(((${EPOCHREALTIME/./} - start) / 1000))
    status=0
    wait "$pid" 2>/dev/null || status=$?
    also_end=()
    case $how in
        group-INT) [ "$status" -eq 130 ] || fail "$name $how: status $status instead of dying of SIGINT" ;;
        script-TERM | parent-TERM) [ "$status" -eq 143 ] || fail "$name $how: status $status instead of dying of SIGTERM" ;;
    esac
}

# interrupt HOW: starts menus.sh in a process group of its own and, once its
# game runs, stops it by HOW: group-INT, script-TERM, parent-TERM,
# script-KILL or game-KILL.
interrupt() {
    local how=$1 tmp=$scratch/tmp-$1 out=$artifacts/$1 pid running
    rm -rf "$out"
    mkdir -p "$tmp" "$out"
    set -m
    if [ "$how" = parent-TERM ]; then
        TMPDIR=$tmp bash -c '"$@"; exit' _ "$here/menus.sh" "$exe_arg" "$out" "$gallery_arg" >"$out/log" 2>&1 &
    else
        TMPDIR=$tmp "$here/menus.sh" "$exe_arg" "$out" "$gallery_arg" >"$out/log" 2>&1 &
    fi
    pid=$!
    set +m
    also_end=("$pid")
    within 30 grep -qsx "OnCreate complete" "$out/menus.stdout" || fail "$how: menus.sh did not start: $(cat "$out/log")"
    if [ "$how" = game-KILL ]; then
        within 60 test -s "$out/menu-credits-start.png" || fail "$how: menus.sh did not reach the credits: $(cat "$out/log")"
    fi
    for running in Xvfb zenthar; do
        left_in "$tmp" | grep -q " $running\$" || fail "$how: no $running to stop: $(left_in "$tmp")"
    done
    stop menus.sh "$how" "$pid" "$tmp"
    if [ "$how" = game-KILL ]; then
        [ "$status" -eq 1 ] || fail "$how: status $status instead of 1: $(cat "$out/log")"
        grep -q "^FAIL: the game ended (killed by signal 9, SIGKILL) while waiting for: " "$out/log" ||
            fail "$how: menus.sh did not say that its game ended: $(cat "$out/log")"
    fi
    echo "$how: nothing left after $stopped_ms ms"
}
exe_arg=$1 gallery_arg=$3
for how in group-INT script-TERM parent-TERM script-KILL game-KILL; do interrupt "$how"; done

# scripts/test's steps, stood in for by a cmake that runs, with a child,
# until it is ended; both ignore SIGTERM when STUBBORN is set. Every package
# counts as installed, so that install-deps has nothing to do.
stubs=$scratch/stubs
mkdir -p "$stubs"
printf '#!/bin/sh\necho "install ok installed"\n' >"$stubs/dpkg-query"
# shellcheck disable=SC2016 # expanded by the stand-in
printf '#!/bin/sh\n[ -z "$STUBBORN" ] || trap "" TERM\nsleep 600 &\nsleep 600\n' >"$stubs/cmake"
chmod +x "$stubs/dpkg-query" "$stubs/cmake"
steps_in() { [ "$(left_in "$1" | grep -c " sleep\$")" -eq 2 ]; }

# stop_tests HOW: starts scripts/test in a process group of its own and,
# once its first step runs, stops it by HOW: group-INT, script-TERM or
# script-KILL.
stop_tests() {
    local how=$1 tmp=$scratch/tmp-test-$1 log=$artifacts/test-$1.log pid stubborn=""
    mkdir -p "$tmp"
    [ "$how" != script-TERM ] || stubborn=1
    set -m
    TMPDIR=$tmp PATH=$stubs:$PATH STUBBORN=$stubborn "$here/../../scripts/test" >"$log" 2>&1 &
    pid=$!
    set +m
    also_end=("$pid")
    within 30 steps_in "$tmp" || fail "scripts/test $how: its first step did not start: $(cat "$log")"
    stop scripts/test "$how" "$pid" "$tmp"
    echo "scripts/test $how: nothing left after $stopped_ms ms"
}
for how in group-INT script-TERM script-KILL; do stop_tests "$how"; done
echo "PASS"
