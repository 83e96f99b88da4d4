#!/bin/bash
# two_copies_test.sh PLAYTHROUGH: plays two copies of the game at once on one data folder, each for two rounds. Both must
# play to the end without an error or a warning, and a later run must find every sticker and hint that either copy
# stored.
set -eu
player=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
data=$folder/data

"$player" --data-dir "$data" --seed 11 --rounds 2 --tell-stickers >"$folder/first.txt" 2>&1 &
first=$!
"$player" --data-dir "$data" --seed 12 --rounds 2 --tell-stickers >"$folder/second.txt" 2>&1 &
second=$!
failed=0
wait "$first" || { echo "the first copy failed"; failed=1; }
wait "$second" || { echo "the second copy failed"; failed=1; }
"$player" --data-dir "$data" --seed 13 --rounds 1 --tell-stickers >"$folder/after.txt" 2>&1 || failed=1

for copy in first second after; do
  if grep -E '^(Error|Exception|Stuck)|^Warning' "$folder/$copy.txt" | grep -v 'FIDELITY SET TO'; then
    echo "the $copy run logged a problem"
    failed=1
  fi
done
# check KIND THING: whether the later run found every one of those things that either copy stored.
check() {
  found=" $(sed -n "s/^$2s found://p" "$folder/after.txt") "
  stored=$(sed -n "s/^$2 stored: //p" "$folder/first.txt" "$folder/second.txt" | sort -u)
  for name in $stored; do
    [[ "$found" == *" $name "* ]] || { echo "lost the $1 $name"; failed=1; }
  done
  echo "$(echo $stored | wc -w) ${1}s stored by the two copies, found afterwards:$found"
}
check sticker Sticker
check hint Hint
exit $failed
