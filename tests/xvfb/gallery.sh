#!/bin/bash
# Start-up loads every image and the font from the packs in the real window:
# the gallery scene pastes each of them and draws a line of text, and its
# screenshot is kept for a person to look at.
source "$(dirname "$0")/common.bash"
begin_test "$@"

start_game "$gallery" "$artifacts/gallery.stdout" "$artifacts/gallery.stderr" "Gallery ready"
shot gallery || fail "no screenshot"

# 48 images and strips, the font atlas and the three logos.
extractions=$(grep -c "^Pack Version:1$" "$artifacts/gallery.stdout")
[ "$extractions" -eq 52 ] || fail "$extractions extractions instead of 52"
grep -q "^Width:640  Height:480$" "$artifacts/gallery.stdout" || fail "no backdrop size line"

colours=$(identify -format "%k" "$artifacts/gallery.png")
[ "$colours" -gt 1000 ] || fail "the scene looks empty ($colours colours)"

quit_game
echo "PASS"
