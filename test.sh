#!/bin/bash
# Builds everything, checks the floors of the house on what the builds know (and the check on a
# tree of its own) and the guide's steps for a new program, then runs every test: the cores
# natively under the sanitizers, then the Windows programs and their tests under Wine.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
jobs=$(nproc)

cmake -S . -B build/native -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build/native -j "$jobs"
cmake -S . -B build/win -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake >/dev/null
cmake --build build/win -j "$jobs"

tools/check-floors.py build/native build/win
tools/tests/check-floors-test.sh
tools/check-guide.sh

(cd build/native && ctest --output-on-failure -j "$jobs")

source tools/wine-session.sh
trap pandrel_wine_session_end EXIT
(cd build/win && ctest --output-on-failure -j "$jobs")
