#!/usr/bin/env bash
# The README's picture of the window is what the program renders now: the
# offscreen render of the window with the first entry shown, pixel for pixel.
# When the window or the art changes on purpose, `make screenshot` renews it.
#   screenshot_test.sh SNAPSHOT-PROGRAM SCREENSHOT
source "$(dirname "$0")/../desktop/lib.sh"
snapshot=$1
kept=$2

[ -s "$kept" ] || fail "$kept is missing: make screenshot writes it"
"$snapshot" "$scratch/now" >/dev/null 2>"$scratch/log" || { cat "$scratch/log" >&2; fail "velmora-snapshot failed"; }
rendered="$scratch/now/main-001.png"
[ -s "$rendered" ] || fail "velmora-snapshot wrote no main-001.png"

size_kept=$(identify -format '%wx%h' "$kept")
size_now=$(identify -format '%wx%h' "$rendered")
[ "$size_kept" = "$size_now" ] || fail "$kept is $size_kept, the window renders $size_now: run make screenshot"
# Exact: the same build renders the same pixels, so any difference is a change.
diff=$({ compare -metric AE "$rendered" "$kept" null: 2>&1 || true; } | awk '{printf "%d", $1}')
[ "$diff" = 0 ] || fail "$kept differs from the window in $diff pixels: run make screenshot and look at it"
note "the README's screenshot matches the window ($size_now)"
