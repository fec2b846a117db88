#!/bin/bash
# The folder comparison's benchmark: content comparison of two trees of 2,000 files (1 GB
# each) natively beside cmp and diff on the same pairs, then under Wine the same comparison
# and the drop of two trees of 20,000 files on the window (the numbers unless given).
#   folder-comparison/bench/run.sh [work folder] [files] [megabytes] [dropped files]
set -euo pipefail
cd "$(dirname "$0")/../.."
work=${1:-/tmp/sondrak-bench}
tools/install-deps.sh
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DPANDREL_SANITIZE=OFF >/dev/null
cmake --build build/bench --target sondrak_native_bench
build/bench/folder-comparison/sondrak_native_bench "$work" "${2:-2000}" "${3:-1024}"
exec tools/wine-bench.sh sondrak_bench build/win/bin/sondrak_bench.exe "${4:-20000}" "Z:${work//\//\\}"
