#!/bin/bash
# Builds the Windows programs and starts one by name under Wine: ./run.sh Pilko [command line]
set -euo pipefail
cd "$(dirname "$0")"
[ $# -ge 1 ] || { echo "usage: ./run.sh PROGRAM [ARGUMENTS...]" >&2; exit 2; }
program=$1; shift
tools/install-deps.sh
cmake -S . -B build/win -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake >/dev/null
cmake --build build/win -j "$(nproc)" --target "$program"
source tools/wine-session.sh
trap pandrel_wine_session_end EXIT
# Started in its own folder, as from a shortcut: files it keeps in the current folder land there.
cd "build/win/bin/$program"
wine "./$program.exe" "$@"
