#!/bin/bash
# The player's data folder (data beside the built game, where a video mode
# applied while playing is saved) never reaches the windowed runs: with a
# full-screen mode saved there, every other script of this folder passes,
# and the folder is as it was afterwards, its Options.txt the same byte for
# byte. The player's own Options.txt, or its absence, is put back however
# this script ends, and at its next start if it was killed on the way.
source "$(dirname "$0")/common.bash"
artifacts=$2
mkdir -p "$artifacts"
player_data=$(dirname "$1")/data
options=$player_data/Options.txt
kept=$artifacts/players-Options.txt     # the player's file while this runs
none=$artifacts/players-Options.txt.none  # there was none

give_back() {
    if [ -e "$kept" ]; then
        mv -f "$kept" "$options"
    elif [ -e "$none" ]; then
        rm -f "$options" "$none"
    fi
}
give_back
if [ -e "$options" ]; then cp -p "$options" "$kept"; else touch "$none"; fi
trap 'give_back; finish' EXIT

# 1024 x 768, full screen: three 32-bit little-endian integers.
printf '\x00\x04\x00\x00\x00\x03\x00\x00\x01\x00\x00\x00' >"$options"
cp "$options" "$artifacts/full-screen-Options.txt"
listing() { ls -l --time-style=full-iso "$player_data"; }
before=$(listing)

failed=()
for script in "$(dirname "$script_path")"/*.sh; do
    [ "$script" = "$script_path" ] && continue
    name=$(basename "$script" .sh)
    if env -u ZENTHAR_IN_XVFB "$script" "$1" "$artifacts/playerfolder" "$3" >"$artifacts/playerfolder-$name.log" 2>&1; then
        echo "$name: passed"
    else
        echo "$name: FAILED: $(tail -n 1 "$artifacts/playerfolder-$name.log")"
        failed+=("$name")
    fi
done

cmp "$options" "$artifacts/full-screen-Options.txt" || fail "the player's Options.txt changed"
[ "$(listing)" = "$before" ] || fail "the player's data folder changed: $(diff <(echo "$before") <(listing))"
[ ${#failed[@]} -eq 0 ] || fail "with a full-screen mode in the player's folder: ${failed[*]} failed"
echo "PASS"
