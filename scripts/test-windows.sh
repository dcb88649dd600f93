#!/usr/bin/env bash
# Builds the Windows DLLs with mingw-w64 and tests them, x64 and x86 alike:
#   - both presets, windows-x64 and windows-x86 (Quelvar.dll, QuelvarMM.dll, sefgen.exe, the
#     native demonstration window Demo_Quelvar.exe, the import libraries and module-definition
#     files, the test suite);
#   - each architecture's suite run by ctest under wine (64-bit wine for x64, 32-bit wine for x86),
#     in a wine prefix of its build tree, without a display, one test at a time (the tests of one
#     suite share its drive C:); the full-disk test mounts a small file system where the system
#     allows it, and is skipped, saying why, elsewhere;
#   - under a virtual display (Xvfb): the test of the default message box again, and the window
#     Demo_Quelvar.exe driven through its tabs, a picture of each saved as PNG
#     (build-windows-ARCH/tests/demo/screenshots);
#   - the x86 DLLs' export tables and stdcall argument sizes;
#   - the sample batch run by sefgen.exe of each architecture gives the same three files, byte for
#     byte, as the Linux sefgen (build/, brought up to date here);
#   - the ZIP package of each architecture holds what a Windows developer needs, and its kit (the
#     Pascal, C# and VB6 declarations and the LEIAME's sessions) compiles;
#   - Demo_Quelvar.exe, as each ZIP unpacks it, passes the window's test under a virtual display.
# Each architecture has one wine server per run, stopped at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
start=$SECONDS
step() { echo "== [$((SECONDS - start))s] $*"; }

export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
wineserver=/usr/lib/wine/wineserver
[ -x "$wineserver" ] || wineserver=$(command -v wineserver)
arches=(x64 x86)

# An architecture's wine: its kind of prefix (win64, win32), its prefix (programs run in it with
# cmake/wine-run.sh, as ctest runs them), its wine server.
winearch() { if [ "$1" = x86 ]; then echo win32; else echo win64; fi; }
prefix() { echo "$PWD/build-windows-$1/wineprefix"; }
server() {
  local a=$1
  shift
  WINEPREFIX=$(prefix "$a") "$wineserver" "$@"
}
# One wine server for a whole run of ctest, with wine's own services started beforehand: started
# by a test program, they would hold on to its output and ctest would wait for them. The desktop
# they make has a display or not for as long as the server lives.
start_wine() {
  server "$1" -k0 2>/dev/null || server "$1" -p
  LC_ALL=pt_BR.UTF-8 timeout 120 cmake/wine-run.sh "$(winearch "$1")" "$(prefix "$1")" wineboot \
    >/dev/null 2>&1 </dev/null
}
stop_wine() {
  server "$1" -k 2>/dev/null || true
  for _ in $(seq 100); do
    server "$1" -k0 2>/dev/null || return 0
    sleep 0.1
  done
  echo "the wine server of $1 did not stop" >&2
  return 1
}
trap 'for a in "${arches[@]}"; do server "$a" -k 2>/dev/null || true; done' EXIT

step "configure windows-x64 and windows-x86"
for a in "${arches[@]}"; do
  cmake --preset "windows-$a" >/dev/null
done

for a in "${arches[@]}"; do
  [ ! -f "$(prefix "$a")/system.reg" ] || continue
  step "initialise the wine prefix of $a ($(winearch "$a"))"
  mkdir -p "$(prefix "$a")"
  for try in 1 2; do
    if timeout 600 cmake/wine-run.sh "$(winearch "$a")" "$(prefix "$a")" wineboot --init \
      >"build-windows-$a/wineboot.log" 2>&1; then
      break
    fi
    cat "build-windows-$a/wineboot.log" >&2
    [ "$try" = 1 ] || { echo "wineboot failed for $a" >&2; exit 1; }
    server "$a" -k 2>/dev/null || true
  done
  server "$a" -w # the prefix is complete once its server has ended
done

for a in "${arches[@]}"; do
  step "build windows-$a"
  cmake --build --preset "windows-$a"
done

step "the default message box and the window Demo_Quelvar.exe under a virtual display, x64 and x86"
# The suites run without a display, where MessageBoxW shows nothing; the box test closes the box it
# opens by itself. The window's test mode walks its tabs at three sizes, checks the geometry,
# presses buttons and writes a picture of each tab (build-windows-ARCH/tests/demo/screenshots,
# PNG). wine-run.sh gives wine the display named in QUELVAR_TEST_DISPLAY, from the wine server's
# start on. xvfb-run does not pass exported shell functions on: their definitions go in the
# command itself.
export wineserver
for a in "${arches[@]}"; do
  xvfb-run -a -s "-screen 0 1600x1200x24" bash -c "$(declare -f winearch prefix server start_wine stop_wine); a=$a; "'
    export QUELVAR_TEST_DISPLAY=$DISPLAY; start_wine $a;
    ctest --preset windows-$a -R "^(WindowsAviso\.TheDefaultBox|DemoWindow\.)" --no-tests=error;
    rc=$?; stop_wine $a; exit $rc' >"build-windows-$a/box.log" 2>&1 || true
  cat "build-windows-$a/box.log"
  grep -q "100% tests passed, 0 tests failed out of 2" "build-windows-$a/box.log" &&
    ! grep -q "Skipped\|Not Run" "build-windows-$a/box.log" ||
    { echo "the message box and window tests of $a did not both run and pass" >&2; exit 1; }
done

for a in "${arches[@]}"; do
  step "the $a suite under wine, without a display"
  stop_wine "$a"
  start_wine "$a"
  if ! ctest --preset "windows-$a"; then
    # Now and then wine ends a program at its start, before it writes a byte (seen once in a few
    # thousand runs: no output, 0.01 s). A test that failed so is run once more, and named; a test
    # that failed with output, or more than two that failed, fail the run.
    failed=build-windows-$a/Testing/Temporary/LastTestsFailed.log
    mapfile -t names < <(sed 's/^[0-9]*://' "$failed")
    for name in "${names[@]}"; do
      sed -n "/^[0-9]*\/[0-9]* Test: $name\$/,/^<end of output>/p" build-windows-$a/Testing/Temporary/LastTest.log |
        sed '1,/^Output:/d; /^-*$/d; /^<end of output>/d' | grep -q . &&
        { echo "$name failed under wine with output: not a failed start" >&2; exit 1; }
    done
    [ "${#names[@]}" -le 2 ] || { echo "${#names[@]} tests failed under wine" >&2; exit 1; }
    echo "run once more, having ended without any output: ${names[*]}"
    ctest --preset "windows-$a" -R "^($(IFS='|'; echo "${names[*]}"))\$"
  fi
  stop_wine "$a"
done

step "x86 export tables and stdcall argument sizes"
python3 scripts/check-export-table.py --objdump i686-w64-mingw32-objdump \
  --list quelvar/exports/exports.def \
  --version "$(sed -n 's/^project(Quelvar VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)" \
  build-windows-x86/bin/Quelvar.dll build-windows-x86/bin/QuelvarMM.dll

step "the sample batch: sefgen.exe of x64 and x86 under wine against sefgen on Linux"
[ -f build/CMakeCache.txt ] || cmake --preset default >/dev/null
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
for a in "${arches[@]}"; do start_wine "$a"; done
for batch in janeiro2005 rejeicoes; do
  mkdir -p "$out/$batch/linux"
  linux=0
  LC_ALL=pt_BR.UTF-8 build/tools/sefgen/sefgen run "$out/$batch.txt" --sef "$out/$batch/linux/SEF.txt" \
    --erro "$out/$batch/linux/Erro_SEF.txt" --log "$out/$batch/linux/Log_SEF.txt" >/dev/null || linux=$?
  [ "$batch" != janeiro2005 ] || [ "$linux" = 0 ] || { echo "the sample batch was not accepted" >&2; exit 1; }
  for a in "${arches[@]}"; do
    mkdir -p "$out/$batch/$a"
    wine=0
    timeout 300 cmake/wine-run.sh "$(winearch "$a")" "$(prefix "$a")" "build-windows-$a/bin/sefgen.exe" \
      run "$out/$batch.txt" --sef "$out/$batch/$a/SEF.txt" --erro "$out/$batch/$a/Erro_SEF.txt" \
      --log "$out/$batch/$a/Log_SEF.txt" >/dev/null || wine=$?
    [ "$linux" = "$wine" ] || { echo "$batch: sefgen exits $linux on Linux, $wine under wine ($a)" >&2; exit 1; }
    for f in SEF.txt Erro_SEF.txt Log_SEF.txt; do
      if [ ! -e "$out/$batch/linux/$f" ] && [ ! -e "$out/$batch/$a/$f" ]; then
        echo "$batch: $f written by neither (nothing to report)"
        continue
      fi
      cmp "$out/$batch/linux/$f" "$out/$batch/$a/$f"
      echo "$batch: $f identical, Linux and $a ($(wc -c <"$out/$batch/linux/$f") bytes)"
    done
  done
done
for a in "${arches[@]}"; do stop_wine "$a"; done
[ -s "$out/janeiro2005/linux/SEF.txt" ] && [ -s "$out/rejeicoes/linux/Erro_SEF.txt" ] ||
  { echo "the batches did not write the files they should" >&2; exit 1; }

step "ZIP packages and their kits"
zips=()
for a in "${arches[@]}"; do
  cmake --build --preset "windows-$a" --target package >/dev/null
  zips+=(build-windows-$a/Quelvar-*-windows-$a.zip)
done
python3 scripts/check-windows-zip.py --list quelvar/exports/exports.def --header include/quelvar.h "${zips[@]}"

step "Demo_Quelvar.exe as each ZIP unpacks it, under a virtual display, x64 and x86"
# The window's test of the build tree again, with the program and its DLLs as a developer finds
# them in the ZIP; the pictures of its tabs go to build-windows-ARCH/zip/screenshots. Debian's Python,
# whose Pillow turns the pictures into PNG.
for i in "${!arches[@]}"; do
  a=${arches[$i]}
  unpacked=build-windows-$a/zip
  rm -rf "$unpacked" && mkdir -p "$unpacked"
  python3 -c 'import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])' "${zips[$i]}" "$unpacked/files"
  program=$(find "$unpacked/files" -name Demo_Quelvar.exe | head -n1)
  [ -n "$program" ] || { echo "no Demo_Quelvar.exe in ${zips[$i]}" >&2; exit 1; }
  xvfb-run -a -s "-screen 0 1600x1200x24" bash -c "$(declare -f winearch prefix server start_wine stop_wine); a=$a; "'
    export QUELVAR_TEST_DISPLAY=$DISPLAY; start_wine $a;
    /usr/bin/python3 tests/demo/win32_window_test.py --wine-run cmake/wine-run.sh "$(winearch $a)" "$(prefix $a)" \
      --program "$1" --out "$2"; rc=$?; stop_wine $a; exit $rc' _ "$program" "$unpacked/screenshots" \
    >"$unpacked/window.log" 2>&1 || { cat "$unpacked/window.log"; echo "Demo_Quelvar.exe of the $a ZIP failed" >&2; exit 1; }
  tail -n1 "$unpacked/window.log"
done
step "done: the Windows DLLs build and pass in $((SECONDS - start)) s"
