#!/bin/bash
# Sourced by test.sh and run.sh: a display, the project's own Wine prefix (German regional
# settings) and one wineserver kept up while the caller runs.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export WINEPREFIX="$root/build/wineprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export WINEARCH=win64
# Wine takes the user's regional settings from the process locale at every start: a German one,
# so the prefix keeps its German settings (decimal comma, date layout).
export LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8

if [ -z "${DISPLAY:-}" ]; then
  for n in $(seq 91 120); do
    [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] && continue
    Xvfb :$n -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    PANDREL_XVFB=$!
    export DISPLAY=:$n
    for _ in $(seq 50); do [ -e /tmp/.X11-unix/X$n ] && break; sleep 0.1; done
    break
  done
fi

# One persistent wineserver for the whole session. Every Wine process that may start the
# prefix's services runs with its output on /dev/null: a service that inherits a test's output
# pipe would keep ctest waiting for the end of that output.
mkdir -p "$WINEPREFIX"
# A server left over from an earlier session may belong to a display that is gone: start anew.
wineserver -k >/dev/null 2>&1 || true
wineserver -w >/dev/null 2>&1 || true
wineserver -p >/dev/null 2>&1 </dev/null || true
# The marker names the settings file's version, so a changed file is applied to old prefixes.
marker="$WINEPREFIX/.pandrel-ready-$(cat "$root/tools/wineprefix.reg" "$root/tools/wine-session.sh" | md5sum | cut -c1-8)"
if [ ! -f "$marker" ]; then
  wineboot -i >/dev/null 2>&1 </dev/null || true
  wine regedit /S "Z:$root/tools/wineprefix.reg" >/dev/null 2>&1 </dev/null || true
  # Wine's own fonts (Marlett draws the caption buttons, Wingdings the symbol captions) are
  # found for sure when they sit in the prefix's font folder.
  cp -n /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
  rm -f "$WINEPREFIX"/.pandrel-ready*
  touch "$marker"
fi
wine cmd /c exit >/dev/null 2>&1 </dev/null || true
# The desktop process, likewise: started on demand it would inherit the output pipe of the
# first test that opens a window, and that test would seem to last until the run ends.
wine explorer.exe /desktop >/dev/null 2>&1 </dev/null &

pandrel_wine_session_end() {
  wineserver -k >/dev/null 2>&1 || true
  [ -n "${PANDREL_XVFB:-}" ] && kill "$PANDREL_XVFB" 2>/dev/null || true
}
