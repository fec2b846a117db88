#!/bin/bash
# Runs every benchmark once, as small as it sensibly goes, and fails naming each one that does
# not end well or does not print its figures. By hand, not a test: tools/check-benchmarks.sh
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
work=$(mktemp -d /tmp/pandrel-bench-check.XXXXXX)
trap 'rm -rf "$work"' EXIT
failed=() checked=()

# check NAME PATTERN... -- COMMAND...: the command must end with status 0, print a line for
# each pattern (grep -E) and no CMake warning.
check() {
  local name=$1 patterns=() log
  shift
  while [ "$1" != -- ]; do
    patterns+=("$1")
    shift
  done
  shift
  checked+=("$1")
  log="$work/$name.log"
  echo "== $name: $*"
  "$@" 2>&1 | tee "$log"
  local status=${PIPESTATUS[0]} problems=()
  sed -i 's/\r$//' "$log"  # Wine's console lines end in CR LF
  [ "$status" -eq 0 ] || problems+=("exit status $status")
  for pattern in "${patterns[@]}"; do
    grep -Eq -- "$pattern" "$log" || problems+=("no line like '$pattern'")
  done
  grep -q "CMake Warning" "$log" && problems+=("a CMake warning")
  if [ ${#problems[@]} -ne 0 ]; then
    failed+=("$name")
    local text=${problems[0]} problem
    for problem in "${problems[@]:1}"; do text+="; $problem"; done
    echo "!! $name: $text"
  fi
}

check Pilko 'run / plain loop: +[0-9]' -- batch-renamer/bench/run.sh 20
check Ruvon 'run 3: [0-9]+ items in the type list, filled in [0-9]' -- context-menu-editor/bench/run.sh 10
check Trenzo 'onto [0-9]+ disks: split .*x\)$' -- file-splitter/bench/run.sh "$work/trenzo" 3
check Sondrak 'Sondrak scan and compare: [0-9]' 'diff -rq on the trees: +[0-9]' 'both drops on the window: +[0-9]' \
  'scan and compare by content under Wine, 20 pairs: [0-9]' -- folder-comparison/bench/run.sh "$work/sondrak" 20 1 100
check Brevix 'transfer of [0-9]+ recipients .*all arrived$' "transfer / window's own pace: [0-9]" -- \
  mail-recipients/bench/run.sh
check Wendal 'start with 10 entries, lists as saved: [0-9]' -- phone-book/bench/run.sh 10
check Skovel '^1 +[0-9]+ ms +[0-9]+ ms +[0-9]+ KB, 1 page' 'append page 100 of a 300 dpi A4 work file: +[0-9]' -- \
  scanner-copier/bench/run.sh 1
check Dubrin 'thumbnails of all 100 pages made and shown: +[0-9]' -- scanning-desk/bench/run.sh

# A benchmark added later is not left out unnoticed.
for script in */bench/run.sh; do
  [[ " ${checked[*]} " == *" $script "* ]] || failed+=("$script (not checked here)")
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "benchmarks without their figures: ${failed[*]}" >&2
  exit 1
fi
echo "every benchmark printed its figures"
