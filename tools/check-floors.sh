#!/bin/bash
# The floors of the house, checked on every include: no platform file includes the toolbox or a
# program; no core (any core/ folder, the toolbox's too) includes windows.h or a shell header; no
# program includes another program. Each offence is named as file:line; the exit code is 1 then.
set -eu
cd "$(dirname "$0")/.."

# The programs' folders as includes name them: every top-level folder with a CMakeLists.txt but
# the platform and the toolbox, and each demonstration in its own folder.
programs=""
for list in */CMakeLists.txt demonstrations/*/CMakeLists.txt; do
  folder=${list%/CMakeLists.txt}
  case $folder in
    platform | toolbox | demonstrations) ;;
    *) programs="$programs $folder" ;;
  esac
done

sources=$(mktemp)
trap 'rm -f "$sources"' EXIT
git ls-files -z --cached --others --exclude-standard -- '*.h' '*.hpp' '*.c' '*.cpp' '*.rc' >"$sources"

# What awk answers is the answer of the check (a batch of files without includes is no fault).
xargs -0 grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' <"$sources" |
  awk -v programs="$programs" '
    function program_of(path,    i) {
      for (i = 1; i <= count; ++i)
        if (index(path, folders[i] "/") == 1) return folders[i]
      return ""
    }
    function offend(where, why) {
      print where ": " why
      ++offences
    }
    BEGIN { count = split(programs, folders, " ") }
    {
      # file:line:#include "path" (or <path>)
      split($0, parts, ":")
      file = parts[1]; line = parts[2]
      text = substr($0, length(file) + length(line) + 3)
      sub(/^[ \t]*#[ \t]*include[ \t]*[<"]/, "", text)
      sub(/[>"].*$/, "", text)
      included = text
      where = file ":" line
      if (index(file, "platform/") == 1) {
        if (index(included, "toolbox/") == 1) offend(where, "the platform includes the toolbox (" included ")")
        if (program_of(included) != "") offend(where, "the platform includes a program (" included ")")
      }
      if (file ~ /(^|\/)core\//) {
        if (tolower(included) == "windows.h") offend(where, "a core includes windows.h")
        if (included ~ /(^|\/)shell\//) offend(where, "a core includes a shell header (" included ")")
      }
      own = program_of(file); other = program_of(included)
      if (own != "" && other != "" && other != own) offend(where, own " includes another program (" included ")")
    }
    END {
      if (offences > 0) {
        print "check-floors: " offences " include(s) break the floors of the house" > "/dev/stderr"
        exit 1
      }
    }'
