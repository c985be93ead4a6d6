#!/usr/bin/env bash
# The built program on Wayland, with no X display of its own, in westons of
# the test's own on sockets in a private runtime folder. First the headless
# backend: the window shows in the compositor's own screenshot. Then the X11
# backend nested in a private Xvfb, so that the test clicks and types into
# the compositor as a user does and reads back what the compositor shows. The
# window comes up as the offscreen render shows it, a number typed into the
# quick search shows its entry (picture and labels), the Music menu opens and
# closes, the About box comes and goes, the chart window comes up and closes
# by its title bar's close button, and Exit, Yes, OK ends the program with
# status 0. Window positions are the compositor's: the test finds each
# window on the screen by its render. Before it judges the window, the test
# checks that weston's pointer is where the X pointer was sent and that the
# first keys reached the box they were typed into. Run from the build folder.
#   wayland_test.sh PROGRAM SNAPSHOT EARLY_ENTRY
# With VELMORA_TEST_EARLY_ENTRY=1, EARLY_ENTRY (the library
# weston_early_entry.cpp builds) is preloaded into the nested weston, which
# then handles the pointer's entry before its first repaint.
source "$(dirname "$0")/lib.sh"
program=$1 snapshot=$2 early_entry=${3:-}

QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy "$snapshot" "$scratch/offscreen" >"$scratch/snapshot.log" 2>&1 ||
  { cat "$scratch/snapshot.log" >&2; fail "velmora-snapshot failed"; }
render_h=$(identify -format '%h' "$scratch/offscreen/main-start.png")
bar=$((render_h - 474))

export XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# No panel, no animations, no on-screen keyboard: the screen shows only the
# windows, as soon as they are drawn.
cat >"$scratch/weston.ini" <<'INI'
[core]
idle-time=0
require-input=false

[shell]
panel-position=none
background-color=0xff203040
locking=false
animation=none
close-animation=none
startup-animation=none
focus-animation=none

[input-method]
path=

[keyboard]
keymap_layout=us
INI
# find_on_screen SCREENSHOT PATCH: where PATCH shows on the screen, as
# "X Y DIFFERING": found on a quarter-size screen first, then to the pixel
# around that place.
find_on_screen() {
  local shot=$1 patch=$2 out x y w h
  read -r w h <<<"$(identify -format '%w %h' "$patch")"
  convert "$shot" -scale 25% "$scratch/find-screen.png"
  convert "$patch" -scale 25% "$scratch/find-patch.png"
  # A match reads "DIFFER (NORMALISED) @ X,Y"; anything else, such as
  # "images too dissimilar", is none.
  out=$({ compare -metric RMSE -subimage-search "$scratch/find-screen.png" "$scratch/find-patch.png" null: 2>&1 || true; } | tail -n 1)
  [[ $out =~ ^[0-9.e+-]+\ \([0-9.e+-]+\)\ @\ ([0-9]+),([0-9]+)$ ]] || { echo "0 0 $((w * h))"; return; }
  x=$((BASH_REMATCH[1] * 4 - 8)) y=$((BASH_REMATCH[2] * 4 - 8))
  [ "$x" -ge 0 ] || x=0
  [ "$y" -ge 0 ] || y=0
  convert "$shot" -crop "$((w + 16))x$((h + 16))+$x+$y" +repage "$scratch/find-around.png"
  out=$({ compare -metric AE -fuzz 6% -subimage-search "$scratch/find-around.png" "$patch" null: 2>&1 || true; } | tail -n 1)
  [[ $out =~ ^([0-9]+)(\.[0-9e+]*)?\ (\([0-9.e+-]+\)\ )?@\ ([0-9]+),([0-9]+)$ ]] || { echo "0 0 $((w * h))"; return; }
  echo "$((x + BASH_REMATCH[4])) $((y + BASH_REMATCH[5])) ${BASH_REMATCH[1]}"
}
# shows PATCH [SHOOTER]: true when PATCH is on the screen that SHOOTER
# (screenshot) takes, nearly to the pixel; sets found_x, found_y.
shows() {
  local patch=$1 shooter=${2:-screenshot} w h
  read -r w h <<<"$(identify -format '%w %h' "$patch")"
  read -r found_x found_y found_differ <<<"$(find_on_screen "$("$shooter")" "$patch")"
  [ "$found_differ" -lt $((w * h / 50)) ]
}
read -r -a labels <<<"$(region_of labels)"
read -r -a picture <<<"$(region_of picture)"
# The main window, found by the top of its labels block.
convert "$scratch/offscreen/main-start.png" -crop "120x60+${labels[0]}+$((bar + labels[1]))" +repage "$scratch/main-patch.png"

# The headless backend has no input devices and draws with pixman; --debug
# lets weston-screenshooter read its output back.
headless=velmora-wayland-headless
weston --backend=headless-backend.so --use-pixman --debug --socket="$headless" --width=1024 --height=768 \
  --config="$scratch/weston.ini" --log="$scratch/weston-headless.log" >"$scratch/weston-headless.out" 2>&1 &
headless_weston=$!
started "$headless_weston"
headless_up() { [ -S "$XDG_RUNTIME_DIR/$headless" ]; }
wait_until 30 headless_up ||
  { cat "$scratch/weston-headless.log" "$scratch/weston-headless.out" >&2; fail "headless weston did not start"; }
mkdir "$scratch/headless-shots"
headless_screenshot() {
  rm -f "$scratch"/headless-shots/*.png
  (cd "$scratch/headless-shots" && WAYLAND_DISPLAY="$headless" weston-screenshooter >/dev/null 2>&1) || true
  ls "$scratch"/headless-shots/*.png 2>/dev/null | head -n 1
}
env -u DISPLAY WAYLAND_DISPLAY="$headless" QT_QPA_PLATFORM=wayland SDL_AUDIODRIVER=dummy \
  "$program" >"$scratch/velmora-headless.log" 2>&1 &
velmora=$!
started "$velmora"
wait_until 30 shows "$scratch/main-patch.png" headless_screenshot ||
  { cat "$scratch/velmora-headless.log" >&2; fail "no Velmora window in the headless compositor's screenshot within 30 s"; }
win_x=$((found_x - labels[0])) win_y=$((found_y - bar - labels[1]))
note "headless weston shows the window, its menu bar at $win_x,$win_y"
expect_labels_as_render "$(headless_screenshot)" "$scratch/offscreen/main-start.png" "in the headless compositor"
kill "$velmora" "$headless_weston"
wait "$velmora" "$headless_weston" 2>/dev/null || true

# A screen larger than the compositor's output, so that nothing of the
# compositor is cut off.
start_xvfb 1280x800x24

socket=velmora-wayland-test
preload=()
if [ "${VELMORA_TEST_EARLY_ENTRY:-}" = 1 ]; then
  [ -f "$early_entry" ] || fail "VELMORA_TEST_EARLY_ENTRY=1 needs the early-entry library as the third argument"
  preload=(env LD_PRELOAD="$early_entry")
  note "weston handles the pointer's entry before its first repaint"
fi
"${preload[@]}" weston --backend=x11-backend.so --socket="$socket" --width=1024 --height=768 \
  --config="$scratch/weston.ini" --log="$scratch/weston.log" >"$scratch/weston.out" 2>&1 &
started $!
compositor_window() { xwininfo -root -children 2>/dev/null | awk '/"Weston Compositor/ {print $1; exit}'; }
compositor_up() { [ -S "$XDG_RUNTIME_DIR/$socket" ] && [ -n "$(compositor_window)" ]; }
wait_until 30 compositor_up || { cat "$scratch/weston.log" "$scratch/weston.out" >&2; fail "weston did not start"; }
output=$(compositor_window)
output_x=$(xwininfo -id "$output" | awk '/Absolute upper-left X/ {print $NF}')
output_y=$(xwininfo -id "$output" | awk '/Absolute upper-left Y/ {print $NF}')
note "weston on $XDG_RUNTIME_DIR/$socket, its output at $output_x,$output_y"
# Keys go to the compositor wherever the pointer is.
xdotool windowfocus --sync "$output"

# weston 10's X11 backend moves its pointer by the steps between X motion
# events, and takes a position only when the X pointer enters its window,
# through a matrix it first works out at its output's first repaint. The X
# pointer starts inside the window as it maps: an entry handled before that
# repaint leaves weston's pointer lost at 0,0, and every click lands where
# the test did not aim. Once the output shows its background, the X pointer
# goes out of the window and back in, and weston takes its place exactly.
pixel_of() { convert "$1" -crop "1x1+$2+$3" -format '%[pixel:p{0,0}]' info:; }
drawn() { [ "$(pixel_of "$(screenshot)" $((output_x + 1000)) $((output_y + 20)))" = "srgb(32,48,64)" ]; }
wait_until 30 drawn || fail "weston's output never showed its background"
xdotool mousemove $((output_x + 1024 + 16)) $((output_y + 384))
xdotool mousemove $((output_x + 700)) $((output_y + 500))
# Where weston draws its pointer, as "X Y" on its output: the top left of
# all that is not the background, which is all the output shows yet.
weston_pointer() {
  convert "$(screenshot)" -crop "1024x768+$output_x+$output_y" +repage -fuzz 3% -fill white -opaque 'srgb(32,48,64)' \
    -trim -format '%X %Y' info: | tr -d +
}
pointer_at() {
  read -r pointer_x pointer_y <<<"$(weston_pointer)"
  pointer_x=${pointer_x:--1} pointer_y=${pointer_y:--1}
  [ "$pointer_x" -ge $(($1 - 4)) ] && [ "$pointer_x" -le $(($1 + 4)) ] &&
    [ "$pointer_y" -ge $(($2 - 4)) ] && [ "$pointer_y" -le $(($2 + 4)) ]
}
wait_until 10 pointer_at 700 500 ||
  fail "weston draws its pointer at $pointer_x,$pointer_y, not at 700,500 where the X pointer was sent: it did not take the pointer's position"
note "weston's pointer is where the X pointer was sent ($pointer_x,$pointer_y for 700,500)"
# The compositor draws the pointer into its output: it waits in the bottom
# right corner, out of the way, between clicks.
park() { xdotool mousemove $((output_x + 1023)) $((output_y + 767)); }
park

env -u DISPLAY WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland SDL_AUDIODRIVER=dummy \
  "$program" >"$scratch/velmora.log" 2>&1 &
velmora=$!
started "$velmora"
show_log_on_failure "$scratch/velmora.log"

wait_until 30 shows "$scratch/main-patch.png" || fail "no Velmora window on the compositor's screen within 30 s"
win_x=$((found_x - labels[0])) win_y=$((found_y - bar - labels[1]))
note "main window on screen, its menu bar at $win_x,$win_y"

start=$(screenshot)
expect_labels_as_render "$start" "$scratch/offscreen/main-start.png" "at start"
[ "$(non_white "$(on_screen "$start" "${picture[@]}")")" -eq 0 ] || fail "the picture box is not empty at start"

# click X Y: a click at the client area's pixel X, Y; menu X: a click on the
# menu bar at X.
click() { xdotool mousemove $((win_x + $1)) $((win_y + bar + $2)) click 1; park; }
menu() { xdotool mousemove $((win_x + $1)) $((win_y + bar / 2)) click 1; park; }

# Entry 76 by its number in the quick search. The digits must show in the
# box before Enter: else the keys went elsewhere, and the window is not to
# blame for what follows.
read -r -a number_box <<<"$(region_of number-box)"
click 128 260
xdotool type --delay 40 76
typed() { [ "$(differing "$(on_screen "$(screenshot)" "${number_box[@]}")" "$(on_screen "$start" "${number_box[@]}")")" -gt 20 ]; }
wait_until 10 typed || fail "the digits 76 typed after a click on the number box did not show in it: the click or the keys did not arrive"
xdotool key Return
picture_shown() { [ "$(non_white "$(on_screen "$(screenshot)" "${picture[@]}")")" -gt 1000 ]; }
wait_until 20 picture_shown || fail "typing 76 and Enter in the number box left the picture box white"
sleep 0.5
expect_entry_shown "$(screenshot)" "$scratch/offscreen/main-076.png" "typing 76 in the number box"

# The Music menu drops down under its title, and Escape closes it.
below_music=(40 0 120 70)
before=$(screenshot)
menu 70
dropped() { [ "$(differing "$(on_screen "$(screenshot)" "${below_music[@]}")" "$(on_screen "$before" "${below_music[@]}")")" -gt 500 ]; }
wait_until 10 dropped || fail "the Music menu did not drop down"
xdotool key Escape
closed_again() { [ "$(differing "$(on_screen "$(screenshot)" "${below_music[@]}")" "$(on_screen "$before" "${below_music[@]}")")" -lt 50 ]; }
wait_until 10 closed_again || fail "Escape did not close the Music menu"
# The keyboard stays on the bar, Music marked as the item it is on, until a
# second Escape leaves the bar.
music_title=(52 $((-bar)) 36 "$bar")
music_marked() { [ "$(differing "$(on_screen "$(screenshot)" "${music_title[@]}")" "$(on_screen "$before" "${music_title[@]}")")" -gt 100 ]; }
wait_until 10 music_marked || fail "after Escape closed the Music menu, Music is not marked on the bar as the item the keyboard is on"
xdotool key Escape
music_unmarked() { ! music_marked; }
wait_until 10 music_unmarked || fail "a second Escape left Music marked on the bar"
note "the Music menu dropped down and closed; Music stayed marked until a second Escape"

# A modal box comes up over the window, and Enter (its OK) takes it away.
screen_changed() { [ "$(differing "$(screenshot)" "$before")" -gt "$1" ]; }
screen_as_before() { [ "$(differing "$(screenshot)" "$before")" -lt 100 ]; }
before=$(screenshot)
menu 201
wait_until 10 screen_changed 2000 || fail "About showed no box"
xdotool key Return
wait_until 10 screen_as_before || fail "Enter did not close the About box"
note "the About box came up and closed"

# The menu bar from the keyboard alone: F10, or Alt pressed and released
# alone, then Right four times to About and Enter. The focus is on the
# picture box first, where those keys open no box if they miss the bar.
click 420 290
# (The compositor draws its pointer in the corner again meanwhile.)
sleep 0.5
for reach in F10 alt; do
  before=$(screenshot)
  xdotool key --delay 150 "$reach" Right Right Right Right Return
  wait_until 10 screen_changed 2000 || fail "$reach, Right four times and Enter showed no About box: the keys did not reach the menu bar"
  xdotool key Return
  wait_until 10 screen_as_before || fail "Enter did not close the About box opened by $reach"
done
note "F10 and Alt alone each reached the menu bar"

# The chart window comes up as its render shows it, and its title bar's
# close button closes it.
chart_w=$(identify -format '%w' "$scratch/offscreen/chart.png")
convert "$scratch/offscreen/chart.png" -crop 160x120+100+150 +repage "$scratch/chart-patch.png"
menu 109
wait_until 30 shows "$scratch/chart-patch.png" || fail "no chart window on the screen within 30 s of choosing Chart"
chart_x=$((found_x - 100)) chart_y=$((found_y - 150))
note "chart window on screen at $chart_x,$chart_y"
# The close button sits where it sits on the main window's title bar.
xdotool mousemove $((chart_x + chart_w - 14)) $((chart_y - 16)) click 1
park
chart_gone() { ! shows "$scratch/chart-patch.png"; }
wait_until 10 chart_gone || fail "the chart window's close button did not close it"
note "the chart window closed by its close button"

# Exit asks, Enter says Yes, the farewell box's OK ends the program.
menu 235
wait_until 10 screen_changed 2000 || fail "Exit asked nothing"
xdotool key Return
sleep 1
kill -0 "$velmora" 2>/dev/null || fail "the program ended before its farewell box"
xdotool key Return
expect_clean_end "$velmora" "Exit, Yes, OK"
