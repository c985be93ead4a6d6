#!/usr/bin/env bash
# A smoke run of the whole-window rows of bench/run.sh, in an Xvfb of its
# own: the probe's map of the real program and of the bare window with the
# memory reading, and a few Down-key steps over the real program and over
# its floor. Not a timing assertion: each run must give its figures.
# Run from the build folder.
#   window_smoke.sh PROBE PROGRAM BARE_WINDOW BARE_ENTRY
source "$(dirname "$0")/../../tests/desktop/lib.sh"
probe=$1 program=$2 bare_window=$3 bare_entry=$4

start_xvfb
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

for command in "$program" "$bare_window"; do
  out=$("$probe" map --rss-after-ms 100 -- "$command") || fail "the probe failed on $command"
  [[ $out =~ ^map_ms=[0-9.]+\ paint_ms=[0-9.]+\ rss_kb=[0-9]+$ ]] || fail "unexpected output for $command: $out"
  note "$command: $out"
done
for command in "$program" "$bare_entry"; do
  out=$("$probe" step --steps 3 --click 50,24 --region 328,184,185,209 --client-height 474 -- "$command") ||
    fail "the probe's steps failed on $command"
  [[ $out =~ ^step_us=[0-9.]+,[0-9.]+,[0-9.]+$ ]] || fail "unexpected steps for $command: $out"
  note "$command: $out"
done
