#!/usr/bin/env bash
# Installs, from Debian's archive only, everything the project needs to build, test and run:
# the compiler and CMake, GoogleTest, Google Benchmark, CLI11, Qt 6 for the demonstration
# window (Widgets, the OpenGL headers its CMake files ask for, the platform plugins with the
# offscreen one that the window's tests use, and the fonts to draw the captions with), clang-format,
# and the pt_BR.UTF-8 and en_US.UTF-8 locales that the regional-settings tests use; Free Pascal,
# Mono, and Python with pytest and venv for the tests of the bindings; time and valgrind for
# scripts/measure-run.sh and bench/callgrind.sh;
# clang with its sanitizer and libFuzzer runtimes for the fuzz target (scripts/fuzz.sh); for the
# Windows DLLs the mingw-w64 cross compilers (posix threads), wine64 to run the x64 tests, the
# i386 architecture with wine32 to run the x86 tests, Xvfb for the message box test and the native
# window's test, and Pillow to turn that test's pictures of the window into PNG.
# Safe to run again: apt skips what is there and the locales are generated only once.
set -euo pipefail

packages=(
  cmake g++ make ninja-build pkg-config
  googletest libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev
  qt6-base-dev libgl-dev qt6-qpa-plugins fonts-dejavu-core fonts-dejavu-extra
  locales clang-format
  fp-compiler mono-mcs mono-runtime python3 python3-pytest python3-venv
  dpkg-dev file # cpack: the dependencies of the Debian package (dpkg-shlibdeps)
  time valgrind # scripts/measure-run.sh, bench/callgrind.sh
  clang libclang-rt-14-dev libfuzzer-14-dev
  g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix wine wine64 wine32:i386 xvfb xauth python3-pil
)

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

# 32-bit Windows programs (the x86 DLL's tests) run under wine32, a package of the i386 architecture.
added_i386=0
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  $SUDO dpkg --add-architecture i386
  added_i386=1
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ "${#missing[@]}" -gt 0 ] || [ "$added_i386" -eq 1 ]; then
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# pt_BR for the Brazilian settings; en_US for a chosen country whose forms are not the Brazilian ones.
generate=0
for l in pt_BR en_US; do
  if ! locale -a 2>/dev/null | grep -qi "^$l\.utf-\?8$"; then
    $SUDO sed -i "s/^# *$l.UTF-8 UTF-8/$l.UTF-8 UTF-8/" /etc/locale.gen
    grep -q "^$l.UTF-8 UTF-8" /etc/locale.gen || echo "$l.UTF-8 UTF-8" | $SUDO tee -a /etc/locale.gen >/dev/null
    generate=1
  fi
done
[ "$generate" -eq 0 ] || $SUDO locale-gen
echo "setup: all packages present"
