#!/bin/bash
# Brevix benchmark under Wine: start and save with 10,000 recipients and 100 clients, and the
# transfer of 100 recipients into the stand-in mail window. Usage: mail-recipients/bench/run.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/install-deps.sh
cmake -S . -B build/win -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake >/dev/null
cmake --build build/win --target brevix_bench MailWindowStandIn
source tools/wine-session.sh
trap pandrel_wine_session_end EXIT
wine build/win/mail-recipients/brevix_bench.exe
