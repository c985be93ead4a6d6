#!/usr/bin/env bash
# What the renditions at twice the density cost, a build against the build
# before them: the size of what is installed of Data/ and of the program
# (stripped, as the package holds it), start-up and resident memory at a
# scale of 1 and of 2 (velmora_startup_probe on an Xvfb of this script's own,
# RUNS rounds, the two builds alternating), and the peak memory of a full
# session at both scales (bench/velmora_memory, offscreen), and showing an
# entry at both scales (velmora_bench's BM_ShowEntry, offscreen, all 151
# entries shown in turn; the median of seven alternating runs).
#
#   bench/density.sh BUILD_DIR BEFORE_BUILD_DIR [RUNS]
#
# Both are Release builds; BEFORE_BUILD_DIR is the parent commit of the change
# (or any build without the renditions). The script exits 1 when a row misses
# its budget.
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../tests/desktop/lib.sh"
after=$(cd "${1:?usage: bench/density.sh BUILD_DIR BEFORE_BUILD_DIR [RUNS]}" && pwd)
before=$(cd "${2:?usage: bench/density.sh BUILD_DIR BEFORE_BUILD_DIR [RUNS]}" && pwd)
runs=${3:-15}
export SDL_AUDIODRIVER=dummy QT_LOGGING_RULES='qt.qpa.*=false'

echo "machine: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//'), $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
echo

missed=0
# row WHAT BEFORE AFTER UNIT KIND BUDGET [BEFORE_SPREAD AFTER_SPREAD]: KIND
# "ratio" is met when after / before is at most BUDGET, "plus" when
# after - before is at most BUDGET.
row() {
  local line
  line=$(awk -v what="$1" -v b="$2" -v a="$3" -v unit="$4" -v kind="$5" -v budget="$6" -v bs="${7:-}" -v as="${8:-}" 'BEGIN {
    if (kind == "ratio") { change = sprintf("%.2f ×", a / b); met = a / b <= budget; shown = budget " ×" }
    else { change = sprintf("%+.2f %s", a - b, unit); met = a - b <= budget; shown = "+" budget " " unit }
    printf "| %s | %.2f %s%s | %.2f %s%s | %s | %s | %s |\n", what, b, unit, bs, a, unit, as, change, shown, (met ? "met" : "missed")
  }')
  echo "$line"
  [[ $line == *"| met |" ]] || missed=1
}

# The bytes of the files installed from BUILD/Data: the pictures, their
# renditions (PATTERN "@2x"), the theme.
data_bytes() { find "$1/Data" -maxdepth 1 -type f \( -name '[0-9][0-9][0-9]*.jpg' -o -name Quorreltheme.wav \) \
  -printf '%s\n' | awk '{s += $1} END {print s / 1048576}'; }
rendition_bytes() { find "$1/Data" -maxdepth 1 -type f -name '[0-9][0-9][0-9]@2x.jpg' -printf '%s\n' |
  awk '{s += $1} END {print s / 1048576}'; }
picture_bytes() { find "$1/Data" -maxdepth 1 -type f -name '[0-9][0-9][0-9].jpg' -printf '%s\n' |
  awk '{s += $1} END {print s / 1048576}'; }
program_bytes() { strip -o "$scratch/stripped" "$1/velmora" && stat -c %s "$scratch/stripped" | awk '{print $1 / 1048576}'; }

# Start-up and resident memory: exec until the window's MapNotify, and
# VmRSS 1 s after it; the builds alternate so that both see the same load.
start_xvfb >/dev/null
export XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
field() { sed -n "s/.*\\b$1=\\([0-9.,]*\\).*/\\1/p" "$2"; }
declare -A folder=([before]="$before" [after]="$after")
for scale in 1 2; do
  for which in before after; do  # both from the page cache
    (cd "${folder[$which]}" && QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale \
      ./bench/velmora_startup_probe map -- ./velmora >/dev/null)
  done
  for i in $(seq "$runs"); do
    for which in before after; do
      (cd "${folder[$which]}" && QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale \
        ./bench/velmora_startup_probe map --rss-after-ms 1000 -- ./velmora) >>"$scratch/$which.$scale.map"
    done
  done
done
median_of() { field "$1" "$2" | stats | cut -d' ' -f1; }
# " (LOW to HIGH)" of a field.
spread_of() { field "$1" "$2" | stats | awk '{printf " (%.1f to %.1f)", $2, $3}'; }
# Peak memory of a full session, offscreen: the median of five runs. With a
# third argument, glibc's mmap threshold is held at its 128 kB start, so that
# a large buffer once freed does not move later ones into the heap, where
# freed memory stays: what the pictures take, without what the allocator keeps.
peak_kb() {
  local build=$1 scale=$2 i
  for i in 1 2 3 4 5; do
    (cd "$build" && env QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR="$scale" ${3:+MALLOC_MMAP_THRESHOLD_=131072} \
      ./bench/velmora_memory 2>/dev/null)
  done | stats | cut -d' ' -f1
}

# Showing an entry, offscreen: microseconds per entry, for BUILD at SCALE,
# into FILE; the two builds alternate, seven runs of three repetitions each.
show_run() {
  (cd "$1" && QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=$2 ./bench/velmora_bench --benchmark_filter='^BM_ShowEntry$' \
    --benchmark_repetitions=3 --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null) |
    awk -F, '$1 ~ /BM_ShowEntry_median/ {print $3 / 151}' >>"$3"
}
for scale in 1 2; do
  for i in $(seq 7); do
    show_run "$before" "$scale" "$scratch/before.$scale.show"
    show_run "$after" "$scale" "$scratch/after.$scale.show"
  done
done
show_us() { stats <"$scratch/$1.$2.show" | cut -d' ' -f1; }

echo "| what | before | after | change | budget | |"
echo "|---|---|---|---|---|---|"
row "Data/ as installed" "$(data_bytes "$before")" "$(data_bytes "$after")" MB plus 4
row "the renditions against the pictures" "$(picture_bytes "$after")" "$(rendition_bytes "$after")" MB ratio 3
row "the program, stripped" "$(program_bytes "$before")" "$(program_bytes "$after")" MB plus 1.5
for scale in 1 2; do
  b=$scratch/before.$scale.map a=$scratch/after.$scale.map
  # At a scale of 1 the renditions are never read: nothing may change.
  if [ "$scale" = 1 ]; then time_budget=1.05 memory_budget=0.5; else time_budget=1.10 memory_budget=4; fi
  row "start-up at $scale×, exec to window mapped, Xvfb" "$(median_of map_ms "$b")" "$(median_of map_ms "$a")" ms \
    ratio "$time_budget" "$(spread_of map_ms "$b")" "$(spread_of map_ms "$a")"
  row "resident memory at $scale× 1 s after the map" "$(median_of rss_kb "$b" | awk '{print $1 / 1024}')" \
    "$(median_of rss_kb "$a" | awk '{print $1 / 1024}')" MB plus "$memory_budget"
  peak_before=$(peak_kb "$before" "$scale") peak_after=$(peak_kb "$after" "$scale")
  row "peak memory at $scale×, full session" "$(awk -v k="$peak_before" 'BEGIN {print k / 1024}')" \
    "$(awk -v k="$peak_after" 'BEGIN {print k / 1024}')" MB plus "$memory_budget"
  if [ "$scale" = 2 ]; then
    peak_before=$(peak_kb "$before" 2 fixed) peak_after=$(peak_kb "$after" 2 fixed)
    row "peak memory at 2×, full session, mmap threshold held" "$(awk -v k="$peak_before" 'BEGIN {print k / 1024}')" \
      "$(awk -v k="$peak_after" 'BEGIN {print k / 1024}')" MB plus "$memory_budget"
  fi
  # At 2x a display decodes the picture and its rendition of four times the
  # pixels, and draws the rendition one to one where it blew the picture up.
  if [ "$scale" = 1 ]; then show_budget=1.05; else show_budget=1.6; fi
  row "showing an entry at $scale×, offscreen (per entry)" "$(show_us before "$scale")" "$(show_us after "$scale")" \
    us ratio "$show_budget"
done
exit "$missed"
