#!/bin/bash
# The host opens the audio device at start and closes it however the game
# ends. Without a device it says so in one console line, before the usual
# start-up lines, and the game goes on as ever.
#
# OpenAL Soft takes its backends from ALSOFT_DRIVERS: a name it does not
# know leaves none, as on a machine without sound, and "null" gives a device
# that plays into nothing. At ALSOFT_LOGLEVEL 3 it logs to standard error
# each context it creates and each context and device it frees.
source "$(dirname "$0")/common.bash"
begin_test "$@"

# Without a device.
out="$artifacts/audio-none.stdout"
ALSOFT_DRIVERS=none start_game "$exe" "$out" "$artifacts/audio-none.stderr"
game_alive || fail "the game ended without a device: $(cat "$artifacts/audio-none.stderr")"
quit_game
[ "$(head -n 1 "$out")" = "alcOpenDevice failed" ] || fail "the console does not open with the audio line: $(head -n 3 "$out")"
[ "$(grep -c '^alc' "$out")" -eq 1 ] || fail "more than one audio line"
sed -n 3p "$out" | grep -qx "SetDesignScale information" || fail "the start-up lines do not follow the audio line"
grep -qx "OnCreate complete" "$out" || fail "no \"OnCreate complete\" without a device"

# with_device NAME HOW: starts the game with a device, ends it by HOW
# (a command given the window) and checks that the context made at start
# and its device were freed on the way out, not before.
with_device() {
    local out="$artifacts/audio-$1.stdout" log="$artifacts/audio-$1.stderr"
    ALSOFT_DRIVERS=null ALSOFT_LOGLEVEL=3 start_game "$exe" "$out" "$log"
    ! grep -q '^alc' "$out" || fail "an audio line although the device opened ($1)"
    local context
    context=$(sed -n 's/.*alcCreateContext: Created context \(0x[0-9a-f]*\)$/\1/p' "$log")
    [ -n "$context" ] || fail "no audio context was made ($1)"
    ! grep -q "FreeDevice:" "$log" || fail "the device was closed while the game runs ($1)"
    shift
    "$@" "$window_id" || fail "could not end the game with $*"
    wait_for_exit 10
    [ "$game_status" -eq 0 ] || fail "exit status $game_status after $*"
    grep -q "FreeContext: $context\$" "$log" || fail "the audio context was not freed after $*"
    grep -q "FreeDevice:" "$log" || fail "the audio device was not closed after $*"
}
escape() { xdotool keydown --window "$1" Escape; }
with_device escape escape
with_device close python3 "$(dirname "$0")/wm_close.py"
echo "PASS"
