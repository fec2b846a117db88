#!/bin/bash
# The file splitter's benchmark under Wine: a 500 MB file cut into 1.44 MB pieces in a local
# folder and rebuilt from them, each beside a plain copy of the same file on the same disk.
#   file-splitter/bench/run.sh [work folder] [megabytes]
set -euo pipefail
cd "$(dirname "$0")/../.."
work=${1:-/tmp/trenzo-bench}
mkdir -p "$work"
tools/install-deps.sh
cmake -S . -B build/win -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake >/dev/null
cmake --build build/win --target trenzo_split_bench
source tools/wine-session.sh
trap pandrel_wine_session_end EXIT
wine build/win/bin/trenzo_split_bench.exe "Z:${work//\//\\}" "${2:-500}"
