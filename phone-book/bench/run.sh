#!/bin/bash
# Wendal's benchmark under Wine: the start with a phone book of 5,000 entries (unless given).
#   phone-book/bench/run.sh [entries]
set -euo pipefail
exec "$(dirname "$0")/../../tools/wine-bench.sh" wendal_bench build/win/bin/wendal_bench.exe "${1:-5000}"
