#!/usr/bin/env bash
# Builds the Windows DLLs with mingw-w64 and tests them:
#   - both presets, windows-x64 and windows-x86 (Quelvar.dll, QuelvarMM.dll, sefgen.exe, the
#     import libraries and module-definition files);
#   - the x64 test suite run by ctest under wine64 (the x86 DLLs cannot run on this machine's
#     kernel: their export tables and stdcall argument sizes are checked instead);
#   - the sample batch run by sefgen.exe under wine64 gives the same three files, byte for byte,
#     as the Linux sefgen (build/, built here when missing);
#   - the ZIP package of each architecture holds what a Windows developer needs.
# wine runs without a display, in a prefix of the build tree (build-windows-x64/wineprefix), with
# one wine server kept for the whole run and stopped at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
start=$SECONDS
step() { echo "== [$((SECONDS - start))s] $*"; }

wine64=/usr/lib/wine/wine64
[ -x "$wine64" ] || wine64=$(command -v wine64)
wineserver=/usr/lib/wine/wineserver
[ -x "$wineserver" ] || wineserver=$(command -v wineserver)
export WINEPREFIX="$PWD/build-windows-x64/wineprefix"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY

step "configure windows-x64 and windows-x86"
cmake --preset windows-x64 >/dev/null
cmake --preset windows-x86 >/dev/null

if [ ! -f "$WINEPREFIX/system.reg" ]; then
  step "initialise the wine prefix"
  LC_ALL=pt_BR.UTF-8 timeout 600 "$wine64" wineboot --init >/dev/null 2>&1
fi
"$wineserver" -p
trap '"$wineserver" -k 2>/dev/null || true' EXIT

step "build windows-x64"
cmake --build --preset windows-x64
step "build windows-x86"
cmake --build --preset windows-x86

step "x64 suite under wine64"
# One test at a time: the tests share wine's drive C:, where the default file names live.
ctest --test-dir build-windows-x64 --output-on-failure --timeout 120 -j 1

step "x86 export tables and stdcall argument sizes"
python3 scripts/check-export-table.py --objdump i686-w64-mingw32-objdump \
  --list quelvar/exports/exports.def --header include/quelvar.h \
  --version "$(sed -n 's/^project(Quelvar VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)" \
  build-windows-x86/bin/Quelvar.dll build-windows-x86/bin/QuelvarMM.dll

step "the sample batch: sefgen.exe under wine64 against sefgen on Linux"
if [ ! -x build/tools/sefgen/sefgen ]; then
  cmake -S . -B build -G Ninja >/dev/null
  cmake --build build --target sefgen
fi
out=build-windows-x64/identity
rm -rf "$out" && mkdir -p "$out/linux" "$out/wine"
LC_ALL=pt_BR.UTF-8 build/tools/sefgen/sefgen run samples/janeiro2005.txt \
  --sef "$out/linux/SEF.txt" --erro "$out/linux/Erro_SEF.txt" --log "$out/linux/Log_SEF.txt" >/dev/null
timeout 300 cmake/wine-run.sh "$WINEPREFIX" build-windows-x64/bin/sefgen.exe run samples/janeiro2005.txt \
  --sef "$out/wine/SEF.txt" --erro "$out/wine/Erro_SEF.txt" --log "$out/wine/Log_SEF.txt" >/dev/null
for f in SEF.txt Erro_SEF.txt Log_SEF.txt; do
  [ -s "$out/linux/$f" ] || { echo "no $f from Linux" >&2; exit 1; }
  cmp "$out/linux/$f" "$out/wine/$f"
  echo "$f: identical ($(wc -c <"$out/linux/$f") bytes)"
done

step "ZIP packages"
for arch in x64 x86; do
  cmake --build --preset "windows-$arch" --target package >/dev/null
  python3 scripts/check-windows-zip.py build-windows-$arch/Quelvar-*-windows-$arch.zip
done
step "done: the Windows DLLs build and pass in $((SECONDS - start)) s"
