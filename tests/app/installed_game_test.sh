#!/usr/bin/env bash
# Installs the build in the folder $1 under a new prefix, moves the prefix, and starts the game from there.
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cmake --install "$1" --prefix "$scratch/first" >/dev/null
mv "$scratch/first" "$scratch/moved"
cd "$scratch/moved"
test -f share/applications/wishing-day.desktop
test -f share/icons/hicolor/scalable/apps/wishing-day.svg
test -f share/doc/wishing-day/sound-font-licence

status=0
output=$(XDG_DATA_HOME=$scratch/data bin/wishing-day --headless --frames 120 2>&1) || status=$?
echo "$output"
((status == 0)) && test -s "$scratch/data/wishing-day/HorloLog.txt" && ! grep -qE '^(Error|Exception)' <<<"$output"
