#!/usr/bin/env bash
# The start-up probe's own check, in an Xvfb of its own: a window mapped
# 50 ms late is measured 50 +- 5 ms later than the same window mapped at
# once, median of ROUNDS interleaved pairs (a loaded machine shifts single
# runs, not the median of their differences).
#   probe_check.sh PROBE WINDOW [ROUNDS]
source "$(dirname "$0")/../../tests/desktop/lib.sh"
probe=$1 window=$2 rounds=${3:-15}

start_xvfb 640x480x24

map_ms() { "$probe" map -- "$@" | sed -n 's/^map_ms=\([0-9.]*\) .*/\1/p'; }

differences=()
for round in $(seq "$rounds"); do
  at_once=$(map_ms "$window") || fail "the probe failed on the window mapped at once"
  late=$(map_ms "$window" --delay-ms 50) || fail "the probe failed on the window mapped late"
  [ -n "$at_once" ] && [ -n "$late" ] || fail "the probe printed no map time"
  differences+=("$(awk -v a="$at_once" -v b="$late" 'BEGIN {printf "%.3f", b - a}')")
  note "round $round: at once $at_once ms, 50 ms late $late ms"
done
median=$(printf '%s\n' "${differences[@]}" | stats | cut -d' ' -f1)
note "median difference $median ms"
awk -v d="$median" 'BEGIN {exit !(d >= 45 && d <= 55)}' || fail "a 50 ms delay was measured as $median ms"
