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
for wine in "${QUELVAR_WINE64:-}" /usr/lib/wine/wine64 wine64 wine; do
  [ -n "$wine" ] && command -v "$wine" >/dev/null 2>&1 && exec "$wine" "$@"
done
echo "wine-run.sh: wine64 is not installed" >&2
exit 127
