#!/bin/bash
# Closing the window (the window manager's close request) ends the game with
# status 0.
source "$(dirname "$0")/common.bash"
begin_test "$@"

start_game "$exe" "$artifacts/close.stdout" "$artifacts/close.stderr"
game_alive || fail "the game ended on its own: $(cat "$artifacts/close.stderr")"
python3 "$(dirname "$0")/wm_close.py" "$window_id" || fail "could not send the close request"
wait_for_exit 10
cat "$artifacts/close.stderr" >&2
[ "$game_status" -eq 0 ] || fail "exit status $game_status after closing the window"
echo "PASS"
