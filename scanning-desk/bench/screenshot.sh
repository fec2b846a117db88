#!/bin/bash
# A screenshot of Dubrin as a user sees it: three pages from the test scanner as thumbnails, the
# second one in the view at 40 %. Needs ImageMagick.
#   scanning-desk/bench/screenshot.sh [output.png]
set -euo pipefail
cd "$(dirname "$0")/../.."
out=$(realpath -m "${1:-scanning-desk/bench/dubrin-screenshot.png}")
page=/tmp/dubrin-screenshot-page.tif
tools/win-build.sh "dubrin_bench"
# A letter on an A4 page at 150 dpi, bilevel.
convert -size 1240x1754 xc:white -font DejaVu-Sans -fill black -pointsize 40 -annotate +120+300 "Telefax" \
  -pointsize 26 -annotate +120+420 "An: Brisko Falmer\nBetreff: Angebot Nr. 815\n\nSehr geehrte Damen und Herren,\n\nanbei erhalten Sie unser Angebot\nauf drei Seiten." \
  -monochrome -density 150 -units PixelsPerInch -compress Group4 "$page"
# A page without ink (a font ImageMagick lacks) would show as blank pages in the window.
[ "$(convert "$page" -format '%[fx:minima]' info:)" = 0 ] || { echo "the page has no text: $page" >&2; exit 1; }
source tools/wine-session.sh
trap 'pandrel_wine_session_end; rm -f "$page"' EXIT
wine build/win/bin/dubrin_bench.exe --show "Z:${page//\//\\}" 12 >/dev/null 2>&1 &
bench=$!
sleep 9
import -window root -crop 700x500+0+0 "$out"
# Only the program: the session's display and desktop run on until the end.
wait "$bench"
echo "$out"
