#!/usr/bin/env bash
# Peak resident memory (VmHWM) after a full session of the real window
# against the bare window program once it is up, both offscreen, music on
# the dummy driver.
#
#   bench/memory.sh BUILD_DIR
set -euo pipefail
cd "${1:-build}"
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
full=$(./bench/velmora_memory 2>/dev/null)

# The bare program runs until closed: its peak is read once it has long
# been idle.
./bench/velmora_bare_window >/dev/null 2>&1 &
bare_pid=$!
sleep 2
bare=$(awk '/^VmHWM:/ {print $2}' "/proc/$bare_pid/status")
kill "$bare_pid"
wait "$bare_pid" 2>/dev/null || true

echo "peak memory: velmora ${full} kB, bare window ${bare} kB, difference $(awk -v a="$full" -v b="$bare" 'BEGIN {printf "%.1f", (a - b) / 1024}') MB"
