#!/bin/sh
# refused_rate_test.sh PLAYTHROUGH RATE...: passes when the player refuses each rate at once: it exits with 2, says on
# standard error that it cannot judge a game at that many frames a second, naming the rate as it was given (quoted
# when it is no count in digits), and plays nothing, so reports nothing. An empty rate is always tried too.
set -eu
player=$1
shift
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
for rate in "$@" ""; do
  case $rate in
    '' | *[!0-9]*) named="\"$rate\" frames" ;;
    1) named="1 frame" ;;
    *) named="$rate frames" ;;
  esac
  status=0
  "$player" --data-dir "$folder/data" --rounds 1 --seed 1 --fps "$rate" >"$folder/output.txt" 2>"$folder/errors.txt" ||
    status=$?
  [ "$status" = 2 ] || { echo "at \"$rate\" frames a second it ended with $status, not 2"; exit 1; }
  grep -qF "cannot judge a game at $named a second" "$folder/errors.txt" ||
    { echo "at \"$rate\" frames a second it said:"; cat "$folder/errors.txt"; exit 1; }
  [ ! -s "$folder/output.txt" ] || { echo "at \"$rate\" frames a second it played:"; cat "$folder/output.txt"; exit 1; }
  [ ! -e "$folder/data" ] || { echo "at \"$rate\" frames a second it started the game"; exit 1; }
done
echo "refused $* and an empty rate"
