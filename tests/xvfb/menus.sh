#!/bin/bash
# The title menu as a player uses it: the main page, the instructions and
# back, the credits (left scrolling until their lines show) and back, then
# "Start game" and a short flight. The main menu and credits screenshots are
# kept for a person to look at.
source "$(dirname "$0")/common.bash"
run_in_xvfb "$@"
exe=$1
artifacts=$2

start_game "$exe" "$artifacts/menus.stdout" "$artifacts/menus.stderr"
for _ in $(seq 100); do grep -q "^OnCreate complete$" "$artifacts/menus.stdout" && break; sleep 0.1; done
grep -q "^OnCreate complete$" "$artifacts/menus.stdout" || fail "no start-up: $(cat "$artifacts/menus.stderr")"

# A click held long enough for an update to see it; the menu then waits out
# its debounce before the next one.
click() {
    xdotool mousemove --sync "$1" "$2" mousedown 1
    sleep 0.15
    xdotool mouseup 1
    sleep 0.5
}
shot() { import -window "$window_id" "$artifacts/$1.png" || fail "no screenshot $1"; }
differs() {
    local d
    d=$(compare -metric AE "$artifacts/$1.png" "$artifacts/$2.png" null: 2>&1)
    [ "${d%%.*}" -gt 2000 ] || fail "$2 looks like $1 ($d pixels differ)"
}

xdotool mousemove --sync 320 240  # hovering over "Instructions" enlarges it
sleep 0.3
shot menu-main
click 320 240                     # Instructions
shot menu-instructions
differs menu-main menu-instructions
click 600 440                     # the back button
shot menu-back
click 320 360                     # Credits
sleep 24                          # the credit lines start 35 rows down
shot menu-credits
differs menu-back menu-credits
click 600 440                     # back to the main page
click 320 180                     # Start game
sleep 0.5
shot menu-flight
differs menu-back menu-flight
kill -0 "$game_pid" 2>/dev/null || fail "the game ended: $(cat "$artifacts/menus.stderr")"

xdotool keydown --window "$window_id" Escape
wait_for_exit 10
[ "$game_status" -eq 0 ] || fail "exit status $game_status after Escape"
echo "PASS"
