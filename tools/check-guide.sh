#!/bin/bash
# Follows "Adding a program" of CONTRIBUTING.md as written, in a scratch copy of the tree (the
# files a clone holds, with the changes not yet committed): the call of step 1 and the command
# lines of step 10 are taken from the guide itself, the program's files from tools/guide-example/.
#   tools/check-guide.sh            configures both trees twice (the second time without a warning),
#                                   adds the program, builds and runs its native tests, configures the
#                                   Windows tree with it, checks the floors
#   tools/check-guide.sh --windows  also builds the program and its tests for Windows and runs them
#                                   under Wine (by hand, when the guide or the test kit changes)
set -euo pipefail
cd "$(dirname "$0")/.."
windows=false
[ "${1:-}" = --windows ] && windows=true
guide=$PWD/CONTRIBUTING.md
example=$PWD/tools/guide-example
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "check-guide: $*" >&2
  exit 1
}

# The guide's lines: the call of step 1 (its indented block, up to the closing parenthesis), the
# command lines of step 10 and the configure lines of "Build, tools and tests".
call=$(awk '/^ +pandrel_subsystem\(name$/ { on = 1 } on { sub(/^       /, ""); print } on && /\)[ \t]*(#.*)?$/ { exit }' "$guide")
steps=$(awk '/^10\. / { on = 1; next } on && /^        [^ ]/ { sub(/^        /, ""); print; next } on && /^[^ ]/ { exit }' "$guide")
configure_native=$(grep -E '^    cmake -S \. -B build/native ' "$guide" | sed 's/^    //')
configure_win=$(grep -E '^    cmake -S \. -B build/win ' "$guide" | sed 's/^    //')
[ -n "$call" ] || fail "no call of pandrel_subsystem(name in step 1 of $guide"
[ -n "$steps" ] || fail "no command lines in step 10 of $guide"
[ -n "$configure_native" ] && [ -n "$configure_win" ] || fail "no configure lines in $guide"

git ls-files -z --cached --others --exclude-standard | tar --null --ignore-failed-read -T - -cf - 2>/dev/null |
  tar -xf - -C "$work"
cd "$work"

# The trees as a developer has them (a configure line runs again as often as one likes, without a
# warning); the new folder joins them at their next build.
for line in "$configure_native" "$configure_win"; do
  for time in first second; do
    bash -c "$line" >/dev/null 2>"$work/configure.err" || { cat "$work/configure.err" >&2; fail "$line failed"; }
    if [ "$time" = second ] && grep -q 'Warning' "$work/configure.err"; then
      cat "$work/configure.err" >&2
      fail "$line warns when run again"
    fi
  done
done
mkdir new-folder
cp -r "$example"/. new-folder/
printf '%s\n' "$call" >new-folder/CMakeLists.txt
# Without --windows the Windows tree is configured with the program at least.
if ! $windows && ! bash -c "$configure_win" >/dev/null 2>"$work/configure.err"; then
  cat "$work/configure.err" >&2
  fail "the Windows tree does not take the program: $configure_win"
fi

while IFS= read -r line; do
  case $line in
    *build/win*) $windows || continue ;;
  esac
  echo "check-guide: $line"
  bash -c "$line" >"$work/step.log" 2>&1 || { cat "$work/step.log" >&2; fail "step 10 fails: $line"; }
  grep -E '^[0-9]+% tests passed' "$work/step.log" || true
done <<<"$steps"

trees=(build/native)
$windows && trees+=(build/win)
tools/check-floors.py --partial "${trees[@]}" || fail "the program of the guide breaks a floor"
echo "check-guide: the steps of \"Adding a program\" hold"
