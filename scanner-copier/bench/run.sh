#!/bin/bash
# Skovel's benchmark under Wine: the time from scan done to the page shown and to its print
# job written, for a 300 dpi A4 bilevel page from the test scanner.
#   scanner-copier/bench/run.sh [copies]
set -euo pipefail
exec "$(dirname "$0")/../../tools/wine-bench.sh" skovel_bench build/win/bin/skovel_bench.exe "${1:-5}"
