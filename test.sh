#!/usr/bin/env bash
# Installs what is missing, checks formatting, builds and runs every test (also under the sanitizers with --asan).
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

mapfile -t sources < <(git ls-files --cached --others --exclude-standard -- 'src/*.cpp' 'src/*.h' 'tools/*.cpp' 'tools/*.h' 'tests/*.cpp' 'tests/*.h')
if ((${#sources[@]})); then
  clang-format --dry-run --Werror "${sources[@]}"
fi

cmake --preset default >/dev/null
cmake --build --preset default
ctest --preset default

if ((asan)); then
  cmake --preset asan >/dev/null
  cmake --build --preset asan
  ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 ctest --preset asan
fi
