#!/bin/sh
# decimal_options_test.sh PLAYTHROUGH: passes when counts written with leading zeros mean what a person means by them:
# a toddler's second at a rate of 010 frames a second with the seed 010 plays as it does at 10 with the seed 10, frame
# for frame to the same scene and preferences, and not as the octal 8 would.
set -eu
player=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
play() {
  "$player" --data-dir "$folder/data-$1" --rounds 0 --monkey 1 --fps "$1" --seed "$1" >"$folder/output-$1.txt" ||
    { echo "at $1 it failed"; exit 1; }
  tail -n 1 "$folder/output-$1.txt" | sed -E 's/"(logic_us_median|allocations_median)": [0-9.]+, //g'
}
plain=$(play 10)
padded=$(play 010)
[ "$plain" = "$padded" ] || { printf 'at 10 it played\n%s\nand at 010\n%s\n' "$plain" "$padded"; exit 1; }
echo "$padded"
