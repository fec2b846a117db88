#!/bin/bash
# Ruvon's benchmark: fills the type list under Wine from a registry with extra file types
# (5,000 unless given), three times, and removes the types again.
#   context-menu-editor/bench/run.sh [extra types]
set -euo pipefail
exec "$(dirname "$0")/../../tools/wine-bench.sh" ruvon_bench build/win/bin/ruvon_bench.exe "${1:-5000}"
