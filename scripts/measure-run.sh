#!/usr/bin/env bash
# Measures `sefgen run` on long batches: the peak memory for 10 thousand and for 1 million record
# lines (the batch is read line by line, so the two must stay within 10 % of each other; the same
# for `sefgen check` on the SEF files written, and for `sefgen run --ordenar` on a batch written
# invoice by invoice, a record 50 and its record 54 in turn, which it keeps aside type by type in
# temporary files) and, with
# --callgrind, the instructions per batch line of the host beside those of the library's record
# call (valgrind's callgrind, on 10 thousand lines). The runs leave out the check of the file written
# (--sem-verificacao): scripts/measure-check.sh measures the check.
#   scripts/measure-run.sh [--callgrind]      after a build into build/
set -euo pipefail
cd "$(dirname "$0")/.."
sefgen="$PWD/build/tools/sefgen/sefgen"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

batch() { # batch FILE ITEMS: records 10 and 11, ITEMS record 54 lines, record 90
  {
    echo 'Registro10|11222333000181|0321418-40|Comércio Exemplo Ltda|Recife|PE|(81) 3333-4444|01/01/2005|31/01/2005|2|3|1|1'
    echo 'Registro11|Rua das Flores|100|Sala 2|Boa Vista|50.050-000|Maria da Silva|(81) 3333-4444'
    yes 'Registro54|10456237000135|01|1|123|1102|000|1|PROD001|6,000|600,00|0,00|600,00|0,00|60,00|17,00|0123456-78|03/01/2005|PE|01|0' |
      head -n "$2"
    echo 'Registro90'
  } >"$1"
}

invoices() { # invoices FILE LINES: records 10 and 11, LINES lines of records 50 and 54 in turn, record 90
  {
    echo 'Registro10|11222333000181|0321418-40|Comércio Exemplo Ltda|Recife|PE|(81) 3333-4444|01/01/2005|31/01/2005|2|3|1|1'
    echo 'Registro11|Rua das Flores|100|Sala 2|Boa Vista|50.050-000|Maria da Silva|(81) 3333-4444'
    yes 'Registro50|10456237000135|0123456-78|03/01/2005|PE|01|1|123|1102|T|600,00|600,00|102,00|0,00|0,00|17,00|N
Registro54|10456237000135|01|1|123|1102|000|1|PROD001|6,000|600,00|0,00|600,00|0,00|60,00|17,00|0123456-78|03/01/2005|PE|01|0' |
      head -n "$2"
    echo 'Registro90'
  } >"$1"
}

peakOrdenar() { # peakOrdenar LINES: the peak resident memory of `sefgen run --ordenar`, in kB
  invoices "$work/notas$1.txt" "$1"
  (cd "$work" && /usr/bin/time -f %M -o "$work/peak-ordenar" "$sefgen" run --ordenar --sem-verificacao "notas$1.txt" >/dev/null)
  cat "$work/peak-ordenar"
}

peak() { # peak ITEMS: the peak resident memory of the run, in kB; then that of sefgen check on
  # the SEF file it wrote
  batch "$work/lote$1.txt" "$1"
  (cd "$work" && /usr/bin/time -f %M -o "$work/peak" "$sefgen" run --sem-verificacao "lote$1.txt" >/dev/null)
  (cd "$work" && /usr/bin/time -f %M -o "$work/peak-check" "$sefgen" check SEF.txt >/dev/null)
  echo "$(cat "$work/peak") $(cat "$work/peak-check")"
}

read -r small smallCheck <<<"$(peak 10000)"
read -r large largeCheck <<<"$(peak 1000000)"
echo "peak memory of sefgen run:   $small kB for 10,000 lines, $large kB for 1,000,000 lines"
echo "peak memory of sefgen check: $smallCheck kB for 10,003 lines, $largeCheck kB for 1,000,003 lines"
smallOrdenar=$(peakOrdenar 10000)
largeOrdenar=$(peakOrdenar 1000000)
echo "peak memory of sefgen run --ordenar: $smallOrdenar kB for 10,000 lines, $largeOrdenar kB for 1,000,000 lines"
if [ "$large" -gt $((small * 11 / 10)) ] || [ "$largeCheck" -gt $((smallCheck * 11 / 10)) ] ||
  [ "$largeOrdenar" -gt $((smallOrdenar * 11 / 10)) ]; then
  echo "measure-run: the peak grows with the number of lines" >&2
  exit 1
fi

if [ "${1:-}" = "--callgrind" ]; then
  (cd "$work" && valgrind --tool=callgrind --callgrind-out-file=cg.out "$sefgen" run --sem-verificacao lote10000.txt >/dev/null 2>&1)
  annotated=$(callgrind_annotate --inclusive=yes "$work/cg.out")
  inclusive() { awk -v f="$1" 'index($0, f) && !done {gsub(",", "", $1); print $1; done = 1}' <<<"$annotated"; }
  run=$(inclusive 'sefgen::run(')
  library=$(inclusive ':Registro54 ')
  echo "instructions per line: host $(((run - library) / 10000)), library $((library / 10000))"
fi
