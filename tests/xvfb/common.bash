# Shared by the scripts in this folder: re-runs the calling script inside a
# fresh virtual X server, starts the game and finds its window.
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
    if [ -n "${game_pid:-}" ]; then kill "$game_pid" 2>/dev/null; fi
    exit 1
}

# start_game EXE STDOUT STDERR: sets game_pid and window_id.
start_game() {
    "$1" >"$2" 2>"$3" &
    game_pid=$!
    window_id=$(timeout 20 xdotool search --sync --name '^Zenthar$' 2>/dev/null | head -n 1)
    [ -n "$window_id" ] || fail "no window named Zenthar within 20 s"
}

# wait_for_exit SECONDS: sets game_status, fails when the game keeps running.
wait_for_exit() {
    local tenths=$(($1 * 10))
    for ((i = 0; i < tenths; i++)); do
        kill -0 "$game_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$game_pid" 2>/dev/null && fail "the game did not exit within $1 s"
    wait "$game_pid"
    game_status=$?
}
