#!/usr/bin/env bash
# The theme outlives its sound server. A PulseAudio daemon of the test's own
# plays the theme into a null sink; the daemon is killed mid-play, as a
# crash or an update ends it. With no server, Stop and Play answer at once:
# a name typed into the quick search right after each shows its entry
# within a second. The daemon is started again on the same socket, and the
# next Play is heard from where the sound was cut off; Rewind then Play
# starts the theme from its beginning. The recordings before and after are
# held against the WAV, and the window then closes cleanly. Run from the
# build folder.
#   pulse_restart_test.sh PROGRAM CATALOGUE_DUMP SNAPSHOT WM_CLOSE
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/sound.sh"
program=$1 catalogue=$2 snapshot=$3 wm_close=$4

# The offscreen render of the entries the searches show.
QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy "$snapshot" "$scratch/offscreen" >"$scratch/snapshot.log" 2>&1 ||
  { cat "$scratch/snapshot.log" >&2; fail "velmora-snapshot failed"; }
# The entries come after the types, which are numbered too.
name_of() { "$catalogue" | grep -o "{\"number\": $1, \"name\": \"[^\"]*\"" | tail -n 1 | sed 's/.*"name": "//; s/"$//'; }
first_name=$(name_of 1) last_name=$(name_of 151)
[ -n "$first_name" ] && [ -n "$last_name" ] || fail "no entries 1 and 151 in the catalogue dump"

socket="$XDG_RUNTIME_DIR/velmora-pulse"
start_pulse "$socket"
record_monitor "$scratch/before.raw"
open_window "$program" "$scratch/velmora.log"

# entry_shown RENDER: the picture and the labels on the screen are those of
# the offscreen RENDER; shot_at is when the screen was read.
entry_shown() {
  local shot region rect
  shot_at=$(date +%s%N)
  shot=$(screenshot)
  for region in picture labels; do
    read -r -a rect <<<"$(region_of "$region")"
    [ "$(differing "$(on_screen "$shot" "${rect[@]}")" "$(in_render "$1" "${rect[@]}")")" -lt 300 ] || return 1
  done
}

# search_right_after WHAT NAME RENDER: NAME typed into the name box and
# Enter, right after WHAT; its entry must show within a second of the last
# key. A command that held the window for longer would hold the typing too.
search_right_after() {
  local what=$1 name=$2 render=$3 typed took before
  before=$(screenshot)
  click_in "$main" 128 $((bar + 212))
  xdotool click --repeat 3 1
  xdotool type --delay 20 "$name"
  # shellcheck disable=SC2046
  expect_typed "$before" $(region_of name-box) "\"$name\" after $what"
  xdotool key Return
  typed=$(date +%s%N)
  wait_until 5 entry_shown "$render" || fail "after $what, typing \"$name\" did not show its entry"
  took=$(((shot_at - typed) / 1000000))
  note "after $what with no server: \"$name\" shown $took ms after the last key"
  [ "$took" -lt 1000 ] || fail "after $what with no server the window took $took ms to show a searched entry"
}

sleep 1
play
sleep 2
expect_playing_client
sleep 1
kill -KILL "$pulse_pid"
wait "$pulse_pid" 2>/dev/null || true
note "PulseAudio killed while the theme played"
wait "$recorder" 2>/dev/null || true
sleep 1

stop
search_right_after Stop "$first_name" "$scratch/offscreen/main-001.png"
play
search_right_after Play "$last_name" "$scratch/offscreen/main-151.png"
sleep 1
kill -0 "$velmora" 2>/dev/null || fail "the program ended when the server went away"

start_pulse "$socket"
record_monitor "$scratch/after.raw"
sleep 1
play_rewind_play 3 2
stop_recording
kill -0 "$velmora" 2>/dev/null || fail "the program ended while the music was driven"
# The device fails silently, its reopens included.
[ ! -s "$scratch/velmora.log" ] || fail "the program printed while its server went away and came back"
# The device opened again closes with the window as the first one did.
"$wm_close" "$main" || fail "cannot send the window a close request"
expect_clean_end "$velmora" "the close"

# One recording of both servers, the silence of the outage left out: the
# theme from its start, cut off by the kill; then from where it was cut off;
# then from its start again.
cat "$scratch/before.raw" "$scratch/after.raw" >"$scratch/recording.raw"
expect_runs "$scratch/recording.raw" "Play, the server's restart, Play, Rewind, Play" start continue start
