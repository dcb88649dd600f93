#!/usr/bin/env bash
# Measures the check of a whole SEF file with the rules between records (Verifica_Arquivo_SEF) on
# files of 10 thousand and 1 million lines that the benchmark writes: lines per second and peak
# memory (/usr/bin/time -v). Builds the benchmark in BUILD_DIR (default build/) first.
#   scripts/measure-check.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" --target quelvar_verificacao_bench >/dev/null
bench="$build/bench/quelvar_verificacao_bench"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
for notas in 1000 100000; do
  "$bench" gera "$dir/sef.txt" "$notas"
  out=$(/usr/bin/time -v "$bench" "$dir/sef.txt" 2>"$dir/time.txt")
  pico=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$dir/time.txt")
  echo "$notas notas: $out; pico de memória $((pico / 1024)) MB"
done
