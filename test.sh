#!/usr/bin/env bash
# Installs what is missing, checks formatting, builds and runs every test (also under the sanitizers with --asan).
# With --asan the sanitizer build follows the plain tests and takes the plain build's baked assets.
# The seconds of each part are printed at the end, also when a part failed.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
asan=0
for arg in "$@"; do
  case "$arg" in
    --asan) asan=1 ;;
    *) echo "usage: $0 [--asan]" >&2; exit 2 ;;
  esac
done

# One test for each core: the longest start first (ctest's cost data, which a fresh build folder takes from
# tests/test_costs.txt), so the last to end is never a long one started late. RIFT_JOBS changes the number.
jobs="${RIFT_JOBS:-$(nproc)}"
# A test under the sanitizers takes up to about 1.5 GB: no more of them at once than the memory holds.
available_kb=$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo)
sanitizer_jobs=$((available_kb / 1500000))
sanitizer_jobs=$((sanitizer_jobs < 1 ? 1 : (sanitizer_jobs > jobs ? jobs : sanitizer_jobs)))

timings=()
started=$(date +%s)
report() {
  local line
  for line in "${timings[@]}"; do echo "time: $line s"; done
  echo "time: all $(($(date +%s) - started)) s, processor $(cpu_seconds) s"
}
trap report EXIT
# The processor seconds of the children that have ended so far, user and system: a figure that a busy machine
# changes far less than the wall clock's.
cpu_seconds() {
  awk -v hz="$(getconf CLK_TCK)" '{ printf "%d", ($16 + $17) / hz }' "/proc/$$/stat"
}
# part NAME COMMAND...: runs the command and notes its seconds on the wall clock and of processor time.
part() {
  local name=$1 start cpu
  shift
  start=$(date +%s)
  cpu=$(cpu_seconds)
  local status=0
  "$@" || status=$?
  timings+=("$name $(($(date +%s) - start)) s, processor $(($(cpu_seconds) - cpu))")
  return $status
}

check_format() {
  local sources
  mapfile -t sources < <(git ls-files --cached --others --exclude-standard -- 'src/*.cpp' 'src/*.h' 'tools/*.cpp' 'tools/*.h' 'tests/*.cpp' 'tests/*.h')
  if ((${#sources[@]})); then
    clang-format --dry-run --Werror "${sources[@]}"
  fi
}
build() {  # PRESET
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1" -j "$jobs"
}

part format check_format
part "plain build" build default
failed=0
# The LAN scenarios run beside the rest in a ctest of their own, three at a time. Each asks ctest for three slots,
# so that its devices are not starved, and in one run with the rest ctest starts such a test only when three slots
# are free at once: in a full run, that is only at the end, and the longest of them ran almost alone. Their devices
# spend most of their time waiting on the wall clock, about a core for a whole scenario.
plain_tests() {
  local lan_log=build/Testing/lan-scenarios.log status=0 lan_status=0
  mkdir -p build/Testing
  ctest --preset default -L lanprocs -j 9 >"$lan_log" 2>&1 &
  local lan_pid=$!
  ctest --preset default -LE lanprocs -j "$jobs" || status=1
  wait "$lan_pid" || lan_status=1
  cat "$lan_log"
  return $((status | lan_status))
}
part "plain tests" plain_tests || failed=1
if ((asan)); then
  # After the plain tests, not beside them: the LAN scenarios and the real-window runs play on the wall clock, and a
  # build competing for the cores makes their devices miss each other's waits.
  part "sanitizer build" build asan
  export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1
  part "sanitizer tests" ctest --preset asan -j "$sanitizer_jobs" || failed=1
fi
exit $failed
