#!/bin/bash
# Builds targets of the Windows build tree build/win, configuring it first:
#   tools/win-build.sh "target [target ...]"
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake -S . -B build/win -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake >/dev/null
# shellcheck disable=SC2086 # one word per target
cmake --build build/win --target $1
