#!/usr/bin/env bash
# Runs a host program of the bindings and sefgen run on the same calls, each in a folder of its
# own, and compares the SEF file, the error report and the statistics log byte for byte.
#   compara_com_sefgen.sh SEFGEN BATCH FOLDER -- HOST [ARGS...]
# The host is called with the three file names SEF.txt Erro.txt Log.txt appended.
set -euo pipefail
sefgen=$1 batch=$2 folder=$3
shift 3
[ "$1" = "--" ] && shift

rm -rf "$folder"
mkdir -p "$folder/host" "$folder/sefgen"
(cd "$folder/sefgen" && "$sefgen" run "$batch" --sef SEF.txt --erro Erro.txt --log Log.txt --sem-verificacao >/dev/null)
(cd "$folder/host" && "$@" SEF.txt Erro.txt Log.txt)

[ -s "$folder/sefgen/SEF.txt" ] || { echo "sefgen wrote no SEF file" >&2; exit 1; }
status=0
for f in SEF.txt Erro.txt Log.txt; do
  a="$folder/sefgen/$f" b="$folder/host/$f"
  if [ ! -e "$a" ] && [ ! -e "$b" ]; then continue; fi
  if ! cmp "$a" "$b"; then
    echo "$f differs between sefgen run ($a) and the host ($b)" >&2
    status=1
  fi
done
[ $status -eq 0 ] && echo "the host wrote the same files as sefgen run: $(wc -l <"$folder/host/SEF.txt") SEF lines"
exit $status
