#!/bin/bash
# While the window has lost the keyboard focus the game is suspended: no
# update runs (a held Escape does nothing until the focus comes back), and
# when the window has to be drawn again (here: unmapped and mapped) it shows
# the last frame as it was, without running the render pass, which would
# move the bullets in flight. The redraw starts from a buffer cleared to
# black, so the picture comes back only when the kept draws are drawn again,
# not from whatever the buffer still held. With the focus back the game runs
# on.
source "$(dirname "$0")/common.bash"
begin_test "$@"

start_game "$exe" "$artifacts/suspend.stdout" "$artifacts/suspend.stderr"
shot suspend-menu || fail "no screenshot"
click_until 320 180 shows suspend-flight differs suspend-menu 100000  # Start game
# Fire (right button held) so that bullets fly while the focus goes away.
move_pointer 470 130
xdotool mousedown 3
within 10 shows suspend-firing differs suspend-flight 200 || fail "no shots"

focus_away
xdotool mouseup 3
xdotool keydown --window "$window_id" Escape
# Suspended: the picture stops changing.
shot suspend-before
still() {
    cp "$artifacts/suspend-before.png" "$artifacts/suspend-previous.png"
    sleep 0.2
    shows suspend-before same suspend-previous
}
within 10 still || fail "the picture kept changing without the focus"

xdotool windowunmap --sync "$window_id" || fail "could not unmap the window"
xdotool windowmap --sync "$window_id" || fail "could not map the window"
within 10 shows suspend-redrawn same suspend-before ||
    fail "the window was not redrawn as it was ($(pixels_differ suspend-redrawn suspend-before) pixels differ)"
game_alive || fail "an update ran while the window had no focus"

focus_back
# The Escape held while suspended may have been released by the focus change.
quit_game
cat "$artifacts/suspend.stderr" >&2
echo "PASS"
