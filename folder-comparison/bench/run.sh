#!/bin/bash
# The folder comparison's benchmark: content comparison of two trees of 2,000 files (1 GB
# each) natively beside cmp and diff on the same pairs, then under Wine the same comparison
# and the drop of two trees of 20,000 files on the window.
#   folder-comparison/bench/run.sh [work folder]
set -euo pipefail
cd "$(dirname "$0")/../.."
work=${1:-/tmp/sondrak-bench}
tools/install-deps.sh
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DPANDREL_SANITIZE=OFF >/dev/null
cmake --build build/bench --target sondrak_content_bench
cmake -S . -B build/win -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake >/dev/null
cmake --build build/win --target sondrak_drop_bench
build/bench/folder-comparison/sondrak_content_bench "$work"
source tools/wine-session.sh
trap pandrel_wine_session_end EXIT
wine build/win/bin/sondrak_drop_bench.exe 20000 "Z:${work//\//\\}"
