#!/bin/bash
# The file splitter's benchmark under Wine: a 500 MB file cut into 1.44 MB pieces in a local
# folder and rebuilt from them, each beside a plain copy of the same file on the same disk.
#   file-splitter/bench/run.sh [work folder] [megabytes]
set -euo pipefail
work=$(realpath -m "${1:-/tmp/trenzo-bench}")
mkdir -p "$work"
exec "$(dirname "$0")/../../tools/wine-bench.sh" trenzo_bench build/win/bin/trenzo_bench.exe \
  "Z:${work//\//\\}" "${2:-500}"
