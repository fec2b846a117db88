#!/bin/bash
# Sourced by test.sh and run.sh: a display, the project's own Wine prefix (German regional
# settings) and one wineserver kept up while the caller runs.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export WINEPREFIX="$root/build/wineprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export WINEARCH=win64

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

if [ ! -f "$WINEPREFIX/.pandrel-ready" ]; then
  mkdir -p "$WINEPREFIX"
  wineboot -i >/dev/null 2>&1 || true
  wineserver -w
  intl='HKCU\Control Panel\International'
  for kv in "Locale=00000407" "LocaleName=de-DE" "sLanguage=DEU" "sCountry=Deutschland" "iCountry=49" \
            "sDecimal=," "sThousand=." "sList=;" "sShortDate=dd.MM.yyyy" "sDate=." "sTimeFormat=HH:mm:ss" \
            "sCurrency=€" "iMeasure=0"; do
    wine reg add "$intl" /v "${kv%%=*}" /d "${kv#*=}" /f >/dev/null 2>&1
  done
  wineserver -w
  touch "$WINEPREFIX/.pandrel-ready"
fi

wineserver -p >/dev/null 2>&1
pandrel_wine_session_end() {
  wineserver -k >/dev/null 2>&1 || true
  [ -n "${PANDREL_XVFB:-}" ] && kill "$PANDREL_XVFB" 2>/dev/null || true
}
