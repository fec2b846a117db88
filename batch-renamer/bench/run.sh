#!/bin/bash
# Pilko's benchmark under Wine: drop, new-name column and renaming run on 10,000 files (unless
# given), beside a plain loop of renames over the same files.
#   batch-renamer/bench/run.sh [files]
set -euo pipefail
exec "$(dirname "$0")/../../tools/wine-bench.sh" pilko_bench build/win/bin/pilko_bench.exe "${1:-10000}"
