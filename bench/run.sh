#!/usr/bin/env bash
# Every figure beside its floor, as the table of the README's Performance
# section: the Google Benchmark pairs (median of REPETITIONS, interleaved),
# then the real program and its floors under an Xvfb of this script's own,
# timed from the X server's events by velmora_startup_probe (RUNS rounds,
# the program and its floor alternating, A B A B), then peak memory.
#
#   bench/run.sh [BUILD_DIR] [REPETITIONS] [RUNS]
#
# BUILD_DIR is a Release build (default build-perf), e.g.
#   cmake -S . -B build-perf -DCMAKE_BUILD_TYPE=Release && cmake --build build-perf -j8
#
# Each row is one call of `row` (or `memory_row`) below: a new benchmark
# adds its own line there.
here=$(cd "$(dirname "$0")" && pwd)
# A scratch folder, ended processes and an X server of our own, as the
# desktop tests have them.
source "$here/../tests/desktop/lib.sh"
build=$(cd "${1:-build-perf}" && pwd)
repetitions=${2:-10}
runs=${3:-20}
cd "$build"
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy QT_LOGGING_RULES='qt.qpa.*=false'

echo "machine: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//'), $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
echo

csv=$scratch/bench.csv
./bench/velmora_bench --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
  --benchmark_enable_random_interleaving=true --benchmark_format=csv 2>/dev/null >"$csv"

# Median time of one benchmark in microseconds: wall time, or with "cpu"
# the process's CPU time ("/iterations:N" is left out of names).
median() {
  awk -F, -v n="$1_median" -v col="$([ "${2:-}" = cpu ] && echo 4 || echo 3)" \
    '{name = $1; gsub(/"|\/iterations:[0-9]+/, "", name)} name == n {print $col}' "$csv"
}

# row WHAT MEASURED FLOOR UNIT BUDGET [MEASURED_SPREAD FLOOR_SPREAD]: one
# table row; the budget is a ratio, met when measured / floor is at most it.
row() {
  awk -v what="$1" -v m="$2" -v f="$3" -v unit="$4" -v budget="$5" -v ms="${6:-}" -v fs="${7:-}" 'BEGIN {
    r = m / f
    printf "| %s | %.1f %s%s | %.1f %s%s | %.2f | %.2f | %s |\n", what, m, unit, ms, f, unit, fs, r, budget, (r <= budget ? "met" : "missed")
  }'
}

# memory_row WHAT MEASURED_KB FLOOR_KB BUDGET_MB [MEASURED_SPREAD FLOOR_SPREAD]:
# met when measured is at most the floor plus the budget.
memory_row() {
  awk -v what="$1" -v m="$2" -v f="$3" -v budget="$4" -v ms="${5:-}" -v fs="${6:-}" 'BEGIN {
    d = (m - f) / 1024
    printf "| %s | %.1f MB%s | %.1f MB%s | %+.1f MB | +%s MB | %s |\n", what, m / 1024, ms, f / 1024, fs, d, budget, (d <= budget ? "met" : "missed")
  }'
}

# " (LOW to HIGH)" from a stats line, scaled by $2.
spread() { awk -v low="$(echo "$1" | cut -d' ' -f2)" -v high="$(echo "$1" | cut -d' ' -f3)" -v s="${2:-1}" \
  'BEGIN {printf " (%.1f to %.1f)", low * s, high * s}'; }

probe=./bench/velmora_startup_probe
field() { sed -n "s/.*\\b$1=\\([0-9.,]*\\).*/\\1/p" "$2"; }

# Start-up of the real program against the bare window: exec until the
# MapNotify, and resident memory 1 s after it.
startup_rounds() {
  local i
  "$probe" map -- ./velmora >/dev/null  # both from the page cache
  "$probe" map -- ./bench/velmora_bare_window >/dev/null
  for i in $(seq "$runs"); do
    "$probe" map --rss-after-ms 1000 -- ./velmora >>"$scratch/velmora.map"
    "$probe" map --rss-after-ms 1000 -- ./bench/velmora_bare_window >>"$scratch/bare.map"
  done
}

# Showing an entry through the real window: the list clicked on its first
# row, then the Down key 150 times, each time until the picture box
# (client pixels 328,184, 185 x 209) is painted; the median step of each run.
step_rounds() {
  local i program
  for i in $(seq "$1"); do
    for program in ./velmora ./bench/velmora_bare_entry; do
      "$probe" step --steps 150 --click 50,24 --region 328,184,185,209 --client-height 474 -- "$program" |
        sed 's/^step_us=//' | tr ',' '\n' | stats | cut -d' ' -f1 >>"$scratch/$(basename "$program").steps"
    done
  done
}

# The whole-window rows in an X server of our own.
start_xvfb >/dev/null
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
startup_rounds
step_rounds "$(( (runs + 3) / 4 ))"
export QT_QPA_PLATFORM=offscreen
map_velmora=$(field map_ms "$scratch/velmora.map" | stats)
map_bare=$(field map_ms "$scratch/bare.map" | stats)
rss_velmora=$(field rss_kb "$scratch/velmora.map" | stats)
rss_bare=$(field rss_kb "$scratch/bare.map" | stats)
steps_velmora=$(stats <"$scratch/velmora.steps")
steps_bare=$(stats <"$scratch/velmora_bare_entry.steps")
read -r full floor < <(bash "$here/memory.sh" "$build" | awk '{print $4, $8}')

echo "| what | measured | floor | ratio | budget | |"
echo "|---|---|---|---|---|---|"
row "start-up, exec to window mapped, Xvfb" "${map_velmora%% *}" "${map_bare%% *}" ms 1.05 \
  "$(spread "$map_velmora")" "$(spread "$map_bare")"
memory_row "resident memory 1 s after the map" "${rss_velmora%% *}" "${rss_bare%% *}" 5 \
  "$(spread "$rss_velmora" 0.0009765625)" "$(spread "$rss_bare" 0.0009765625)"
row "showing an entry, real window, Xvfb (per Down key)" "${steps_velmora%% *}" "${steps_bare%% *}" us 1.00 \
  "$(spread "$steps_velmora")" "$(spread "$steps_bare")"
row "showing an entry, offscreen (per entry)" "$(awk -v t="$(median BM_ShowEntry)" 'BEGIN {print t / 151}')" \
  "$(awk -v t="$(median BM_ShowEntry_Floor)" 'BEGIN {print t / 151}')" us 1.00
row "start-up, offscreen" "$(awk -v t="$(median BM_Startup)" 'BEGIN {print t / 1000}')" \
  "$(awk -v t="$(median BM_Startup_Floor)" 'BEGIN {print t / 1000}')" ms 1.5
row "random pick (CPU time)" "$(median BM_RandomPick cpu)" "$(median BM_RandomPick_Floor cpu)" us 1.05
row "menu search (CPU time)" "$(median BM_MenuSearch cpu)" "$(median BM_MenuSearch_Floor cpu)" us 1.05
row "search by name (CPU time)" "$(median BM_NameSearch cpu)" "$(median BM_NameSearch_Floor cpu)" us 1.05
row "search by number (CPU time)" "$(median BM_NumberSearch cpu)" "$(median BM_NumberSearch_Floor cpu)" us 1.05
memory_row "peak memory" "$full" "$floor" 12
# A display of a 4000 x 3000 photograph against the same display of a normal
# picture: only the shown corner is decoded; the budget is three times.
row "showing a 4000 × 3000 photograph" "$(median BM_ShowPhoto)" "$(median BM_ShowPhoto_Floor)" us 3
# The peak memory of showing a 6000 × 4000 photograph of each coding, against
# showing one of the program's own pictures, each in a fresh process; in
# brackets what libjpeg's whole decode of it takes.
while IFS=$'\t' read -r what _ display_kb whole_kb floor_kb; do
  memory_row "peak memory showing a photograph: $what" "$display_kb" "$floor_kb" 16 \
    " (whole decode $(awk -v k="$whole_kb" 'BEGIN {printf "%.1f", k / 1024}') MB)"
done < <(./bench/velmora_photo_memory --raw)
