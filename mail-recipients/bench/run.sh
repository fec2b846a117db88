#!/bin/bash
# Brevix benchmark under Wine: start and save with 10,000 recipients and 100 clients, and the
# transfer of 100 recipients into the stand-in mail window. Usage: mail-recipients/bench/run.sh
set -euo pipefail
exec "$(dirname "$0")/../../tools/wine-bench.sh" "brevix_bench MailWindowStandIn" build/win/bin/brevix_bench.exe
