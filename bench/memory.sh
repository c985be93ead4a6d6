#!/usr/bin/env bash
# Peak resident memory after a full session of the real window against the
# bare window program, both offscreen, music on the dummy driver.
#
#   bench/memory.sh BUILD_DIR
set -euo pipefail
cd "${1:-build}"
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
full=$(./bench/velmora_memory full 2>/dev/null)
bare=$(./bench/velmora_memory bare 2>/dev/null)
echo "peak memory: velmora ${full} kB, bare window ${bare} kB, difference $(( (full - bare) / 1024 )) MB"
