#!/bin/bash
# Dubrin's benchmark under Wine: scanning into a work file of 100 A4 pages and its thumbnails.
#   scanning-desk/bench/run.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/install-deps.sh
cmake -S . -B build/win -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake >/dev/null
cmake --build build/win --target dubrin_desk_bench
source tools/wine-session.sh
trap pandrel_wine_session_end EXIT
wine build/win/bin/dubrin_desk_bench.exe
