#!/bin/bash
# A short flight as a player would fly it: start the game from the title
# menu, steer with the mouse, zoom out a little, speed up; the screenshot taken in
# flight is kept for a person to look at.
source "$(dirname "$0")/common.bash"
run_in_xvfb "$@"
exe=$1
artifacts=$2

start_game "$exe" "$artifacts/flight.stdout" "$artifacts/flight.stderr"
for _ in $(seq 100); do grep -q "^OnCreate complete$" "$artifacts/flight.stdout" && break; sleep 0.1; done
grep -q "^OnCreate complete$" "$artifacts/flight.stdout" || fail "no start-up: $(cat "$artifacts/flight.stderr")"
sleep 0.5

# "Start game" is the menu row at three eighths of the window's height.
xdotool mousemove --sync 320 180 mousedown 1
sleep 0.2
xdotool mouseup 1
sleep 0.5
import -window "$window_id" "$artifacts/flight-start.png" || fail "no screenshot"

# Turn toward the pointer, zoom out a little, speed up and fly on.
xdotool mousemove --sync 470 130 mousedown 1
sleep 1.0
xdotool keydown --window "$window_id" z
sleep 0.08
xdotool keyup --window "$window_id" z
xdotool keydown --window "$window_id" Up
sleep 0.3
xdotool keyup --window "$window_id" Up
sleep 0.4
import -window "$window_id" "$artifacts/flight.png" || fail "no screenshot"
xdotool mouseup 1
kill -0 "$game_pid" 2>/dev/null || fail "the game ended in flight: $(cat "$artifacts/flight.stderr")"

# The flight scene differs from the title menu and is far from empty.
colours=$(identify -format "%k" "$artifacts/flight.png")
[ "$colours" -gt 1000 ] || fail "the scene looks empty ($colours colours)"
difference=$(compare -metric AE "$artifacts/flight-start.png" "$artifacts/flight.png" null: 2>&1)
[ "${difference%%.*}" -gt 1000 ] || fail "the picture did not change in flight ($difference pixels)"

xdotool keydown --window "$window_id" Escape
wait_for_exit 10
[ "$game_status" -eq 0 ] || fail "exit status $game_status after Escape"
echo "PASS"
