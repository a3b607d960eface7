#!/bin/bash
# A tap is never lost however busy the machine is: the game is stopped, a
# key or button is pressed and released, and the game is continued, so that
# the press and its release reach it in one go. A tap of Escape quits; a
# click on the title menu's first entry starts play.
source "$(dirname "$0")/common.bash"
begin_test "$@"

# tap_while_stopped XDOTOOL_ARGS...: the input goes to the focused window
# (the game's) while the game cannot read it.
tap_while_stopped() {
    [ "$(xdotool getwindowfocus)" = "$window_id" ] || fail "the game window has no focus"
    kill -STOP "$game_pid"
    xdotool "$@"
    kill -CONT "$game_pid"
}

start_game "$exe" "$artifacts/tap-escape.stdout" "$artifacts/tap-escape.stderr"
tap_while_stopped key Escape
wait_for_exit 10
[ "$game_status" -eq 0 ] || fail "exit status $game_status after a tap of Escape"

start_game "$exe" "$artifacts/tap-click.stdout" "$artifacts/tap-click.stderr"
move_pointer 600 440
shot tap-menu || fail "no screenshot"
# The game has seen the pointer once "Start game" is enlarged under it.
move_pointer 320 180
within 10 shows tap-hover differs tap-menu 100 || fail "no entry enlarged under the pointer"
tap_while_stopped click 1
within 10 shows tap-flight differs tap-menu 100000 || fail "the click did not start play"
game_alive || fail "the game ended: $(cat "$artifacts/tap-click.stderr")"
quit_game
echo "PASS"
