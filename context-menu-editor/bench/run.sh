#!/bin/bash
# Ruvon's benchmark: fills the type list under Wine from a registry with extra file types
# (5,000 unless given), three times, and removes the types again.
#   context-menu-editor/bench/run.sh [extra types]
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/install-deps.sh
cmake -S . -B build/win -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake >/dev/null
cmake --build build/win --target ruvon_typelist_bench
source tools/wine-session.sh
trap pandrel_wine_session_end EXIT
wine build/win/bin/ruvon_typelist_bench.exe "${1:-5000}"
