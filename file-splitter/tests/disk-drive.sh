#!/bin/sh
# Maps a folder of the build as a drive of the test prefix for the end-to-end run. "up" also
# mounts a tmpfs of 1,440 KiB there where the machine allows it, so the drive fills as a
# floppy would; "down" undoes both. Usage: disk-drive.sh up|down FOLDER LETTER PREFIX
set -u
action=$1 folder=$2 letter=$3
link="${WINEPREFIX:-$4}/dosdevices/$letter"
case $action in
up)
  mkdir -p "$folder"
  mountpoint -q "$folder" || mount -t tmpfs -o size=1440k tmpfs "$folder" 2>/dev/null || true
  rm -rf "${folder:?}"/*
  ln -sfn "$folder" "$link"
  ;;
down)
  rm -f "$link"
  if mountpoint -q "$folder"; then umount "$folder" 2>/dev/null || true; fi
  ;;
esac
exit 0
