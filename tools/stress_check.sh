#!/usr/bin/env bash
# Runs the tests of a built folder twice in a row while every core is kept busy beside them, to show that no test
# leans on a wall-clock margin that a busy machine misses.
#
#   tools/stress_check.sh [PRESET] [CTEST_ARG...]     (PRESET default or asan, of a folder already built)
#
# The load is one stress-ng worker for each core, at the tests' own priority; only that process is ended after.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh
preset="${1:-default}"
shift || true
export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1
jobs="${RIFT_JOBS:-$(nproc)}"
stress-ng --cpu "$(nproc)" --quiet &
load_pid=$!
trap 'kill "$load_pid" 2>/dev/null; wait "$load_pid" 2>/dev/null || true' EXIT
sleep 5
status=0
for pass in 1 2; do
  echo "stress_check: pass $pass, load $(cut -d' ' -f1-3 /proc/loadavg)"
  start=$(date +%s)
  ctest --preset "$preset" -j "$jobs" "$@" || status=1
  echo "stress_check: pass $pass took $(($(date +%s) - start)) s, load $(cut -d' ' -f1-3 /proc/loadavg)"
done
exit $status
