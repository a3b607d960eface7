#!/bin/bash
# The windowed runs neither read nor write the player's data folder (data
# beside the game, where a video mode applied while playing is saved).
# Shown on a player's build of its own, a copy of the game and its packs
# whose data/Options.txt is a symbolic link, as a player may keep it, to a
# full-screen mode: a run started from that build the way the tests and
# scripts/bench-startup start theirs opens the 640 x 480 window, and the
# build and the link's target are as they were, down to their change times,
# and nothing has read the target (its access time, where the file system
# keeps one, is that of its creation: the first read would move it).
# The same build started directly opens full screen, so a run that read the
# player's folder would have shown.
source "$(dirname "$0")/common.bash"
begin_test "$@"

# The player's build: the copy of the game begin_test made, beside a data
# folder of its packs.
player=$copies
settings=$scratch/settings
mkdir -p "$settings"
# 1024 x 768, full screen: three 32-bit little-endian integers.
full_screen() { printf '\x00\x04\x00\x00\x00\x03\x00\x00\x01\x00\x00\x00'; }
full_screen >"$settings/Options.txt"
full_screen >"$artifacts/playerfolder-Options.txt"
ln -s "$settings/Options.txt" "$player/data/Options.txt"

# Name, type, link target, size, change and modification time of
# everything in the build and the settings, the contents of the build's
# files and the access time of the settings file.
state() {
    find "$player" "$settings" -printf '%p %y %l %s %C@ %T@\n' | sort
    find "$player" -type f -exec sha256sum {} + | sort
    stat -c '%n read %x' "$settings/Options.txt"
}
state >"$artifacts/playerfolder-before.txt"

own_copies "$player/zenthar"
start_game "$copies/zenthar" "$artifacts/playerfolder.stdout" "$artifacts/playerfolder.stderr"
geometry=$(xdotool getwindowgeometry "$window_id")
grep -q "Geometry: 640x480" <<<"$geometry" || fail "a copy of the player's build did not open 640 x 480: $geometry"
quit_game
! grep -q "^Options exist" "$artifacts/playerfolder.stdout" || fail "a copy of the player's build loaded the player's options"

RUNS=1 "$(dirname "$script_path")/../../scripts/bench-startup" "$player/zenthar" >"$artifacts/playerfolder-bench.log" 2>&1 ||
    fail "bench-startup on the player's build: $(cat "$artifacts/playerfolder-bench.log")"

state >"$artifacts/playerfolder-after.txt"
diff "$artifacts/playerfolder-before.txt" "$artifacts/playerfolder-after.txt" ||
    fail "the player's build or its settings changed, or the settings were read"
cmp "$settings/Options.txt" "$artifacts/playerfolder-Options.txt" || fail "the player's settings changed"

start_game "$player/zenthar" "$artifacts/playerfolder-direct.stdout" "$artifacts/playerfolder-direct.stderr"
geometry=$(xdotool getwindowgeometry "$window_id")
grep -q "Geometry: 1024x768" <<<"$geometry" || fail "the player's build itself did not open full screen: $geometry"
grep -q "^Options exist" "$artifacts/playerfolder-direct.stdout" || fail "the player's build itself did not load its options"
quit_game
echo "PASS"
