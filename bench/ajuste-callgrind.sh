#!/usr/bin/env bash
# Instructions of one field fitted as the record frame fits it: record 54's twenty fields with the
# texts of the benchmark's accepted call, counted by callgrind on quelvar_ajuste_bench.
#
#   bench/ajuste-callgrind.sh [BUILD_DIR]     (default build/; builds quelvar_ajuste_bench there first)
#
# Only what runs inside ajustaCampos54 is counted. The record is fitted 100 and 1,100 times, and
# the difference divided by 1,000 calls and 20 fields is the cost of one field.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
cmake --build "$build" --target quelvar_ajuste_bench >/dev/null
bench=$build/bench/quelvar_ajuste_bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

count() {
  local out=$work/cg.$1
  valgrind --tool=callgrind --callgrind-out-file="$out" --toggle-collect='ajustaCampos54*' \
    "$bench" --calls "$1" >/dev/null 2>"$work/log" || { cat "$work/log" >&2; exit 1; }
  callgrind_annotate "$out" 2>/dev/null | awk '/PROGRAM TOTALS/ {gsub(",", "", $1); print $1}'
}

t1=$(count 100)
t2=$(count 1100)
record=$(((t2 - t1) / 1000))
printf 'record 54, 20 fields: %d instructions; %d.%d a field\n' "$record" $((record / 20)) $(((record % 20) * 10 / 20))
