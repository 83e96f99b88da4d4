#!/bin/sh
# same_seed_test.sh PLAYTHROUGH [OPTIONS...]: plays the same game twice at once, each in a folder of its own, and passes
# when both runs pass and played exactly the same: frames, gestures, restarts, stickers, and the scene and preferences
# at the end. A difference means that something hangs on addresses, the clock or the timing of threads.
set -eu
player=$1
shift
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
for run in first second; do
  mkdir "$folder/$run"
  (cd "$folder/$run" && "$player" --data-dir "$folder/$run/data" --record "$folder/$run/record.txt" "$@" \
    >"$folder/$run/output.txt" 2>"$folder/$run/errors.txt"; echo $? >"$folder/$run/status") &
done
wait
for run in first second; do
  tail -n 1 "$folder/$run/output.txt"
  if [ "$(cat "$folder/$run/status")" != 0 ]; then
    echo "the $run run failed:"
    tail -n 20 "$folder/$run/errors.txt"
    exit 1
  fi
done
if ! cmp -s "$folder/first/record.txt" "$folder/second/record.txt"; then
  echo "the two runs played differently:"
  diff "$folder/first/record.txt" "$folder/second/record.txt" | head -n 40 | cut -c 1-600
  exit 1
fi
echo "both runs played the same, $(wc -l <"$folder/first/record.txt") lines of record"
