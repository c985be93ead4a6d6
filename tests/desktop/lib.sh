# Shared by the desktop tests: failure reports, a scratch folder, waiting
# with a deadline, and the processes a test started, ended by their ids.

set -euo pipefail

scratch=$(mktemp -d "${TMPDIR:-/tmp}/velmora-desktop.XXXXXX")
started_pids=()

# No session bus answers here. Without an address, a Qt program on X asks
# libdbus for one when its accessibility bridge starts, and libdbus then
# forks from the threaded program to launch a bus for the display: a bus no
# test started, and in the sanitizer build a child that can hang for good in
# malloc, since that runtime's allocator lock may be held by another thread
# at the fork (the window then never comes up).
export DBUS_SESSION_BUS_ADDRESS="unix:path=$scratch/no-session-bus"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

note() { echo "-- $*"; }

cleanup() {
  local pid
  for pid in "${started_pids[@]}"; do
    if kill -0 "$pid" 2>/dev/null; then
      kill "$pid" 2>/dev/null || true
      # A process that ignores the polite request gets a second, firm one.
      for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
      kill -9 "$pid" 2>/dev/null || true
    fi
  done
  rm -rf "$scratch"
}
trap cleanup EXIT

# started PID: ends PID with the test.
started() { started_pids+=("$1"); }

# show_log_on_failure LOG: a test that fails prints LOG, the program's
# output, before its processes are ended.
show_log_on_failure() {
  log_on_failure=$1
  trap 'status=$?; if [ $status -ne 0 ]; then echo "--- program output" >&2; cat "$log_on_failure" >&2; fi; cleanup; exit $status' EXIT
}

# visible_window NAME [SECONDS]: the id of the first shown window whose name
# matches NAME, waiting up to SECONDS (30) for it; nothing when none came.
visible_window() { timeout "${2:-30}" xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n 1; }

# start_xvfb [SCREEN]: an X server of the test's own, on a display number it
# picks itself, with one screen of SCREEN (1024x768x24); exports DISPLAY and
# sets xvfb_pid. A test may start more than one.
start_xvfb() {
  local screen=${1:-1024x768x24} number fifo
  fifo=$(mktemp -u "$scratch/displayfd.XXXXXX")
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$fifo" >"$fifo.log" 2>&1 &
  xvfb_pid=$!
  started "$xvfb_pid"
  read -r -t 30 number <"$fifo" || { cat "$fifo.log" >&2; fail "Xvfb did not start"; }
  export DISPLAY=":$number"
  note "Xvfb on $DISPLAY"
}

# process_gone PID: PID has ended (a child not yet waited for counts).
process_gone() { [ ! -e "/proc/$1" ] || [ "$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null)" = Z ]; }

# Fails unless no process but the test's own runs with XDG_RUNTIME_DIR set
# to DIR: expect_nothing_left DIR, once the test has stopped its servers.
expect_nothing_left() {
  local environ pid left=()
  for environ in /proc/[0-9]*/environ; do
    pid=${environ#/proc/}
    pid=${pid%/environ}
    [ "$pid" != $$ ] && [ "$pid" != "$BASHPID" ] || continue
    if { tr '\0' '\n' <"$environ"; } 2>/dev/null | grep -qxF "XDG_RUNTIME_DIR=$1"; then
      left+=("$pid $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)")
    fi
  done
  [ ${#left[@]} -eq 0 ] || fail "still running after the servers were stopped: ${left[*]}"
  note "every server stopped; nothing left running in $1"
}

# Median, lowest and highest of the numbers on stdin, one a line.
stats() { sort -g | awk '{a[NR] = $1} END {printf "%s %s %s", (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2, a[1], a[NR]}'; }

# wait_until SECONDS COMMAND...: runs COMMAND until it succeeds or the time
# is up; false when the time ran out.
wait_until() {
  local seconds=$1
  shift
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.2
  done
}

# Fails unless process PID ends within SECONDS (20) and with status 0:
# expect_clean_end PID WHAT [SECONDS], WHAT saying what should have ended it.
expect_clean_end() {
  local pid=$1 status=0
  ended() { ! kill -0 "$pid" 2>/dev/null; }
  wait_until "${3:-20}" ended || fail "the program still runs after $2"
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || fail "after $2 the program ended with status $status"
  note "$2: the program ended with status 0"
}

# What a desktop file sets KEY to, as written.
desktop_value() {
  sed -n "s/^$2=//p" "$1" | head -n 1
}

# The program an Exec value starts: its first argument, unquoted and
# unescaped as the desktop entry format says.
exec_program() {
  local value=$1 program
  if [[ $value == \"* ]]; then
    program=${value#\"}
    program=${program%%\" *}
    program=${program%\"}
    program=$(printf '%s' "$program" | sed -e 's/\\\\/\\/g' -e 's/\\\(.\)/\1/g')
  else
    program=${value%% *}
  fi
  printf '%s' "${program//%%/%}"
}

# check_installed ROOT ENTRY: the files the desktop entry ENTRY (a path under
# ROOT) points to are there under ROOT: the launcher it runs, the program the
# launcher starts, the folder it starts in with every picture, its rendition
# at twice the density and the theme, the icon at each size, and the
# metainfo that names the entry.
check_installed() {
  local root=$1 entry=$2 id exec_line program path icon size found
  id=$(basename "$entry" .desktop)
  [ -f "$root$entry" ] || fail "no desktop entry at $root$entry"
  exec_line=$(desktop_value "$root$entry" Exec)
  program=$(exec_program "$exec_line")
  [[ $program == /* ]] || fail "Exec does not name the launcher by its full path: $exec_line"
  [ -x "$root$program" ] || fail "Exec names $program, which is not an executable file in the package"
  [ "$(desktop_value "$root$entry" TryExec)" = "$program" ] || fail "TryExec and Exec name different programs"
  grep -q '^exec "\$here/' "$root$program" || fail "$program is not the launcher"

  local prefix=${program%/bin/velmora}
  [ -x "$root$prefix/libexec/velmora/velmora" ] || fail "no program at $prefix/libexec/velmora/velmora"

  path=$(desktop_value "$root$entry" Path)
  [ "$path" = "$prefix/share/velmora" ] || fail "Path is $path, not the launcher's data folder $prefix/share/velmora"
  local n picture missing=0
  for n in $(seq -f '%03g' 1 151); do
    for picture in "$n.jpg" "$n@2x.jpg"; do
      [ -s "$root$path/Data/$picture" ] || { echo "missing $path/Data/$picture" >&2; missing=$((missing + 1)); }
    done
  done
  [ "$missing" -eq 0 ] || fail "$missing pictures missing under $path/Data"
  [ -s "$root$path/Data/Quorreltheme.wav" ] || fail "no theme music at $path/Data/Quorreltheme.wav"

  icon=$(desktop_value "$root$entry" Icon)
  [ "$icon" = "$id" ] || fail "Icon is $icon, not the application id $id"
  for size in 32 48 256; do
    found="$root$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png"
    [ -s "$found" ] || fail "no ${size}x${size} icon at $found"
    [ "$(identify -format '%wx%h' "$found")" = "${size}x${size}" ] || fail "$found is not ${size}x${size}"
  done

  local metainfo="$root$prefix/share/metainfo/$id.metainfo.xml"
  [ -f "$metainfo" ] || fail "no metainfo at $metainfo"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $id.desktop"
}

# validate_metadata PREFIX_DIR ENTRY: the desktop entry and the metainfo
# under PREFIX_DIR pass their validators, and the metainfo finds the entry.
validate_metadata() {
  local prefix_dir=$1 entry=$2
  desktop-file-validate "$entry" || fail "desktop-file-validate rejects $entry"
  # Our domain's top level is one the validator does not know; all else must pass.
  appstreamcli validate-tree --no-net --strict --override=cid-maybe-not-rdns=pedantic "$prefix_dir" ||
    fail "appstreamcli rejects the metadata under $prefix_dir"
}

# runs_program PID PROGRAM: whether process PID is running PROGRAM by now.
runs_program() { [ "$(readlink "/proc/$1/exe" 2>/dev/null)" = "$2" ]; }

# check_launcher_starts PREFIX_DIR: the launcher under PREFIX_DIR, called
# through a link from another folder and by name through PATH, starts the
# program under PREFIX_DIR with the data folder as its current directory.
check_launcher_starts() {
  local prefix_dir=$1 program home how pid
  program=$(realpath "$prefix_dir/libexec/velmora/velmora")
  home=$(realpath "$prefix_dir/share/velmora")
  mkdir -p "$scratch/elsewhere"
  ln -sf "$prefix_dir/bin/velmora" "$scratch/elsewhere/velmora-link"
  for how in link path; do
    case $how in
      link) env -C "$scratch/elsewhere" QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy ./velmora-link >"$scratch/run-$how.log" 2>&1 & ;;
      path) env -C / PATH="$prefix_dir/bin:$PATH" QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy velmora >"$scratch/run-$how.log" 2>&1 & ;;
    esac
    pid=$!
    started "$pid"
    # The launcher keeps its process id when it hands over to the program.
    wait_until 30 runs_program "$pid" "$program" ||
      { cat "$scratch/run-$how.log" >&2; fail "started by $how, the launcher did not run $program"; }
    [ "$(readlink "/proc/$pid/cwd")" = "$home" ] ||
      fail "started by $how, the program runs in $(readlink "/proc/$pid/cwd"), not in $home"
    sleep 1
    kill -0 "$pid" 2>/dev/null || { cat "$scratch/run-$how.log" >&2; fail "started by $how, the program ended at once"; }
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    note "launcher started by $how: program $program in $home"
  done
}

# Screenshots and their regions, for the tests that look at a real screen.
# Each called in a subshell: every file gets a name of its own.
screenshot() {
  local out
  out=$(mktemp "$scratch/shot-XXXXXX.png")
  import -window root "$out"
  echo "$out"
}
# crop IMAGE X Y W H
crop() {
  local out
  out=$(mktemp "$scratch/crop-XXXXXX.png")
  convert "$1" -crop "$4x$5+$2+$3" +repage "$out"
  echo "$out"
}
# A region given in the client area's pixels, on the screen or in a render.
# The test sets win_x and win_y, where the window's menu bar begins on the
# screen, and bar, the menu bar's height.
on_screen() { crop "$1" $((win_x + $2)) $((win_y + bar + $3)) "$4" "$5"; }
in_render() { crop "$1" "$2" $((bar + $3)) "$4" "$5"; }
# How many pixels of two regions differ beyond a small tolerance.
# (compare's status tells only whether they differ at all.)
differing() { { compare -metric AE -fuzz 6% "$1" "$2" null: 2>&1 || true; } | awk '{printf "%d", $1}'; }
non_white() {
  convert "$1" -fill white -fuzz 3% -opaque white -fill black +opaque white -negate -format '%[fx:mean*w*h]' info: |
    awk '{printf "%d", $1}'
}

# Input through an X server of the test's own, checked where it arrived, so
# that a test fails on the program, not on when the server took its events.
# click_in WINDOW X Y: a click at X, Y inside WINDOW once the server has its
# pointer there; fails saying so when it has not.
click_in() {
  local X Y SCREEN WINDOW want_x want_y
  eval "$(xdotool getwindowgeometry --shell "$1" | grep -E '^(X|Y)=' | sed 's/^/local win_/')"
  want_x=$((win_X + $2)) want_y=$((win_Y + $3))
  xdotool mousemove --window "$1" "$2" "$3"
  eval "$(xdotool getmouselocation --shell)"
  [ "$X,$Y" = "$want_x,$want_y" ] || fail "the X pointer is at $X,$Y, not at $want_x,$want_y where it was sent"
  xdotool click 1
}
# expect_typed BEFORE X Y W H WHAT: the box at the client area's X, Y, W, H
# on the screen no longer looks as in the screenshot BEFORE, once WHAT was
# typed into it: the keys reached it.
expect_typed() {
  local before=$1 what=$6 box=("$2" "$3" "$4" "$5")
  changed_box() { [ "$(differing "$(on_screen "$(screenshot)" "${box[@]}")" "$(on_screen "$before" "${box[@]}")")" -gt 20 ]; }
  wait_until 10 changed_box || fail "$what typed into its box did not show there: the keys did not reach the box"
}

# The picture box (inside its border) and the block of labels at the top
# right, in client pixels: x y w h.
region_of() {
  case $1 in
    picture) echo 329 185 183 207 ;;
    labels) echo 192 8 330 170 ;;
    name-box) echo 88 200 81 25 ;;
    number-box) echo 88 248 81 25 ;;
  esac
}

# expect_labels_as_render SHOT RENDER WHAT: the labels region of the
# screenshot SHOT is the same as in the offscreen RENDER; WHAT says when.
expect_labels_as_render() {
  local d
  d=$(differing "$(on_screen "$1" "${labels[@]}")" "$(in_render "$2" "${labels[@]}")")
  note "$3: labels differ from the offscreen render in $d pixels"
  [ "$d" -lt 300 ] || fail "$3 the labels look unlike the offscreen render ($d pixels differ)"
}

# Fails unless the picture and the labels of the screenshot SHOT are those of
# the offscreen render RENDER: expect_entry_shown SHOT RENDER WHAT.
expect_entry_shown() {
  local region rect d
  for region in picture labels; do
    read -r -a rect <<<"$(region_of "$region")"
    d=$(differing "$(on_screen "$1" "${rect[@]}")" "$(in_render "$2" "${rect[@]}")")
    note "$3: the $region region differs from the offscreen render in $d pixels"
    [ "$d" -lt 300 ] || fail "after $3 the $region is not that entry's ($d pixels differ)"
  done
}
