#!/usr/bin/env bash
# The theme under PipeWire, the sound server of a Debian 12 desktop: the
# test's own pipewire, wireplumber and pipewire-pulse in a private runtime
# folder, on a session bus of its own, with a null sink. The real program
# plays twice, once through the driver SDL chooses for itself there and once
# through the other (pipewire-pulse or SDL's own PipeWire driver), while
# parec records the sink's monitor and the Music menu goes Play, Stop, Play,
# Rewind, Play; the recording is held against the WAV as in pulse_test.sh.
# In the second run the servers are then killed and started again, and the
# theme must come back. A server that does not start fails the test. Run
# from the build folder.
#   pipewire_test.sh PROGRAM

# The servers want a session bus: the test runs on one of its own, which
# dbus-run-session ends when the test ends.
if [ -z "${VELMORA_TEST_BUS:-}" ]; then
  exec dbus-run-session -- env VELMORA_TEST_BUS=1 bash "$0" "$@"
fi
bus=$DBUS_SESSION_BUS_ADDRESS
# lib.sh gives the program a bus address that nothing answers; the servers
# get the real one.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/sound.sh"
program=$1
[ -n "$bus" ] || fail "dbus-run-session gave no session bus"
export XDG_STATE_HOME="$scratch/home/.local/state" XDG_DATA_HOME="$scratch/home/.local/share"

# server NAME: starts NAME on the test's bus, logging to NAME.log; sets
# server_pid.
server() {
  command -v "$1" >/dev/null || fail "$1 is not installed (scripts/install-deps installs it)"
  DBUS_SESSION_BUS_ADDRESS=$bus "$1" >>"$scratch/$1.log" 2>&1 &
  server_pid=$!
  started "$server_pid"
}
# alive PID NAME: fails when server NAME has ended.
alive() { kill -0 "$1" 2>/dev/null || { cat "$scratch/$2.log" >&2; fail "$2 ended"; }; }

# start_servers: pipewire, then wireplumber and pipewire-pulse, and the null
# sink made the default; sets their pids.
start_servers() {
  server pipewire
  pipewire_pid=$server_pid
  wait_until 20 pipewire_up || fail "pipewire made no socket in $XDG_RUNTIME_DIR"
  server wireplumber
  wireplumber_pid=$server_pid
  server pipewire-pulse
  pulse_pid=$server_pid
  wait_until 20 server_up || { cat "$scratch/pipewire-pulse.log" >&2; fail "pipewire-pulse did not answer on $PULSE_SERVER"; }
  pactl info | grep -q '^Server Name: .*PipeWire' || { pactl info >&2; fail "the server on $PULSE_SERVER is not PipeWire"; }
  # The session manager is what links a stream to its sink.
  wait_until 20 session_manager || fail "wireplumber did not join pipewire"
  pactl load-module module-null-sink "sink_name=$sink" "rate=$rate" channels=1 >/dev/null ||
    fail "pipewire-pulse made no null sink"
  pactl set-default-sink "$sink"
  wait_until 20 default_sink || { pactl info >&2; fail "$sink did not become the default sink"; }
  note "pipewire $pipewire_pid, wireplumber $wireplumber_pid, pipewire-pulse $pulse_pid on $XDG_RUNTIME_DIR; $(pactl info | sed -n 's/^Server Name: //p')"
}
pipewire_up() { alive "$pipewire_pid" pipewire && [ -S "$XDG_RUNTIME_DIR/pipewire-0" ]; }
session_manager() {
  alive "$wireplumber_pid" wireplumber && pw-cli ls Client 2>/dev/null | grep -qF "pipewire.sec.pid = \"$wireplumber_pid\""
}
default_sink() { pactl info | grep -q "^Default Sink: $sink\$"; }
export PULSE_SERVER="unix:$XDG_RUNTIME_DIR/pulse/native"
start_servers

# hear HOW [restart]: one run of the program, SDL choosing its driver
# (chosen) or told to use pipewire-pulse (pulse) or its own PipeWire driver
# (pipewire); the Music menu driven and the recording compared. With
# "restart", the servers are then killed during the last Play, as a crash or
# an update ends them, and started again: Play goes on from the cut, Rewind
# and Play start again. Sets came to the way the stream came in, pulse or
# pipewire.
hear() {
  local how=$1 restart=${2:-} recording="$scratch/recording-$1.raw" expected=(start continue start)
  record_monitor "$recording"
  case $how in
    chosen) unset SDL_AUDIODRIVER ;;
    pulse) export SDL_AUDIODRIVER=pulseaudio ;;
    pipewire) export SDL_AUDIODRIVER=pipewire ;;
  esac
  open_window "$program" "$scratch/velmora-$how.log"
  sleep 1
  play
  sleep 1.5
  expect_playing_client
  came=pipewire
  if grep -q 'client.api = "pipewire-pulse"' "$scratch/inputs.txt"; then came=pulse; fi
  note "$how: the stream comes in through $came"
  [ "$how" = chosen ] || [ "$how" = "$came" ] || fail "with SDL_AUDIODRIVER=$SDL_AUDIODRIVER the stream came through $came"
  sleep 0.5
  stop
  sleep 1.5
  play_rewind_play 2.5 1.5
  if [ "$restart" = restart ]; then
    kill -KILL "$pulse_pid" "$wireplumber_pid" "$pipewire_pid"
    wait "$pulse_pid" "$wireplumber_pid" "$pipewire_pid" 2>/dev/null || true
    wait "$recorder" 2>/dev/null || true
    note "$how: the servers killed while the theme played"
    sleep 1
    stop
    sleep 0.5
    play
    sleep 1
    kill -0 "$velmora" 2>/dev/null || fail "the program ended when the servers went away"
    start_servers
    # The recording goes on in a second file; the silence of the outage is
    # left out of the comparison.
    record_monitor "$recording.after"
    sleep 1
    play_rewind_play 2.5 1.5
    stop_recording
    cat "$recording.after" >>"$recording"
    expected+=(continue start)
  fi
  stop_recording
  alive "$pipewire_pid" pipewire
  kill -0 "$velmora" 2>/dev/null || fail "the program ended while the music was driven"
  kill "$velmora"
  wait "$velmora" 2>/dev/null || true
  expect_runs "$recording" "Play, Stop, Play, Rewind, Play${restart:+, the restart, Play, Rewind, Play} ($how)" "${expected[@]}"
}
# The driver SDL chooses, then the other one with the servers' restart. SDL
# chooses pulse here, so the restart meets its PipeWire driver, which never
# reports a server gone.
hear chosen
if [ "$came" = pulse ]; then hear pipewire restart; else hear pulse restart; fi

# The servers end in the reverse of the order they came, each by its id;
# nothing of them may be left.
for pid in "$pulse_pid" "$wireplumber_pid" "$pipewire_pid" "$xvfb_pid"; do
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
done
expect_nothing_left "$XDG_RUNTIME_DIR"
