#!/bin/sh
# Runs a Windows program of the build under wine: the emulator of the Windows test suites, x64 and
# x86 alike, and what scripts/test-windows.sh runs its programs with.
#   wine-run.sh ARCH PREFIX PROGRAM [ARGUMENTS...]
# ARCH is win64 (the x64 build: 64-bit wine) or win32 (the x86 build: 32-bit wine, a 32-bit
# prefix). PREFIX is the wine prefix (a folder of the build tree) unless WINEPREFIX is set. The
# programs run under the Brazilian Portuguese regional settings, as the library's users have them;
# nothing is logged by wine, and wine's own mono and gecko installers are not offered. They have no
# display (no window, so no modal box, can ever wait for a user) unless QUELVAR_TEST_DISPLAY names
# one.
arch=$1
prefix=$2
shift 2
export WINEARCH="$arch"
export WINEPREFIX="${WINEPREFIX:-$prefix}"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
export LC_ALL=pt_BR.UTF-8
unset DISPLAY WAYLAND_DISPLAY
if [ -n "${QUELVAR_TEST_DISPLAY:-}" ]; then export DISPLAY="$QUELVAR_TEST_DISPLAY"; fi

case $arch in
win64) candidates="/usr/lib/wine/wine64 wine64" ;;
win32) candidates="/usr/lib/wine/wine wine" ;;
*)
  echo "wine-run.sh: the architecture is win64 or win32, not '$arch'" >&2
  exit 2
  ;;
esac
wine=
for candidate in $candidates; do
  if command -v "$candidate" >/dev/null 2>&1; then
    wine=$candidate
    break
  fi
done
if [ -z "$wine" ]; then
  echo "wine-run.sh: no wine for $arch ($candidates; Debian packages wine64, wine32:i386)" >&2
  exit 127
fi

# wine's services start with the first program of a wine server and keep that program's output
# open, so that ctest would wait for them: when no server runs for the prefix, one is started here
# (kept 30 seconds after its last program) with the services, their output going nowhere. wineboot
# itself starts them.
wineserver=/usr/lib/wine/wineserver
[ -x "$wineserver" ] || wineserver=$(command -v wineserver || true)
if [ "$1" != wineboot ] && [ -n "$wineserver" ] && ! "$wineserver" -k0 2>/dev/null; then
  "$wineserver" -p30 2>/dev/null || true
  "$wine" wineboot </dev/null >/dev/null 2>&1 || true
fi
exec "$wine" "$@"
