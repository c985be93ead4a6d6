#!/usr/bin/env bash
# The theme through a real sound server: a PulseAudio daemon of the test's
# own with a null sink, the real program in an Xvfb of its own choosing its
# sound output by itself, and parec recording the sink's monitor while the
# Music menu is driven: Play, Stop, Play, Rewind, Play. The recording must
# hold the theme from its start, silence, the theme going on from where it
# stopped, silence, and the theme from its start again. Run from the build
# folder.
#   pulse_test.sh PROGRAM
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/sound.sh"
program=$1

start_pulse "$XDG_RUNTIME_DIR/velmora-pulse"
record_monitor "$scratch/recording.raw"
open_window "$program" "$scratch/velmora.log"

sleep 1
play
sleep 1.5
expect_playing_client
sleep 1.5
stop
sleep 2
play_rewind_play 3 2
stop_recording
kill -0 "$velmora" 2>/dev/null || fail "the program ended while the music was driven"

expect_runs "$scratch/recording.raw" "Play, Stop, Play, Rewind, Play" start continue start
