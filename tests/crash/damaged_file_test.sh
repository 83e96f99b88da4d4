#!/bin/bash
# damaged_file_test.sh PLAYTHROUGH: damages the stored preferences in two ways, cut short and replaced by random bytes.
# Each time the next run must warn once that the file is damaged, keep it unchanged under another name, start with an
# empty sticker book, and play a round to its end without an error.
set -eu
player=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
data=$folder/data
file=$data/preferences.db

play() {
  "$player" --data-dir "$data" --seed "$1" --rounds 1 --tell-stickers >"$folder/run.txt" 2>&1 || {
    tail -n 20 "$folder/run.txt"
    echo "the run failed"
    exit 1
  }
}

check_damage() {
  local kind=$1 aside=$2
  cp "$file" "$folder/damaged"
  play 2
  if grep -E '^(Error|Exception|Stuck)|^Warning' "$folder/run.txt" | grep -v -E 'FIDELITY SET TO|is damaged'; then
    echo "$kind: the run logged another problem"
    exit 1
  fi
  [[ $(grep -c 'is damaged' "$folder/run.txt") -eq 1 ]] || { echo "$kind: no single warning"; exit 1; }
  grep -q -x 'Stickers found:' "$folder/run.txt" || { echo "$kind: the book was not empty"; exit 1; }
  cmp -s "$folder/damaged" "$data/$aside" || { echo "$kind: the damaged file was not kept as $aside"; exit 1; }
  grep -q '^Sticker stored:' "$folder/run.txt" || { echo "$kind: no sticker was stored afterwards"; exit 1; }
  echo "$kind: set aside as $aside, and a new round stored $(grep -c '^Sticker stored:' "$folder/run.txt") stickers"
}

play 1
size=$(stat -c %s "$file")
head -c $((size / 2)) "$file" >"$folder/cut" && cp "$folder/cut" "$file"
check_damage "cut to $((size / 2)) of $size bytes" preferences.db.damaged

RANDOM=7
for ((i = 0; i < 16384; ++i)); do
  printf -v byte '\\x%02x' $((RANDOM % 256))
  printf "$byte"
done >"$file"
check_damage "16384 random bytes" preferences.db.damaged-2
