#!/usr/bin/env bash
# The built program in a real X server of its own: wait for "Velmora 1.0",
# click the first name in the list, type another name and Enter, read the
# screen back, see the About box come and go, open the chart, close both
# windows as a window manager would, and the program ends with status 0.
# The window is held against its offscreen render under the default scheme,
# whatever scheme the program runs under (VELMORA_TEST_SCHEME):
#   default   no desktop's scheme at all
#   gtk-dark  GNOME's dark style: Qt's GTK platform theme, Adwaita-dark
#   kde-dark  a KDE session's dark colours and widget style, which Qt's own
#             KDE theme reads from kdeglobals (kde_dark.kdeglobals)
# The About box is the desktop's own and follows the scheme: dark under the
# dark ones, which shows the scheme reached the program. Run from the build
# folder.
#   smoke_test.sh PROGRAM WM_CLOSE CATALOGUE_DUMP SNAPSHOT
source "$(dirname "$0")/lib.sh"
program=$1 wm_close=$2 catalogue=$3 snapshot=$4

# Nothing of the user's own desktop reaches the programs.
mkdir "$scratch/config"
unscheme=(env -u QT_QPA_PLATFORMTHEME -u GTK_THEME -u QT_STYLE_OVERRIDE -u XDG_CURRENT_DESKTOP
  -u KDE_SESSION_VERSION -u KDE_FULL_SESSION XDG_CONFIG_HOME="$scratch/config")
scheme=${VELMORA_TEST_SCHEME:-default}
case $scheme in
  default) scheme_env=() ;;
  gtk-dark) scheme_env=(QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark QT_LOGGING_RULES=qt.core.library.debug=true) ;;
  kde-dark)
    cp "$(dirname "$0")/kde_dark.kdeglobals" "$scratch/config/kdeglobals"
    scheme_env=(XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5)
    ;;
  *) fail "VELMORA_TEST_SCHEME is $scheme, not default, gtk-dark or kde-dark" ;;
esac

# The offscreen render of the same states, to hold the real screen against.
"${unscheme[@]}" QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy "$snapshot" "$scratch/offscreen" \
  >"$scratch/snapshot.log" 2>&1 || { cat "$scratch/snapshot.log" >&2; fail "velmora-snapshot failed"; }
last_name=$("$catalogue" | sed -n 's/.*{"number": 151, "name": "\([^"]*\)".*/\1/p')
[ -n "$last_name" ] || fail "no entry 151 in the catalogue dump"

start_xvfb

export XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
"${unscheme[@]}" "${scheme_env[@]}" QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy \
  "$program" >"$scratch/velmora.log" 2>&1 &
velmora=$!
started "$velmora"

show_log_on_failure "$scratch/velmora.log"

main=$(visible_window '^Velmora 1\.0$') || true
[ -n "$main" ] || fail "no window \"Velmora 1.0\" within 30 s"
note "window \"Velmora 1.0\" is $main"
note "under the $scheme scheme"
if [ "$scheme" = gtk-dark ]; then
  grep -q 'platformthemes/libqgtk3.so" loaded library' "$scratch/velmora.log" ||
    fail "the program did not load Qt's GTK platform theme (qt6-gtk-platformtheme)"
fi

# Without a window manager the window sits where it was mapped; read its
# place and size from the server.
geometry() { xwininfo -id "$main" | awk -v key="$1" '$0 ~ key {print $NF}'; }
win_x=$(geometry 'Absolute upper-left X') win_y=$(geometry 'Absolute upper-left Y')
win_w=$(geometry 'Width') win_h=$(geometry 'Height')
[ "$win_w" -eq 527 ] || fail "the window is $win_w pixels wide, not 527"
# The client area is 474 pixels high under the menu bar.
bar=$((win_h - 474))
[ "$bar" -gt 0 ] || fail "the window is $win_h pixels high: no room for the menu bar"
offscreen_h=$(identify -format '%h' "$scratch/offscreen/main-start.png")
[ "$win_h" -eq "$offscreen_h" ] || fail "the real window is $win_h high, the offscreen one $offscreen_h"
note "window at $win_x,$win_y, $win_w x $win_h, menu bar $bar"

# Docks match the window to its desktop entry by its class.
wm_class=$(sed -n 's/^StartupWMClass=//p' "$(dirname "$0")/../../packaging/example.velmora.Velmora.desktop.in")
xprop -id "$main" WM_CLASS | grep -qF "\"$wm_class\"" ||
  fail "the window's $(xprop -id "$main" WM_CLASS) does not name the desktop entry's StartupWMClass $wm_class"

xdotool windowfocus --sync "$main"

read -r -a picture <<<"$(region_of picture)"
read -r -a labels <<<"$(region_of labels)"

start=$(screenshot)
[ "$(non_white "$(on_screen "$start" "${picture[@]}")")" -eq 0 ] || fail "the picture box is not empty at start"
expect_labels_as_render "$start" "$scratch/offscreen/main-start.png" "at start"

# A click on the first name in the list shows its entry.
click_in "$main" 60 $((bar + 22))
picture_shown() { [ "$(non_white "$(on_screen "$(screenshot)" "${picture[@]}")")" -gt 1000 ]; }
wait_until 20 picture_shown || fail "clicking the first name left the picture box white"
first=$(screenshot)
d=$(differing "$(on_screen "$first" "${labels[@]}")" "$(on_screen "$start" "${labels[@]}")")
[ "$d" -gt 500 ] || fail "after the click the labels still show their design-time captions ($d pixels changed)"
expect_entry_shown "$first" "$scratch/offscreen/main-001.png" "entry 1 by a click"

# The name of entry 151 typed into the name box, then Enter.
click_in "$main" 128 $((bar + 212))
xdotool type --delay 40 "$last_name"
# shellcheck disable=SC2046
expect_typed "$first" $(region_of name-box) "\"$last_name\""
xdotool key Return
labels_changed() {
  [ "$(differing "$(on_screen "$(screenshot)" "${labels[@]}")" "$(on_screen "$first" "${labels[@]}")")" -gt 500 ]
}
wait_until 20 labels_changed || fail "typing \"$last_name\" and Enter changed nothing"
sleep 0.5
expect_entry_shown "$(screenshot)" "$scratch/offscreen/main-151.png" "typing entry 151's name \"$last_name\""

# About shows the desktop's own box, in the desktop's scheme; Enter takes
# it away.
click_in "$main" 201 $((bar / 2))
about=$(visible_window '^About$' 10) || true
[ -n "$about" ] || fail "About showed no box"
import -window "$about" "$scratch/about.png"
lightness=$(convert "$scratch/about.png" -colorspace Gray -format '%[fx:int(mean * 100)]' info:)
note "the About box is $lightness % light"
if [ "$scheme" = default ]; then
  [ "$lightness" -gt 60 ] || fail "under the default scheme the About box is dark ($lightness % light)"
else
  [ "$lightness" -lt 40 ] || fail "under the $scheme scheme the About box is light ($lightness % light): the scheme did not reach the program"
fi
xdotool windowfocus --sync "$about"
xdotool key Return
about_gone() { ! xdotool search --onlyvisible --name '^About$' >/dev/null 2>&1; }
wait_until 10 about_gone || fail "Enter did not close the About box"
sleep 0.3
expect_labels_as_render "$(screenshot)" "$scratch/offscreen/main-151.png" "after the About box"

# The menu bar from the keyboard alone: F10, or Alt pressed and released
# alone, then Right four times to About and Enter.
for reach in F10 alt; do
  xdotool windowfocus --sync "$main"
  xdotool key --delay 150 "$reach" Right Right Right Right Return
  about=$(visible_window '^About$' 10) || true
  [ -n "$about" ] || fail "$reach, Right four times and Enter showed no About box: the keys did not reach the menu bar"
  xdotool windowfocus --sync "$about"
  xdotool key Return
  wait_until 10 about_gone || fail "Enter did not close the About box opened by $reach"
done
note "F10 and Alt alone each reached the menu bar"

# "Chart" on the menu bar opens the chart window.
click_in "$main" 109 $((bar / 2))
chart=$(visible_window '^Quorrel Chart$') || true
[ -n "$chart" ] || fail "no window \"Quorrel Chart\" within 30 s of choosing Chart"
note "chart window is $chart"

# Closing the main window leaves the program running for the chart.
"$wm_close" "$main" || fail "cannot send the main window a close request"
main_gone() { ! xdotool search --onlyvisible --name '^Velmora 1\.0$' >/dev/null 2>&1; }
wait_until 20 main_gone || fail "the main window did not close on the close request"
sleep 0.5
kill -0 "$velmora" 2>/dev/null || fail "the program ended with the main window while the chart was open"
note "main window closed; the program runs on for the chart"

"$wm_close" "$chart" || fail "cannot send the chart window a close request"
expect_clean_end "$velmora" "its last window was closed"
