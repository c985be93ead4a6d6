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
program=$1
here=$(dirname "$0")
theme=Data/Quorreltheme.wav
[ -s "$theme" ] || fail "no $theme in $(pwd)"
rate=$(soxi -r "$theme")

# Nothing of the user's sound set-up: a private home, configuration and
# runtime folder, and no client that starts a daemon of its own.
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config" XDG_RUNTIME_DIR="$scratch/runtime"
export PULSE_RUNTIME_PATH="$scratch/runtime/pulse" PULSE_STATE_PATH="$scratch/home/pulse-state"
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
printf 'autospawn = no\n' >"$scratch/client.conf"
export PULSE_CLIENTCONFIG="$scratch/client.conf"
socket="$XDG_RUNTIME_DIR/velmora-pulse"
export PULSE_SERVER="unix:$socket"
unset PULSE_SINK PULSE_SOURCE SDL_AUDIODRIVER

# The sink at the theme's rate in mono: the theme passes unconverted when
# the program asks for what the file holds, and still compares if not.
pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --log-target=stderr \
  -L "module-null-sink sink_name=velmora_test rate=$rate channels=1" \
  -L "module-native-protocol-unix socket=$socket auth-anonymous=1" >"$scratch/pulse.log" 2>&1 &
started $!
server_up() { pactl info >/dev/null 2>&1; }
wait_until 20 server_up || { cat "$scratch/pulse.log" >&2; fail "PulseAudio did not start on $socket"; }
note "PulseAudio on $socket"

parec -d velmora_test.monitor --raw --format=s16le --rate="$rate" --channels=1 --latency-msec=20 \
  >"$scratch/recording.raw" 2>"$scratch/parec.log" &
recorder=$!
started "$recorder"
recording() { [ -s "$scratch/recording.raw" ]; }
wait_until 20 recording || { cat "$scratch/parec.log" >&2; fail "parec recorded nothing from velmora_test.monitor"; }

start_xvfb
QT_QPA_PLATFORM=xcb "$program" >"$scratch/velmora.log" 2>&1 &
velmora=$!
started "$velmora"
show_log_on_failure "$scratch/velmora.log"

main=$(visible_window '^Velmora 1\.0$') || true
[ -n "$main" ] || fail "no window \"Velmora 1.0\" within 30 s"
bar=$(($(xwininfo -id "$main" | awk '/Height/ {print $NF}') - 474))
xdotool windowfocus --sync "$main"

# "Music" on the menu bar, then its Nth item by the keyboard.
music() {
  local downs=()
  for _ in $(seq "$1"); do downs+=(Down); done
  xdotool mousemove --window "$main" 70 $((bar / 2)) click 1
  sleep 0.4
  xdotool key "${downs[@]}" Return
}
play() { music 1; }
stop() { music 2; }
rewind() { music 3; }

sleep 1
play
sleep 1.5
# Who is playing: SDL's own PulseAudio client, not ALSA's plug-in into it.
pactl list sink-inputs >"$scratch/inputs.txt"
grep -q 'application.process.binary = "velmora"' "$scratch/inputs.txt" ||
  { cat "$scratch/inputs.txt" >&2; fail "nothing of velmora plays into the sink"; }
if grep -q 'ALSA plug-in' "$scratch/inputs.txt"; then fail "the program plays through ALSA's PulseAudio plug-in"; fi
note "playing: $(grep -m1 'application.name' "$scratch/inputs.txt" | xargs), format $(grep -m1 -oE '[a-z0-9]+ [0-9]+ch [0-9]+Hz' "$scratch/inputs.txt")"
sleep 1.5
stop
sleep 2
play
sleep 3
rewind
sleep 2
play
sleep 3
kill -INT "$recorder"
wait "$recorder" 2>/dev/null || true
kill -0 "$velmora" 2>/dev/null || fail "the program ended while the music was driven"

python3 "$here/sound_segments.py" "$theme" "$scratch/recording.raw" "$rate" start continue start ||
  fail "the recording does not follow Play, Stop, Play, Rewind, Play"
