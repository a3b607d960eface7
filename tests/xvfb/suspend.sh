#!/bin/bash
# While the window has lost the keyboard focus the game is suspended: no
# update runs (a held Escape does nothing until the focus comes back), the
# picture stops changing, and once the window has been unmapped and mapped
# it shows the same picture as before: no render pass ran, which would have
# moved the bullets in flight. With the focus back the game runs on.
# What this does not show is how the picture came back: on Xvfb it passes
# even when the redraw draws nothing. That the redraw clears to black and
# draws the kept frame again is shown by the unit test
# QuadBackend.RedrawStartsFromBlackAndRepeatsTheKeptFrame.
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
