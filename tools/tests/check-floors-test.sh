#!/bin/bash
# The floor check tried on a small tree of its own (floors/clean, laid out as the house's): silent on
# it, and once floors/broken is laid over it, naming exactly the offences of floors/expected.txt,
# one for each way to break a floor. Both trees are built, natively and for Windows.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$here/floors/clean/." "$work/"
mkdir "$work/cmake"
cp "$root"/cmake/* "$work/cmake/"
cmake -S "$work" -B "$work/build/native" -G Ninja >/dev/null
cmake -S "$work" -B "$work/build/win" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake >/dev/null

check() {
  for tree in native win; do cmake --build "$work/build/$tree" >/dev/null; done
  status=0
  "$root/tools/check-floors.py" "$work/build/native" "$work/build/win" >"$work/found.txt" 2>/dev/null || status=$?
}

check
if [ "$status" -ne 0 ] || [ -s "$work/found.txt" ]; then
  echo "check-floors-test: the clean tree is found at fault (exit $status):" >&2
  cat "$work/found.txt" >&2
  exit 1
fi

cp -r "$here/floors/broken/." "$work/"
check
if [ "$status" -ne 1 ] || ! diff -u "$here/floors/expected.txt" "$work/found.txt" >&2; then
  echo "check-floors-test: on the broken tree the check answers otherwise than expected.txt (exit $status)" >&2
  exit 1
fi
echo "check-floors-test: the clean tree passes, the broken one shows its $(wc -l <"$here/floors/expected.txt") offences"
