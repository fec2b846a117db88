#!/bin/sh
# Maps a folder of the build as a drive of the test prefix, as a user's drive mapped in the
# prefix folder. "up" with a size also mounts a tmpfs of that size there where the machine allows
# it, so the drive fills as a disk of that size would; "down" undoes both.
# Usage: map-drive.sh up|down FOLDER LETTER PREFIX [SIZE]
set -u
action=$1 folder=$2 letter=$3 size=${5:-}
link="${WINEPREFIX:-$4}/dosdevices/$letter"
case $action in
up)
  mkdir -p "$folder"
  if [ -n "$size" ]; then
    mountpoint -q "$folder" || mount -t tmpfs -o size="$size" tmpfs "$folder" 2>/dev/null || true
  fi
  rm -rf "${folder:?}"/*
  ln -sfn "$folder" "$link"
  ;;
down)
  rm -f "$link"
  if mountpoint -q "$folder"; then umount "$folder" 2>/dev/null || true; fi
  ;;
esac
exit 0
