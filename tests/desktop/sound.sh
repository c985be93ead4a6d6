# Shared by the tests that hear the theme through a sound server of their
# own: a private home and runtime folder, a PulseAudio daemon with a null
# sink, the sink's monitor recorded, the real window in an Xvfb and its
# Music menu driven by the keyboard. Sourced after lib.sh, from the build
# folder.

theme=Data/Quorreltheme.wav
[ -s "$theme" ] || fail "no $theme in $(pwd)"
rate=$(soxi -r "$theme")
sink=velmora_test

# Nothing of the user's sound set-up: a private home, configuration and
# runtime folder, and no client that starts a daemon of its own.
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config" XDG_RUNTIME_DIR="$scratch/runtime"
export PULSE_RUNTIME_PATH="$scratch/runtime/pulse" PULSE_STATE_PATH="$scratch/home/pulse-state"
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
printf 'autospawn = no\n' >"$scratch/client.conf"
export PULSE_CLIENTCONFIG="$scratch/client.conf"
unset PULSE_SINK PULSE_SOURCE SDL_AUDIODRIVER PIPEWIRE_REMOTE PIPEWIRE_RUNTIME_DIR

server_up() { pactl info >/dev/null 2>&1; }

# start_pulse SOCKET: a PulseAudio daemon on SOCKET with the null sink at
# the theme's rate in mono (the theme passes unconverted when the program
# asks for what the file holds, and still compares if not); sets pulse_pid
# and PULSE_SERVER. Each start logs to a file of its own.
start_pulse() {
  local log
  log=$(mktemp "$scratch/pulse-XXXXXX.log")
  export PULSE_SERVER="unix:$1"
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --log-target=stderr \
    -L "module-null-sink sink_name=$sink rate=$rate channels=1" \
    -L "module-native-protocol-unix socket=$1 auth-anonymous=1" >"$log" 2>&1 &
  pulse_pid=$!
  started "$pulse_pid"
  wait_until 20 server_up || { cat "$log" >&2; fail "PulseAudio did not start on $1"; }
  note "PulseAudio on $1 (pid $pulse_pid)"
}

# record_monitor OUT: parec records the sink's monitor into OUT, raw 16-bit
# mono at the theme's rate, until stop_recording; waits for its first bytes.
record_monitor() {
  recording_file=$1
  parec -d "$sink.monitor" --raw --format=s16le --rate="$rate" --channels=1 --latency-msec=20 \
    >"$recording_file" 2>"$recording_file.log" &
  recorder=$!
  started "$recorder"
  recording() { [ -s "$recording_file" ]; }
  wait_until 20 recording || { cat "$recording_file.log" >&2; fail "parec recorded nothing from $sink.monitor"; }
}

stop_recording() {
  kill -INT "$recorder" 2>/dev/null || true
  wait "$recorder" 2>/dev/null || true
}

# open_window PROGRAM LOG: the program in an Xvfb of its own, choosing its
# sound output by itself; sets velmora (its pid), main (its window) and bar
# (the menu bar's height), and shows LOG if the test fails.
open_window() {
  [ -n "${DISPLAY:-}" ] && [ -n "${xvfb_pid:-}" ] || start_xvfb
  QT_QPA_PLATFORM=xcb "$1" >"$2" 2>&1 &
  velmora=$!
  started "$velmora"
  show_log_on_failure "$2"
  main=$(visible_window '^Velmora 1\.0$') || true
  [ -n "$main" ] || fail "no window \"Velmora 1.0\" within 30 s"
  bar=$(($(xwininfo -id "$main" | awk '/Height/ {print $NF}') - 474))
  win_x=$(xwininfo -id "$main" | awk '/Absolute upper-left X/ {print $NF}')
  win_y=$(xwininfo -id "$main" | awk '/Absolute upper-left Y/ {print $NF}')
  xdotool windowfocus --sync "$main"
}

# "Music" on the menu bar, then its Nth item by the keyboard, once the menu
# has dropped down: else the keys would go to the window.
music() {
  local downs=() before
  for _ in $(seq "$1"); do downs+=(Down); done
  before=$(screenshot)
  click_in "$main" 70 $((bar / 2))
  dropped() { [ "$(differing "$(on_screen "$(screenshot)" 40 0 120 70)" "$(on_screen "$before" 40 0 120 70)")" -gt 500 ]; }
  wait_until 10 dropped || fail "the click on Music dropped no menu down: the keys for its items would go elsewhere"
  xdotool key "${downs[@]}" Return
}
play() { music 1; }
stop() { music 2; }
rewind() { music 3; }

# play_rewind_play PLAYED REWOUND: Play, Rewind, Play, with the seconds each
# Play is left to sound and the seconds the Rewind is left before the next.
play_rewind_play() {
  play
  sleep "$1"
  rewind
  sleep "$2"
  play
  sleep "$1"
}

# expect_playing_client: the program ($velmora) plays into the sink as
# SDL's own client, not through ALSA's plug-in into the server; prints how.
# A stream that came in as a pulse client names its process; a native
# PipeWire stream names its client, whose process PipeWire knows.
expect_playing_client() {
  local pid client
  pactl list sink-inputs >"$scratch/inputs.txt"
  pid=$(sed -n 's/^\s*application.process.id = "\([0-9]*\)"$/\1/p' "$scratch/inputs.txt" | head -n 1)
  if [ -z "$pid" ]; then
    client=$(sed -n 's/^\s*client.id = "\([0-9]*\)"$/\1/p' "$scratch/inputs.txt" | head -n 1)
    [ -z "$client" ] || pid=$(pw-cli info "$client" 2>/dev/null | sed -n 's/.*pipewire.sec.pid = "\([0-9]*\)".*/\1/p' | head -n 1)
  fi
  [ "$pid" = "$velmora" ] || { cat "$scratch/inputs.txt" >&2; fail "nothing of the program (pid $velmora) plays into the sink"; }
  if grep -q 'ALSA plug-in' "$scratch/inputs.txt"; then fail "the program plays through ALSA's PulseAudio plug-in"; fi
  note "playing: $(grep -m1 'application.name' "$scratch/inputs.txt" | xargs), format $(grep -m1 -oE '[a-z0-9]+ [0-9]+ch [0-9]+Hz' "$scratch/inputs.txt")"
}

# expect_runs RECORDING WHAT EXPECTED...: the runs of sound in RECORDING are
# the theme from where EXPECTED says (see sound_segments.py).
expect_runs() {
  local recording=$1 what=$2
  shift 2
  python3 "$(dirname "${BASH_SOURCE[0]}")/sound_segments.py" "$theme" "$recording" "$rate" "$@" ||
    fail "the recording does not follow $what"
}
