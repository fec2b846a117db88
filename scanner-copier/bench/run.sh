#!/bin/bash
# Skovel's benchmark under Wine: the time from scan done to the page shown and to its print
# job written, for a 300 dpi A4 bilevel page from the test scanner.
#   scanner-copier/bench/run.sh [copies]
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/install-deps.sh
cmake -S . -B build/win -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake >/dev/null
cmake --build build/win --target skovel_copy_bench
source tools/wine-session.sh
trap pandrel_wine_session_end EXIT
wine build/win/bin/skovel_copy_bench.exe "${1:-5}"
