#!/bin/bash
# A short flight as a player would fly it: start the game from the title
# menu, steer with the mouse, zoom out a little, speed up; the screenshot taken in
# flight is kept for a person to look at.
source "$(dirname "$0")/common.bash"
begin_test "$@"

start_game "$exe" "$artifacts/flight.stdout" "$artifacts/flight.stderr"
shot flight-menu || fail "no screenshot"
# "Start game" is the menu row at three eighths of the window's height.
click_until 320 180 shows flight-start differs flight-menu 100000

# Turn toward the pointer, zoom out a little, speed up and fly on.
move_pointer 470 130
xdotool mousedown 1
xdotool key --window "$window_id" z Up Up
within 20 shows flight differs flight-start 1000 || fail "the picture did not change in flight"
xdotool mouseup 1
game_alive || fail "the game ended in flight: $(cat "$artifacts/flight.stderr")"

# The flight scene is far from empty.
colours=$(identify -format "%k" "$artifacts/flight.png")
[ "$colours" -gt 1000 ] || fail "the scene looks empty ($colours colours)"

quit_game
echo "PASS"
