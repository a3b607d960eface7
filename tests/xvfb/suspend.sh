#!/bin/bash
# While the window has lost the keyboard focus the game is suspended: a held
# Escape does nothing until the focus comes back, and then the game runs on.
source "$(dirname "$0")/common.bash"
run_in_xvfb "$@"
exe=$1
artifacts=$2

start_game "$exe" "$artifacts/suspend.stdout" "$artifacts/suspend.stderr"
sleep 0.5
root=$(xwininfo -root | awk '/Window id:/ {print $4}')
xdotool windowfocus --sync "$root" || fail "could not move the focus away"

xdotool keydown --window "$window_id" Escape
sleep 1
kill -0 "$game_pid" 2>/dev/null || fail "an update ran while the window had no focus"

xdotool windowfocus --sync "$window_id" || fail "could not give the focus back"
# Changing the focus releases held keys, so press Escape again.
xdotool keydown --window "$window_id" Escape
wait_for_exit 10
cat "$artifacts/suspend.stderr" >&2
[ "$game_status" -eq 0 ] || fail "exit status $game_status after Escape"
echo "PASS"
