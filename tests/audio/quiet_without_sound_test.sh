#!/usr/bin/env bash
# The real program on a machine with no sound device and no sound server:
# SDL left to choose its driver as it does for a user, a private empty
# runtime folder, no server named, ALSA pointed at a card that is not there.
# The window opens, closes as a window manager closes it, and nothing is
# printed on the terminal. Run from the build folder.
#   quiet_without_sound_test.sh PROGRAM WM_CLOSE
source "$(dirname "$0")/../desktop/lib.sh"
program=$1 wm_close=$2

start_xvfb

mkdir -m 700 "$scratch/runtime" "$scratch/home"
# A sound server would otherwise be started on demand by the client library.
printf 'autospawn = no\n' >"$scratch/client.conf"
env -u SDL_AUDIODRIVER -u PULSE_SERVER -u PULSE_RUNTIME_PATH -u PIPEWIRE_RUNTIME_DIR -u PIPEWIRE_REMOTE \
  XDG_RUNTIME_DIR="$scratch/runtime" HOME="$scratch/home" PULSE_CLIENTCONFIG="$scratch/client.conf" \
  ALSA_CARD=velmora-no-such-card QT_QPA_PLATFORM=xcb \
  "$program" >"$scratch/stdout.log" 2>"$scratch/stderr.log" &
velmora=$!
started "$velmora"
show_log_on_failure "$scratch/stderr.log"

main=$(visible_window '^Velmora 1\.0$') || true
[ -n "$main" ] || fail "no window \"Velmora 1.0\" within 30 s"
# Closing waits for the theme's open on its worker: by the end SDL has tried
# every driver it has.
"$wm_close" "$main" || fail "cannot send the window a close request"
expect_clean_end "$velmora" "the close" 30

[ ! -s "$scratch/stderr.log" ] || fail "the program printed on stderr with no sound device"
[ ! -s "$scratch/stdout.log" ] || { cat "$scratch/stdout.log" >&2; fail "the program printed on stdout"; }
note "no sound device, no server: the window opened and closed, nothing printed"
