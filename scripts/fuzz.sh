#!/usr/bin/env bash
# Builds the fuzz target of every export with clang and libFuzzer (in build-fuzz/) and fuzzes it
# for SECONDS (default 60) on every core, from the committed seed corpus (fuzz/corpus) and what
# earlier runs found (build-fuzz/corpus). Fails on any finding: a crash, a sanitizer report or a
# breach of the header's contract; the input that shows it is left in build-fuzz/findings/.
#   scripts/fuzz.sh 90
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
root=$PWD
cmake --preset fuzz # clang, libFuzzer, in build-fuzz/
cmake --build --preset fuzz
mkdir -p build-fuzz/corpus build-fuzz/findings
# Absolute paths: the target works in a folder of its own.
"$root/build-fuzz/fuzz/quelvar_fuzz" -fork="$(nproc)" -max_total_time="$seconds" -max_len=8192 -timeout=20 \
  -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$root/build-fuzz/findings/" \
  "$root/build-fuzz/corpus" "$root/fuzz/corpus"
if [ -n "$(ls -A build-fuzz/findings)" ]; then
  echo "fuzz: findings in build-fuzz/findings/" >&2
  exit 1
fi
echo "fuzz: no finding in ${seconds} s"
