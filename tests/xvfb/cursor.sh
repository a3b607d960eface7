#!/bin/bash
# One pointer: where the game draws its own (in flight) the system cursor is
# hidden over the window (its image is fully transparent); on the title menu,
# which draws none, outside the window, while the game is suspended (its own
# pointer stands still then) and after the game has ended it shows.
source "$(dirname "$0")/common.bash"
begin_test "$@"
cursor_image="$(dirname "$0")/cursor_image.py"

cursor_is() { [ "$(python3 "$cursor_image" | cut -d' ' -f1)" = "$1" ]; }

start_game "$exe" "$artifacts/cursor.stdout" "$artifacts/cursor.stderr"
move_pointer 600 440
within 10 cursor_is visible || fail "cursor over the title menu: $(python3 "$cursor_image")"
shot cursor-menu || fail "no screenshot"
# "Start game" starts play, where the game draws its own pointer.
click_until 320 180 shows cursor-flight differs cursor-menu 100000
within 10 cursor_is transparent || fail "cursor over the window in flight: $(python3 "$cursor_image")"
move_pointer 900 700
within 10 cursor_is visible || fail "cursor outside the window: $(python3 "$cursor_image")"
move_pointer 639 479
within 10 cursor_is transparent || fail "cursor over the window's corner: $(python3 "$cursor_image")"

focus_away
move_pointer 320 240
within 10 cursor_is visible || fail "cursor over the suspended window: $(python3 "$cursor_image")"
focus_back
move_pointer 330 250
within 10 cursor_is transparent || fail "cursor over the window in flight again: $(python3 "$cursor_image")"

quit_game
within 10 cursor_is visible || fail "cursor after the game ended: $(python3 "$cursor_image")"
echo "PASS"
