#!/bin/bash
# The game starts in a 640 x 480 window at the top-left of the screen, gets
# through OnCreate, keeps running, and Escape ends it with status 0.
source "$(dirname "$0")/common.bash"
begin_test "$@"

start_game "$exe" "$artifacts/startup.stdout" "$artifacts/startup.stderr"

geometry=$(xdotool getwindowgeometry "$window_id")
echo "$geometry"
grep -q "Position: 0,0" <<<"$geometry" || fail "window not at 0,0"
grep -q "Geometry: 640x480" <<<"$geometry" || fail "window not 640x480"

game_alive || fail "the game ended on its own: $(cat "$artifacts/startup.stderr")"
import -window root "$artifacts/startup.png" || fail "no screenshot"
shot startup-window || fail "no screenshot of the window"
size=$(identify -format "%wx%h" "$artifacts/startup-window.png")
[ "$size" = 640x480 ] || fail "window picture is $size"

quit_game
cat "$artifacts/startup.stdout"
cat "$artifacts/startup.stderr" >&2
grep -qx "OnCreate complete" "$artifacts/startup.stdout" || fail "no \"OnCreate complete\" on stdout"
# Every image, the font and the logos came from the packs, then the galaxy
# map and the start system.
extractions=$(grep -c "^Pack Version:1$" "$artifacts/startup.stdout")
[ "$extractions" -eq 54 ] || fail "$extractions pack extractions instead of 54"
grep -qE "^Exit radius of system is [0-9]+$" "$artifacts/startup.stdout" || fail "no exit radius line"
grep -A1 -x "Placing player" "$artifacts/startup.stdout" | tail -n 1 | grep -qx "Complete" || fail "player not placed"
echo "PASS"
