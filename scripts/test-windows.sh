#!/usr/bin/env bash
# Builds the Windows DLLs with mingw-w64 and tests them:
#   - both presets, windows-x64 and windows-x86 (Quelvar.dll, QuelvarMM.dll, sefgen.exe,
#     Demo_Quelvar.exe, the import libraries and module-definition files);
#   - the x64 test suite run by ctest under wine64 (the x86 suite is not built: the x86 DLLs'
#     export tables and stdcall argument sizes are checked instead);
#   - the sample batch run by sefgen.exe under wine64 gives the same three files, byte for byte,
#     as the Linux sefgen (build/, brought up to date here);
#   - the native demonstration window Demo_Quelvar.exe, x64 and x86, under Xvfb;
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
  mkdir -p "$WINEPREFIX"
  for try in 1 2; do
    if LC_ALL=pt_BR.UTF-8 timeout 600 "$wine64" wineboot --init >build-windows-x64/wineboot.log 2>&1; then
      break
    fi
    cat build-windows-x64/wineboot.log >&2
    [ "$try" = 1 ] || { echo "wineboot failed" >&2; exit 1; }
    "$wineserver" -k 2>/dev/null || true
  done
  "$wineserver" -w # the prefix is complete once its server has ended
fi
trap '"$wineserver" -k 2>/dev/null || true' EXIT

step "build windows-x64"
cmake --build --preset windows-x64
step "build windows-x86"
cmake --build --preset windows-x86

# One wine server is kept for a whole run of ctest, with wine's own services started beforehand:
# started by a test program, they would hold on to its output and ctest would wait for them.
# The desktop they make has a display or not for as long as the server lives.
start_wine() {
  "$wineserver" -k0 2>/dev/null || "$wineserver" -p
  LC_ALL=pt_BR.UTF-8 timeout 120 "$wine64" wineboot >/dev/null 2>&1 </dev/null
}
stop_wine() {
  "$wineserver" -k 2>/dev/null || true
  for _ in $(seq 100); do
    "$wineserver" -k0 2>/dev/null || return 0
    sleep 0.1
  done
  echo "the wine server did not stop" >&2
  return 1
}

step "the default message box under a virtual display"
# The suite runs without a display, where MessageBoxW shows nothing; this test closes the box it
# opens by itself.
# xvfb-run does not pass exported shell functions on: their definitions go in the command itself.
export wine64 wineserver
xvfb-run -a bash -c "$(declare -f start_wine stop_wine); "'start_wine; QUELVAR_TEST_DISPLAY=$DISPLAY ctest --test-dir build-windows-x64 \
  --output-on-failure --timeout 120 -R "^WindowsAviso\.TheDefaultBox" --no-tests=error; rc=$?; stop_wine; exit $rc' |
  tee build-windows-x64/box.log
grep -q "100% tests passed" build-windows-x64/box.log && ! grep -q "Skipped\|Not Run" build-windows-x64/box.log ||
  { echo "the message box test did not run" >&2; exit 1; }

step "the native window Demo_Quelvar.exe under a virtual display, x64 and x86"
# The program's test mode walks its tabs at three sizes, checks the geometry, presses buttons and
# writes a picture of each tab (build-windows-ARCH/tests/demo/screenshots, PNG). The x86 program
# runs under 32-bit wine, in the same prefix, with the x86 Quelvar.dll beside it.
xvfb-run -a -s "-screen 0 1600x1200x24" bash -c "$(declare -f start_wine stop_wine); "'start_wine; \
  QUELVAR_TEST_DISPLAY=$DISPLAY ctest --test-dir build-windows-x64 --output-on-failure --timeout 300 \
    -R "^DemoWindow\." --no-tests=error; rc=$?; \
  if [ "$rc" = 0 ]; then LC_ALL=pt_BR.UTF-8 QUELVAR_TEST_DISPLAY=$DISPLAY /usr/bin/python3 tests/demo/win32_window_test.py \
    --wine /usr/lib/wine/wine --program build-windows-x86/bin/Demo_Quelvar.exe \
    --out build-windows-x86/tests/demo/screenshots; rc=$?; fi; stop_wine; exit $rc' |
  tee build-windows-x64/window.log
grep -q "100% tests passed" build-windows-x64/window.log && ! grep -q "Skipped\|Not Run" build-windows-x64/window.log &&
  grep -q "^1 passed, 0 failed" build-windows-x64/window.log || { echo "the window test did not pass" >&2; exit 1; }

step "x64 suite under wine64, without a display"
stop_wine
start_wine
# One test at a time: the tests share wine's drive C:, where the default file names live.
ctest --test-dir build-windows-x64 --output-on-failure --timeout 120 -j 1

step "x86 export tables and stdcall argument sizes"
python3 scripts/check-export-table.py --objdump i686-w64-mingw32-objdump \
  --list quelvar/exports/exports.def --header include/quelvar.h \
  --version "$(sed -n 's/^project(Quelvar VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)" \
  build-windows-x86/bin/Quelvar.dll build-windows-x86/bin/QuelvarMM.dll

step "the sample batch: sefgen.exe under wine64 against sefgen on Linux"
[ -f build/CMakeCache.txt ] || cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target sefgen >/dev/null
out=build-windows-x64/identity
rm -rf "$out" && mkdir -p "$out"
# The sample is a clean batch, which writes no error report: a second batch, the sample followed by
# a record 54 with a wrong CNPJ (rejected) and a record 50 (an observation: it comes after record
# 90), gives one in both runs.
cp samples/janeiro2005.txt "$out/janeiro2005.txt"
{
  cat samples/janeiro2005.txt
  grep -m1 '^Registro54|' samples/janeiro2005.txt | sed 's/^Registro54|[^|]*|/Registro54|11222333000182|/'
  grep -m1 '^Registro50|' samples/janeiro2005.txt
} >"$out/rejeicoes.txt"
for batch in janeiro2005 rejeicoes; do
  mkdir -p "$out/$batch/linux" "$out/$batch/wine"
  linux=0 wine=0
  LC_ALL=pt_BR.UTF-8 build/tools/sefgen/sefgen run "$out/$batch.txt" --sef "$out/$batch/linux/SEF.txt" \
    --erro "$out/$batch/linux/Erro_SEF.txt" --log "$out/$batch/linux/Log_SEF.txt" >/dev/null || linux=$?
  timeout 300 cmake/wine-run.sh "$WINEPREFIX" build-windows-x64/bin/sefgen.exe run "$out/$batch.txt" \
    --sef "$out/$batch/wine/SEF.txt" --erro "$out/$batch/wine/Erro_SEF.txt" \
    --log "$out/$batch/wine/Log_SEF.txt" >/dev/null || wine=$?
  [ "$linux" = "$wine" ] || { echo "$batch: sefgen exits $linux on Linux, $wine under wine" >&2; exit 1; }
  [ "$batch" != janeiro2005 ] || [ "$linux" = 0 ] || { echo "the sample batch was not accepted" >&2; exit 1; }
  for f in SEF.txt Erro_SEF.txt Log_SEF.txt; do
    if [ ! -e "$out/$batch/linux/$f" ] && [ ! -e "$out/$batch/wine/$f" ]; then
      echo "$batch: $f written by neither (nothing to report)"
      continue
    fi
    cmp "$out/$batch/linux/$f" "$out/$batch/wine/$f"
    echo "$batch: $f identical ($(wc -c <"$out/$batch/linux/$f") bytes)"
  done
done
[ -s "$out/janeiro2005/linux/SEF.txt" ] && [ -s "$out/rejeicoes/linux/Erro_SEF.txt" ] ||
  { echo "the batches did not write the files they should" >&2; exit 1; }

step "ZIP packages"
for arch in x64 x86; do
  cmake --build --preset "windows-$arch" --target package >/dev/null
  python3 scripts/check-windows-zip.py build-windows-$arch/Quelvar-*-windows-$arch.zip
done
step "done: the Windows DLLs build and pass in $((SECONDS - start)) s"
