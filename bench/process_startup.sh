#!/usr/bin/env bash
# Whole-process start-up under Xvfb: from exec until the window is mapped,
# for the real program and for a bare Qt window program, N runs each,
# alternating. Prints the median of each in milliseconds and their ratio.
#
#   bench/process_startup.sh BUILD_DIR [RUNS]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
runs=${2:-20}
cd "$build"

display=""
for n in $(seq 90 140); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free X display" >&2; exit 1; }
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
export DISPLAY=$display
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
export SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb

# Milliseconds from exec until a window with this title is viewable.
measure() {
  local title=$1; shift
  local start end pid
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1 &
  pid=$!
  until xdotool search --onlyvisible --name "^${title}\$" >/dev/null 2>&1; do
    if ! kill -0 "$pid" 2>/dev/null; then echo "$title exited before mapping" >&2; return 1; fi
  done
  end=$(date +%s%N)
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo $(( (end - start) / 1000 ))
}

median() { sort -n | awk '{a[NR]=$1} END {m=(NR%2)?a[(NR+1)/2]:(a[NR/2]+a[NR/2+1])/2; printf "%.1f", m/1000}'; }

# One warm-up of each, so that both start from the page cache.
measure "Velmora 1.0" ./velmora >/dev/null
measure "Bare Window" ./bench/velmora_bare_window >/dev/null

real=() bare=()
for _ in $(seq "$runs"); do
  real+=("$(measure "Velmora 1.0" ./velmora)")
  bare+=("$(measure "Bare Window" ./bench/velmora_bare_window)")
done
real_ms=$(printf '%s\n' "${real[@]}" | median)
bare_ms=$(printf '%s\n' "${bare[@]}" | median)
echo "whole-process start-up: velmora ${real_ms} ms, bare window ${bare_ms} ms, ratio $(awk -v a="$real_ms" -v b="$bare_ms" 'BEGIN {printf "%.2f", a / b}') (median of $runs)"
