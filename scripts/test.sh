#!/usr/bin/env bash
# Builds the project and runs every test.
#   scripts/test.sh             the normal build, in build/
#   scripts/test.sh --sanitize  the same suite built with AddressSanitizer and
#                               UndefinedBehaviorSanitizer, in build-sanitize/
#   scripts/test.sh --release   the same suite in a Release build (as a user builds the released
#                               source), without the benchmarks and the demonstration window,
#                               in build-release/
#   scripts/test.sh --all       everything CI runs: the three builds above, the Windows DLLs
#                               (x64 and x86) with their suites under wine, the ThreadSanitizer
#                               test and a bounded fuzzing run of every export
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

# The builds are presets of CMakePresets.json (folders, options, the sanitizers' settings).
preset=default
case "${1:-}" in
--sanitize) preset=sanitize ;;
--release) preset=release ;;
"") ;;
*)
  echo "usage: scripts/test.sh [--sanitize | --release | --all]" >&2
  exit 2
  ;;
esac

cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset" -j "$(nproc)"
