#!/bin/bash
# Builds benchmark targets for Windows and runs one benchmark program under Wine in a session of
# its own; a bench/run.sh calls it with its targets, its program and the program's arguments:
#   tools/wine-bench.sh "target [target ...]" build/win/bin/program.exe [argument ...]
set -euo pipefail
cd "$(dirname "$0")/.."
targets=$1 program=$2
shift 2
tools/win-build.sh "$targets"
source tools/wine-session.sh
trap pandrel_wine_session_end EXIT
wine "$program" "$@"
