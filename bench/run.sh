#!/usr/bin/env bash
# Every figure beside its floor, as the table of the README's Performance
# section: the Google Benchmark pairs (median of REPETITIONS), whole-process
# start-up under Xvfb (median of RUNS) and peak memory.
#
#   bench/run.sh [BUILD_DIR] [REPETITIONS] [RUNS]
#
# BUILD_DIR is a Release build (default build-perf), e.g.
#   cmake -S . -B build-perf -DCMAKE_BUILD_TYPE=Release && cmake --build build-perf -j8
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build-perf}" && pwd)
repetitions=${2:-10}
runs=${3:-20}
cd "$build"
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy QT_LOGGING_RULES='qt.qpa.*=false'

echo "machine: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//'), $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
echo

csv=$(mktemp)
trap 'rm -f "$csv"' EXIT
./bench/velmora_bench --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
  --benchmark_enable_random_interleaving=true --benchmark_format=csv 2>/dev/null >"$csv"

# Median time of one benchmark in microseconds: wall time, or with "cpu"
# the process's CPU time, which a busy machine disturbs less and which
# suits the single-threaded handlers ("/iterations:N" is left out of names).
median() {
  awk -F, -v n="$1_median" -v col="$([ "${2:-}" = cpu ] && echo 4 || echo 3)" \
    '{name = $1; gsub(/"|\/iterations:[0-9]+/, "", name)} name == n {print $col}' "$csv"
}

row() {  # what, measured, floor, unit, budget ratio
  awk -v what="$1" -v m="$2" -v f="$3" -v unit="$4" -v budget="$5" 'BEGIN {
    r = m / f
    printf "| %s | %.1f %s | %.1f %s | %.2f | %.2f | %s |\n", what, m, unit, f, unit, r, budget, (r <= budget ? "met" : "missed")
  }'
}

echo "| what | measured | floor | ratio | budget | |"
echo "|---|---|---|---|---|---|"
row "showing an entry (per entry)" "$(awk -v t="$(median BM_ShowEntry)" 'BEGIN {print t / 151}')" \
  "$(awk -v t="$(median BM_ShowEntry_Floor)" 'BEGIN {print t / 151}')" us 1.3
row "start-up, offscreen" "$(awk -v t="$(median BM_Startup)" 'BEGIN {print t / 1000}')" \
  "$(awk -v t="$(median BM_Startup_Floor)" 'BEGIN {print t / 1000}')" ms 1.5
read -r real bare < <(bash "$here/process_startup.sh" "$build" "$runs" | awk '{print $4, $8}')
row "whole-process start-up, Xvfb" "$real" "$bare" ms 1.3
row "random pick (CPU time)" "$(median BM_RandomPick cpu)" "$(median BM_RandomPick_Floor cpu)" us 1.05
row "menu search (CPU time)" "$(median BM_MenuSearch cpu)" "$(median BM_MenuSearch_Floor cpu)" us 1.05
row "search by name (CPU time)" "$(median BM_NameSearch cpu)" "$(median BM_NameSearch_Floor cpu)" us 1.05
row "search by number (CPU time)" "$(median BM_NumberSearch cpu)" "$(median BM_NumberSearch_Floor cpu)" us 1.05
read -r full floor < <(bash "$here/memory.sh" "$build" | awk '{print $4, $8}')
awk -v m="$full" -v f="$floor" 'BEGIN {
  d = (m - f) / 1024
  printf "| peak memory | %.1f MB | %.1f MB | +%.1f MB | +12 MB | %s |\n", m / 1024, f / 1024, d, (d <= 12 ? "met" : "missed")
}'
# A display of a 4000 x 3000 photograph against the same display of a normal
# picture: only the shown corner is decoded; the budget is three times.
row "showing a 4000 × 3000 photograph" "$(median BM_ShowPhoto)" "$(median BM_ShowPhoto_Floor)" us 3
