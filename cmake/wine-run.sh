#!/bin/sh
# Runs a Windows program of the build under wine64: the emulator of the Windows test suite.
#   wine-run.sh PREFIX PROGRAM [ARGUMENTS...]
# PREFIX is the wine prefix (a folder of the build tree) unless WINEPREFIX is set. The programs run
# under the Brazilian Portuguese regional settings, as the library's users have them; nothing is
# logged by wine, and wine's own mono and gecko installers are not offered. They have no display
# (no window, so no modal box, can ever wait for a user) unless QUELVAR_TEST_DISPLAY names one.
prefix=$1
shift
export WINEPREFIX="${WINEPREFIX:-$prefix}"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
export LC_ALL=pt_BR.UTF-8
unset DISPLAY WAYLAND_DISPLAY
if [ -n "${QUELVAR_TEST_DISPLAY:-}" ]; then export DISPLAY="$QUELVAR_TEST_DISPLAY"; fi

wine=
for candidate in "${QUELVAR_WINE64:-}" /usr/lib/wine/wine64 wine64 wine; do
  if [ -n "$candidate" ] && command -v "$candidate" >/dev/null 2>&1; then
    wine=$candidate
    break
  fi
done
if [ -z "$wine" ]; then
  echo "wine-run.sh: wine64 is not installed" >&2
  exit 127
fi

# wine's services start with the first program of a wine server and keep that program's output
# open, so that ctest would wait for them: when no server runs for the prefix, one is started here
# (kept 30 seconds after its last program) with the services, their output going nowhere.
wineserver=/usr/lib/wine/wineserver
[ -x "$wineserver" ] || wineserver=$(command -v wineserver || true)
if [ -n "$wineserver" ] && ! "$wineserver" -k0 2>/dev/null; then
  "$wineserver" -p30 2>/dev/null || true
  "$wine" wineboot </dev/null >/dev/null 2>&1 || true
fi
exec "$wine" "$@"
