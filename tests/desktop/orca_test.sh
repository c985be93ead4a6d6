#!/usr/bin/env bash
# The window heard through a real screen reader: Orca on an X server, a
# session bus, an accessibility bus, speech-dispatcher (its dummy voice,
# played through libao's null driver) and openbox, all of the test's own in
# a private home and runtime folder. The window is driven from the keyboard
# alone, about a second between keys, and the test holds what Orca speaks
# (the lines of its debug file) against what a user must hear: the menu bar
# reached by F10 and by Alt, an entry's name, kind and type when the list
# shows it and when a quick search finds it, no list focus claimed by the
# search, and the focused control named again when About closes. Run from
# the build folder.
#   orca_test.sh PROGRAM CATALOGUE_DUMP
source "$(dirname "$0")/lib.sh"
program=$1 catalogue=$2

for tool in orca speech-dispatcher openbox dbus-daemon dbus-send xdotool xprop script python3; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/install-deps installs it)"
done
bus_launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$bus_launcher" ] || fail "no $bus_launcher (at-spi2-core; scripts/install-deps installs it)"

# What the two entries of the test must be heard as, from the catalogue.
entry() {
  "$catalogue" | python3 -c '
import json, sys
e = next(e for e in json.load(sys.stdin)["entries"] if e["number"] == int(sys.argv[1]))
print(e["name"]); print(e["kind"]); print(e["type"])' "$1"
}
mapfile -t first < <(entry 1)
mapfile -t nibbet < <(entry 10)
[ "${#first[@]}" -eq 3 ] && [ "${nibbet[0]:-}" = Nibbet ] || fail "entries 1 and 10 are not in the catalogue dump as expected"

# Nothing of the user's desktop: a private home, settings and runtime
# folder, GNOME settings kept in memory, English messages.
export HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
export XDG_STATE_HOME="$HOME/.local/state" GSETTINGS_BACKEND=memory LC_ALL=C.UTF-8 LANGUAGE=
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY AT_SPI_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY NO_AT_BRIDGE

# Orca refuses to start while another Orca of the same user runs (another
# run of this test, or a user's own): wait for it to end. Orca looks for
# processes named exactly "orca".
other_orcas() { pgrep -u "$(id -u)" -x orca || true; }
no_other_orca() { [ -z "$(other_orcas)" ]; }
if ! no_other_orca; then
  note "waiting for the running Orca ($(other_orcas | tr '\n' ' ')) to end"
  wait_until 120 no_other_orca || fail "another Orca of this user still runs after 120 s: $(other_orcas | tr '\n' ' ')"
fi

start_xvfb

# The session bus, then the accessibility bus on it, enabled as a desktop's
# accessibility setting enables it: Qt turns its bridge on when it sees that.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/bus"
dbus-daemon --session --nofork --address="$DBUS_SESSION_BUS_ADDRESS" >"$scratch/dbus.log" 2>&1 &
session_bus=$!
started "$session_bus"
bus_up() { dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.GetId >/dev/null 2>&1; }
wait_until 20 bus_up || { cat "$scratch/dbus.log" >&2; fail "the session bus did not answer on $DBUS_SESSION_BUS_ADDRESS"; }
"$bus_launcher" --launch-immediately >"$scratch/at-spi.log" 2>&1 &
at_spi=$!
started "$at_spi"
a11y_bus() { dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null; }
a11y_up() { a11y_bus >/dev/null; }
wait_until 20 a11y_up || { cat "$scratch/at-spi.log" >&2; fail "at-spi-bus-launcher gave no accessibility bus"; }
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
  string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null || fail "cannot enable the accessibility bus"
note "session bus $DBUS_SESSION_BUS_ADDRESS; accessibility bus $(a11y_bus | sed -n 's/^ *string "\(.*\)"/\1/p')"

# speech-dispatcher with the dummy voice, its sound through libao's null
# driver: no sound server and no sound card needed. On a socket of the
# test's own, which Orca is pointed at so that it never spawns another.
speechd_conf="$scratch/speechd" speechd_log="$scratch/speechd-log"
mkdir -p "$speechd_conf" "$speechd_log"
cat >"$speechd_conf/speechd.conf" <<EOF
LogLevel 4
LogDir "$speechd_log"
AudioOutputMethod "libao"
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
EOF
printf 'default_driver=null\n' >"$HOME/.libao"
speechd_socket="$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock"
export SPEECHD_ADDRESS="unix_socket:$speechd_socket"
speech-dispatcher --run-single --timeout 0 --config-dir "$speechd_conf" --socket-path "$speechd_socket" \
  >"$scratch/speechd.out" 2>&1 &
speechd=$!
started "$speechd"
speechd_up() {
  kill -0 "$speechd" 2>/dev/null || { cat "$scratch/speechd.out" "$speechd_log"/* >&2; fail "speech-dispatcher ended at start"; }
  [ -S "$speechd_socket" ] && grep -q 'Module dummy started successfully' "$speechd_log/speech-dispatcher.log" 2>/dev/null
}
wait_until 20 speechd_up ||
  { cat "$scratch/speechd.out" "$speechd_log"/* >&2; fail "speech-dispatcher did not start with its dummy voice on $speechd_socket"; }
note "speech-dispatcher $speechd on $speechd_socket"

openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
openbox=$!
started "$openbox"
wm_up() { kill -0 "$openbox" 2>/dev/null && xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_until 20 wm_up || { cat "$scratch/openbox.log" >&2; fail "openbox did not start"; }

# Orca writes its debug file through a buffer and never flushes it; on a
# terminal it writes each line at once. So it runs on the pseudo-terminal
# of script(1), which copies every line to the file the test reads.
debug="$scratch/orca.debug"
cat >"$scratch/run-orca" <<EOF
echo \$\$ >"$scratch/orca.pid"
exec orca --user-prefs "$scratch/orca-prefs" --debug-file=/dev/tty >"$scratch/orca.out" 2>&1
EOF
# Lines Orca has spoken from line FROM of its debug file on, one an
# utterance, as it quotes them: 'Tendrel.'
spoken() {
  tail -n +"$1" "$debug" 2>/dev/null | tr -d '\r' | sed -n "s/^[0-9:.]* - SPEECH OUTPUT: //p" | sed 's/ *{[^{}]*}$//'
}
lines() { wc -l <"$debug" 2>/dev/null || echo 0; }
orca_alive() { [ -n "${orca:-}" ] && kill -0 "$orca" 2>/dev/null; }
start_orca() {
  rm -f "$scratch/orca.pid" "$debug"
  script --quiet --flush --command "bash $scratch/run-orca" "$debug" </dev/null >/dev/null 2>"$scratch/script.log" &
  started $!
  orca=
  has_pid() { [ -s "$scratch/orca.pid" ]; }
  wait_until 10 has_pid || { cat "$scratch/script.log" >&2; fail "script(1) did not start Orca on a pseudo-terminal"; }
  orca=$(cat "$scratch/orca.pid")
  started "$orca"
  said_on() { spoken 1 | grep -qxF "'Screen reader on.'"; }
  settled() { ! orca_alive || said_on; }
  wait_until 30 settled && orca_alive && said_on
}
orca_deadline=$((SECONDS + 120))
until start_orca; do
  # Another Orca that started meanwhile makes ours give up: wait again.
  if ! orca_alive && grep -q 'already running' "$scratch/orca.out" && [ "$SECONDS" -lt "$orca_deadline" ]; then
    note "another Orca of this user started first: $(other_orcas | tr "\n" " "); waiting for it to end"
    wait_until $((orca_deadline - SECONDS)) no_other_orca || true
    continue
  fi
  cat "$scratch/orca.out" >&2
  tail -n 40 "$debug" >&2 || true
  orca_alive || fail "Orca ended at start"
  fail "Orca did not say \"Screen reader on.\" within 30 s"
done
# Its speech must reach the test's speech-dispatcher.
spoke_through_speechd() { grep -q 'Message sent to output module' "$speechd_log/speech-dispatcher.log"; }
wait_until 10 spoke_through_speechd ||
  { tail -n 40 "$speechd_log/speech-dispatcher.log" >&2; fail "Orca spoke, but nothing reached speech-dispatcher"; }
note "Orca $orca speaks through speech-dispatcher"

QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy "$program" >"$scratch/velmora.log" 2>&1 &
velmora=$!
started "$velmora"
show_log_on_failure "$scratch/velmora.log"

main=$(visible_window '^Velmora 1\.0$') || true
[ -n "$main" ] || fail "no window \"Velmora 1.0\" within 30 s"
# Our input reaches the window only once the window manager has given it
# the focus, and Orca hears it only once it has seen the window's own focus.
focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$main" ]; }
wait_until 20 focused || fail "the window manager never gave \"Velmora 1.0\" the keyboard focus (it is on $(xdotool getwindowfocus))"
picture_spoken() { spoken 1 | grep -q "^'Picture"; }
wait_until 20 picture_spoken ||
  fail "Orca never spoke the picture box, the focus at start; it said: $(spoken 1 | tr '\n' ' ')"
note "window $main has the focus; Orca said: $(spoken 1 | tr '\n' ' ')"

# press KEY: one key, then about a second before the next. What Orca
# speaks from then on is held against what a user must hear.
press() {
  press_from=$(($(lines) + 1))
  xdotool key --clearmodifiers "$1"
  pressed=$1
  sleep 1
}
said() { spoken "$press_from" | tr '\n' ' '; }
# heard TEXT: Orca spoke TEXT (a part of an utterance) since the last key.
heard() { spoken "$press_from" | grep -qF -- "$1"; }
# expect_heard WHAT TEXT...: fails, saying WHAT, unless every TEXT is heard
# within 10 s of the last key, as Orca may lag on a loaded machine.
expect_heard() {
  local what=$1 text
  shift
  all_heard() { for text in "$@"; do heard "$text" || return 1; done; }
  wait_until 10 all_heard "$@" || fail "$what, Orca did not say \"$text\"; it said: $(said)$(orca_errors)"
  note "$pressed: $(said)"
}
# What Orca itself reported going wrong since the last key (an event it
# could not present says why a line is missing).
orca_errors() {
  local errors
  errors=$(tail -n +"$press_from" "$debug" | tr -d '\r' | grep -E '^[0-9:.]* - (ERROR|SPEECH: bad content)' | sort -u)
  [ -z "$errors" ] || printf '\nOrca reported:\n%s' "$errors"
}
# expect_unheard WHAT TEXT: fails unless TEXT was not heard since the key.
expect_unheard() { ! heard "$2" || fail "$1, Orca said \"$2\": $(said)"; }

# The first key: it must reach the window before anything is held against
# the program. Orca echoes the key it saw, and the list takes the focus.
press Tab
tab_echoed() { heard "'tab '"; }
wait_until 10 tab_echoed || fail "the first key (Tab) never reached Orca: it did not echo it"
expect_heard "the first key (Tab) did not reach the window: when it was pressed" "'Quorrel.'"

# Down in the list shows the first entry: its facts are heard at once.
press Down
expect_heard "when Down in the list showed entry 1" "${first[@]}"

# A quick search by name selects the entry from code: the focus stays in
# the name box, and the found entry is heard, not the list.
press Tab
expect_heard "when Tab reached the name box" "Search by name"
xdotool type --delay 150 Nibbet
sleep 1
press Return
expect_heard "when \"Nibbet\" and Enter found entry 10" "${nibbet[@]}"
for text in "List with 151 items" "'Quorrel.'"; do
  expect_unheard "after \"Nibbet\" and Enter, the focus stayed in the name box, but" "$text"
done

# F10 reaches the menu bar, Right walks along it to About; About closes on
# Enter and the focus is heard back in the name box.
press F10
expect_heard "when F10 was pressed in the name box" "'Search.'"
press Right
expect_heard "when Right was pressed on Search in the menu bar" "'Music.'"
for item in Chart Random About; do
  press Right
  expect_heard "when Right was pressed towards About" "'$item.'"
done
press Return
expect_heard "when Enter chose About" "pocket guide"
press Return
expect_heard "when About closed" "Search by name"

# A press and release of Alt reaches it too; Escape gives the focus back.
press Alt_L
expect_heard "when Alt was pressed and released in the name box" "'Search.'"
press Escape
expect_heard "when Escape left the menu bar" "Search by name"

# The end: the program, then Orca and the servers in the reverse of the
# order they came, each by its id, so that the next test finds no Orca of
# ours; nothing of them may be left.
kill -0 "$velmora" 2>/dev/null || fail "the program ended during the test"
for pid in "$velmora" "$orca" "$openbox" "$speechd" "$at_spi" "$session_bus" "$xvfb_pid"; do
  kill "$pid" 2>/dev/null || true
  wait_until 10 process_gone "$pid" || fail "process $pid ($(tr '\0' ' ' <"/proc/$pid/cmdline")) did not end on SIGTERM"
  wait "$pid" 2>/dev/null || true
done
expect_nothing_left "$XDG_RUNTIME_DIR"
