#!/bin/bash
# A screenshot of Skovel as a user sees it: a page from the test scanner in the view, the print
# question open, the counter at "03". Needs xdotool and ImageMagick.
#   scanner-copier/bench/screenshot.sh [output.png]
set -euo pipefail
cd "$(dirname "$0")/../.."
out=$(realpath -m "${1:-scanner-copier/bench/skovel-screenshot.png}")
page=/tmp/skovel-screenshot-page.tif
tools/win-build.sh "Skovel pandrel_test_scanner"
# A letter on an A4 page at 150 dpi, bilevel.
convert -size 1240x1754 xc:white -font DejaVu-Sans -fill black -pointsize 28 \
  -annotate +120+200 "Brisko Falmer · Musterstraße 1 · 12345 Musterstadt" -pointsize 40 -annotate +120+400 "Rechnung Nr. 4711" \
  -pointsize 26 -annotate +120+520 "Sehr geehrte Damen und Herren,\n\nhiermit erlauben wir uns, Ihnen folgende\nLeistungen in Rechnung zu stellen." \
  -monochrome -density 150 -units PixelsPerInch -compress Group4 "$page"
source tools/wine-session.sh
trap 'pandrel_wine_session_end; rm -f "$page"' EXIT
# The test scanner as the prefix's source (the window tests install it the same way).
mkdir -p "$WINEPREFIX/drive_c/windows/twain_64"
cp build/win/bin/pandrel_test_scanner.ds "$WINEPREFIX/drive_c/windows/twain_64/sane.ds"
key="HKCU\\Software\\Brisko Falmer's Pandrel\\Skovel für Windows 95(A)"
wine reg add "$key" /v AskBeforePrint /d 1 /f >/dev/null 2>&1
wine reg add "$key" /v ShowSpecificSetup /d 0 /f >/dev/null 2>&1
export PANDREL_TEST_SCANNER_PAGES="Z:${page//\//\\}"
(cd build/win/bin/Skovel && exec wine Skovel.exe >/dev/null 2>&1) &
for _ in $(seq 50); do window=$(xdotool search --name "Skovel f" 2>/dev/null | head -1) && [ -n "$window" ] && break; sleep 0.2; done
sleep 1
# Two left clicks on the counter (apart, not a double-click), then the big button (positions in the window's design size).
xdotool mousemove --window "$window" 462 80 click 1 && sleep 0.8 && xdotool click 1 && sleep 0.5
xdotool mousemove --window "$window" 462 321 click 1
sleep 3
import -window root -crop 780x570+0+0 "$out"
wine reg delete "$key" /f >/dev/null 2>&1 || true
echo "$out"
