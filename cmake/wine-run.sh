#!/bin/sh
# Runs a Windows program under the project's own Wine prefix (never ~/.wine).
# test.sh and run.sh prepare the prefix, the display and the wineserver.
here=$(cd "$(dirname "$0")/.." && pwd)
export WINEPREFIX="${WINEPREFIX:-$here/build/wineprefix}"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
exec wine "$@"
