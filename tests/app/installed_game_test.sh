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
appstreamcli validate --no-net --override=cid-desktopapp-is-not-rdns=info share/metainfo/wishing-day.metainfo.xml

# The modules are built for one architecture, so they sit under lib/ and the game links none of their libraries.
test -f lib/wishing-day/movie_decoder.so
test -f lib/wishing-day/http_client.so
test -f lib/wishing-day/zip_reader.so
test -z "$(find share -name '*.so')"
linked=$(ldd bin/wishing-day)
if grep -E 'libcurl|libavformat|libzip|libcrypto' <<<"$linked"; then exit 1; fi
# A test program put beside the game finds them there, as the game does.
cp "$1/platform_tests" bin/
bin/platform_tests --gtest_filter='ModulesTest.*' >/dev/null
rm bin/platform_tests

status=0
output=$(XDG_DATA_HOME=$scratch/data bin/wishing-day --headless --frames 120 2>&1) || status=$?
echo "$output"
((status == 0)) && test -s "$scratch/data/wishing-day/HorloLog.txt" && ! grep -qE '^(Error|Exception)' <<<"$output"
