#!/usr/bin/env bash
# Instructions counted by callgrind on the benchmark hosts:
#   - one Registro54 call through the C interface (quelvar_bench), the accepted case and the
#     rejected case (an invalid identifier and CFOP);
#   - fitting record 54's twenty fields as the record frame fits them, with the texts of the
#     accepted call (quelvar_ajuste_bench), per record and per field.
#
#   bench/callgrind.sh [BUILD_DIR]     (default build/; builds both hosts there first)
#
# Only what runs inside Registro54 (ajustaCampos54) is counted (--toggle-collect). Each case runs
# twice, with 200 and with 1,200 calls, and the difference divided by 1,000 is the cost of one
# call in a running session, without the first calls that grow the session's buffers. "library"
# leaves out the C library's open, write and close wrappers, which every accepted call pays by
# design.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
cmake --build "$build" --target quelvar_bench quelvar_ajuste_bench >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# total and system-call-wrapper instructions of one run of a host: "TOTAL WRAPPERS"
#   count HOST FUNCTION CALLS [ARGUMENTS...]
count() {
  local host=$1 function=$2 calls=$3
  shift 3
  local out=$work/cg.$function.$calls.${1:-}
  valgrind --tool=callgrind --callgrind-out-file="$out" --toggle-collect="$function" \
    "$build/bench/$host" --calls "$calls" "$@" >/dev/null 2>"$work/log" || { cat "$work/log" >&2; exit 1; }
  local total wrappers
  total=$(callgrind_annotate "$out" 2>/dev/null | awk '/PROGRAM TOTALS/ {gsub(",", "", $1); print $1}')
  wrappers=$(callgrind_annotate --inclusive=yes --threshold=100 --auto=no "$out" 2>/dev/null |
    awk '/\((open|open64|__libc_open64|write|__libc_write|close|__close)\)|:(open|open64|__libc_open64|write|__libc_write|close|__close) / {
           gsub(",", "", $1); n += $1 } END { print n + 0 }')
  echo "$total $wrappers"
}

printf '%-22s %12s %12s\n' "Registro54 call" "instructions" "library"
for which in accepted rejected; do
  read -r t1 w1 < <(count quelvar_bench Registro54 200 "$which")
  read -r t2 w2 < <(count quelvar_bench Registro54 1200 "$which")
  total=$(((t2 - t1) / 1000))
  lib=$(((t2 - w2 - t1 + w1) / 1000))
  printf '%-22s %12d %12d\n' "$which" "$total" "$lib"
done

read -r t1 _ < <(count quelvar_ajuste_bench 'ajustaCampos54*' 200)
read -r t2 _ < <(count quelvar_ajuste_bench 'ajustaCampos54*' 1200)
record=$(((t2 - t1) / 1000))
printf 'fitting record 54, 20 fields: %d instructions; %d.%d a field\n' "$record" $((record / 20)) \
  $(((record % 20) * 10 / 20))
