#!/bin/bash
# Letter commands sit on the key that shows their letter, in the layout the
# player has when the key is pressed: zoom out is the key labelled Z with
# the US layout, and again after a switch to the French layout while the game
# runs, where that key is where US keyboards have W, and the key labelled W
# (where US keyboards have Z) does not zoom.
#
# The zoom shows in the middle of the window, where the ship and the station
# it starts at are drawn at the zoom's scale; nothing else moves there while
# the ship stands still, and the texts and the pointer lie outside it. Zoom
# in stops at the start's full size, so holding X brings back the first
# picture however many updates see it.
source "$(dirname "$0")/common.bash"
begin_test "$@"

# middle_is NAME same|differs REF: shows, in the middle only (differs: in
# more than 1000 pixels).
middle_is() { region=240x240+200+120 shows "$1" "$2" "$3" 1000; }
# The middle of flight, once it stays the same for a moment.
steady() {
    shot layout-full || return 1
    sleep 0.2
    middle_is layout-check same layout-full
}
layout_is() { setxkbmap -query | grep -qE "^layout: +$1\$"; }

start_game "$exe" "$artifacts/layout.stdout" "$artifacts/layout.stderr"
# Set while the game runs: the X server goes back to its own keymap when its
# last client leaves.
setxkbmap us && layout_is us || fail "could not set the US layout"
shot layout-menu || fail "no screenshot"
click_until 320 180 shows layout-start differs layout-menu 100000  # Start game
move_pointer 600 440
within 10 steady || fail "the middle of the flight scene does not stand still"

# zoom_out TAG WHEN: a press of the key that shows z zooms out, and holding
# x brings the full size back.
zoom_out() {
    xdotool key z
    within 10 middle_is "layout-$1-z" differs layout-full || fail "z did not zoom out $2"
    xdotool keydown x
    within 10 middle_is "layout-$1-x" same layout-full || fail "x did not zoom back in $2"
    xdotool keyup x
}
zoom_out us "with the US layout"

setxkbmap fr && layout_is fr || fail "could not set the French layout"
zoom_out fr "with the French layout"
# Zoomed out again, then w and x held together: were w to zoom out, every
# update would undo the zoom in, so the full size comes back only when w
# does not.
xdotool key z
within 10 middle_is layout-fr-again-z differs layout-full || fail "z did not zoom out with the French layout"
xdotool keydown w
xdotool keydown x
within 10 middle_is layout-fr-wx same layout-full || fail "w zoomed out with the French layout"
xdotool keyup x
xdotool keyup w

setxkbmap us && layout_is us || fail "could not set the US layout again"
zoom_out us-again "with the US layout again"

game_alive || fail "the game ended: $(cat "$artifacts/layout.stderr")"
quit_game
echo "PASS"
