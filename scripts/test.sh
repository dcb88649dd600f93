#!/usr/bin/env bash
# Builds the project and runs every test.
#   scripts/test.sh             the normal build, in build/
#   scripts/test.sh --sanitize  the same suite built with AddressSanitizer and
#                               UndefinedBehaviorSanitizer, in build-sanitize/
#   scripts/test.sh --release   the same suite in a Release build (as a user builds the released
#                               source), without the benchmarks and the demonstration window,
#                               in build-release/
#   scripts/test.sh --all       everything CI runs: the three builds above, the Windows DLLs
#                               with their suite under wine64, the ThreadSanitizer test and a
#                               bounded fuzzing run of every export
# Warnings are errors in all of them (QUELVAR_WERROR).
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" = "--all" ]; then
  started=$SECONDS
  step() {
    local t=$SECONDS
    "$@"
    echo "test.sh --all: '$*' took $((SECONDS - t)) s"
  }
  step bash scripts/test.sh
  step bash scripts/test-windows.sh
  step bash scripts/test.sh --sanitize
  step bash scripts/test.sh --release
  step bash scripts/tsan.sh
  step bash scripts/fuzz.sh 75
  echo "test.sh --all: every suite passed in $((SECONDS - started)) s"
  exit 0
fi

dir=build
flags=(-DQUELVAR_WERROR=ON)
if [ "${1:-}" = "--sanitize" ]; then
  dir=build-sanitize
  flags+=(-DQUELVAR_SANITIZE=ON -DQUELVAR_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug)
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
if [ "${1:-}" = "--release" ]; then
  dir=build-release
  flags+=(-DCMAKE_BUILD_TYPE=Release -DQUELVAR_BENCH=OFF -DQUELVAR_DEMO=OFF)
fi

cmake -S . -B "$dir" -G Ninja "${flags[@]}"
cmake --build "$dir"
ctest --test-dir "$dir" --output-on-failure --timeout 300 -j "$(nproc)"
