#!/bin/bash
# Dubrin's benchmark under Wine: scanning into a work file of 100 A4 pages and its thumbnails.
#   scanning-desk/bench/run.sh
set -euo pipefail
exec "$(dirname "$0")/../../tools/wine-bench.sh" dubrin_bench build/win/bin/dubrin_bench.exe
