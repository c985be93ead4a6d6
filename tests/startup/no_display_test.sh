#!/usr/bin/env bash
# The real program where no display answers: within a second, status 1 and
# one line on stderr that says what is missing and how to run it, not Qt's
# abort; --help and --version answered all the same. Where the platform
# needs no display, it starts.
#   no_display_test.sh PROGRAM
source "$(dirname "$0")/../desktop/lib.sh"
program=$1

runtime="$scratch/runtime"
mkdir -m 700 "$runtime"
# A socket whose compositor has gone: the file is there, nobody listens.
python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$runtime/wayland-gone"
[ -S "$runtime/wayland-gone" ] || fail "could not leave a dead socket behind"
# An X display number no server holds.
free_display=99
while [ -e "/tmp/.X11-unix/X$free_display" ] || [ -e "/tmp/.X$free_display-lock" ]; do
  free_display=$((free_display + 1))
done

clean_env=(env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE
  XDG_RUNTIME_DIR="$runtime" SDL_AUDIODRIVER=dummy)

# name | environment | arguments | what the line must name
cases=(
  "nothing set|||DISPLAY is not set"
  "an X display nobody answers|DISPLAY=:$free_display||:$free_display"
  "a Wayland session without its compositor|XDG_SESSION_TYPE=wayland||$runtime/wayland-0"
  "a compositor's socket left behind|WAYLAND_DISPLAY=wayland-gone||$runtime/wayland-gone"
  "Wayland chosen, no compositor|QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-gone||$runtime/wayland-gone"
  "xcb chosen on the command line|WAYLAND_DISPLAY=wayland-gone|-platform xcb|DISPLAY is not set"
)
for row in "${cases[@]}"; do
  IFS='|' read -r name vars args words <<<"$row"
  read -ra vars_list <<<"$vars"
  read -ra args_list <<<"$args"
  status=0
  start=$(date +%s%N)
  timeout 10 "${clean_env[@]}" "${vars_list[@]}" "$program" "${args_list[@]}" >"$scratch/out" 2>"$scratch/err" || status=$?
  elapsed_ms=$((($(date +%s%N) - start) / 1000000))
  [ "$status" -eq 1 ] || { cat "$scratch/err" >&2; fail "$name: status $status, not 1"; }
  [ "$elapsed_ms" -lt 1000 ] || fail "$name: took $elapsed_ms ms"
  [ "$(wc -l <"$scratch/err")" -eq 1 ] || { cat "$scratch/err" >&2; fail "$name: stderr is not one line"; }
  [ ! -s "$scratch/out" ] || fail "$name: printed on stdout: $(cat "$scratch/out")"
  line=$(cat "$scratch/err")
  for needed in "$words" "desktop session" "xvfb-run"; do
    [[ $line == *"$needed"* ]] || fail "$name: the line does not say \"$needed\": $line"
  done
  note "$name: status 1 in $elapsed_ms ms: $line"
done

# The usage and the version are answered with no display at all: on stdout,
# nothing on stderr, status 0, at once. An argument that only looks like
# them goes to Qt, and so to the display check.
version_line="velmora 1.0.0"
# name | arguments | a line stdout must hold (all of them for the version)
answered=(
  "--help|--help|Usage: velmora"
  "-h|-h|--version"
  "--help after a Qt option|-platform xcb --help|-display DISPLAY"
  "--version|--version|$version_line"
  "--version before --help|--version --help|$version_line"
)
for row in "${answered[@]}"; do
  IFS='|' read -r name args words <<<"$row"
  read -ra args_list <<<"$args"
  status=0
  start=$(date +%s%N)
  timeout 10 "${clean_env[@]}" "$program" "${args_list[@]}" >"$scratch/out" 2>"$scratch/err" || status=$?
  elapsed_ms=$((($(date +%s%N) - start) / 1000000))
  [ "$status" -eq 0 ] || { cat "$scratch/err" >&2; fail "$name: status $status, not 0"; }
  [ "$elapsed_ms" -lt 1000 ] || fail "$name: took $elapsed_ms ms"
  [ ! -s "$scratch/err" ] || fail "$name: printed on stderr: $(cat "$scratch/err")"
  grep -qF -- "$words" "$scratch/out" ||
    fail "$name: stdout does not say \"$words\": $(cat "$scratch/out")"
  if [[ $words == "$version_line" ]]; then
    [ "$(cat "$scratch/out")" = "$version_line" ] || fail "$name: stdout is not just \"$version_line\": $(cat "$scratch/out")"
  else
    for needed in "Usage: velmora" "--help" "--version" "-platform" "-display"; do
      grep -qF -- "$needed" "$scratch/out" || fail "$name: the usage does not name $needed"
    done
  fi
  note "$name: status 0 in $elapsed_ms ms"
done
status=0
timeout 10 "${clean_env[@]}" "$program" --helpful >"$scratch/out" 2>"$scratch/err" || status=$?
[ "$status" -eq 1 ] && [ ! -s "$scratch/out" ] && grep -qF "DISPLAY is not set" "$scratch/err" ||
  fail "--helpful was answered, not passed on: status $status, $(cat "$scratch/out" "$scratch/err")"
note "--helpful: passed on, the display check answered"

# Platforms that need no server start as before, whatever display is missing.
for how in "QT_QPA_PLATFORM=offscreen|" "DISPLAY=:$free_display|-platform offscreen"; do
  IFS='|' read -r vars args <<<"$how"
  read -ra args_list <<<"$args"
  "${clean_env[@]}" "$vars" "$program" "${args_list[@]}" >"$scratch/run.log" 2>&1 &
  pid=$!
  started "$pid"
  sleep 1.5
  kill -0 "$pid" 2>/dev/null || { cat "$scratch/run.log" >&2; fail "with $vars $args the program did not keep running"; }
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  note "with $vars $args: the program runs"
done
