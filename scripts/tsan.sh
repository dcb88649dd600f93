#!/usr/bin/env bash
# Builds the library and the test of several threads calling one session with ThreadSanitizer (in
# build-tsan/) and runs that test; fails on any data race or lock-order problem it reports.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset tsan
cmake --build --preset tsan # the test of several threads only
TSAN_OPTIONS="halt_on_error=1 abort_on_error=1 second_deadlock_stack=1" \
  QV_TEST_TMP="$PWD/build-tsan/tmp" build-tsan/tests/exports/threads_tests
