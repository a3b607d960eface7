#!/bin/bash
# The title menu as a player uses it: the main page, the instructions and
# back, the credits (left scrolling until their lines show) and back, then
# "Start game" and flight. The main menu and credits screenshots are kept for
# a person to look at.
source "$(dirname "$0")/common.bash"
begin_test "$@"

start_game "$exe" "$artifacts/menus.stdout" "$artifacts/menus.stderr"
# The pointer starts outside the rows: no entry is enlarged.
move_pointer 600 440
shot menu-start || fail "no screenshot"

move_pointer 320 240  # hovering over "Instructions" enlarges it
within 10 shows menu-main differs menu-start 100 || fail "no entry enlarged under the pointer"
click_until 320 240 shows menu-instructions differs menu-main
click_until 600 440 shows menu-back same menu-start  # the back button
click_until 320 360 shows menu-credits-start differs menu-back  # Credits
# The credit lines start 35 rows down and scroll up into the window.
poll=0.5 within 60 shows menu-credits differs menu-credits-start 100 || fail "no credit lines"
click_until 600 440 shows menu-main-again same menu-start
click_until 320 180 shows menu-flight differs menu-start 100000  # Start game
game_alive || fail "the game ended: $(cat "$artifacts/menus.stderr")"

quit_game
echo "PASS"
