#!/bin/bash
# toddler_sweep.sh PLAYTHROUGH [RUNS [SWEEP_SEED]]: lets a toddler loose for ten minutes before a round, RUNS times
# (1000 unless given), each with a seed, a rate of 15 to 144 frames a second and a window of one of 18 shapes from 9:21
# to 32:9, all drawn from SWEEP_SEED (1 unless given), so that the same sweep plays the same runs. JOBS of them (3
# unless set) run at once.
# Prints a line for each run as it ends, "SEED WxH FPS pass" or with its first error, and at the end how many failed,
# by the kind of their first error, with the numbers left out. A pass without a sight judged (no "least_asked" in its
# figures), which the player itself should have failed, is told as "pass judging nothing" and counted apart. A failed
# run repeats with
#   PLAYTHROUGH --data-dir "$(mktemp -d)" --monkey 600 --rounds 1 --seed SEED --size WxH --fps FPS
set -eu
player=$(realpath "$1")
runs=${2:-1000}
sweep_seed=${3:-1}
shapes="720x1680 1080x2340 720x1480 720x1280 800x1280 768x1024 1024x1024 1024x768 1280x800 1280x768 1024x600
1280x720 1920x1080 1440x720 2340x1080 2560x1080 3440x1080 3840x1080"
log=$(mktemp)
trap 'rm -f "$log"' EXIT

play() {
  local seed=$1 size=$2 fps=$3 folder first
  folder=$(mktemp -d)
  if "$player" --data-dir "$folder" --monkey 600 --rounds 1 --seed "$seed" --size "$size" --fps "$fps" \
    >"$folder/output.txt" 2>&1; then
    if grep -q '^{"rounds".*"least_asked"' "$folder/output.txt"; then
      echo "$seed $size $fps pass"
    else
      echo "$seed $size $fps pass judging nothing"
    fi
  else
    first=$(grep -m 1 -E '^(Error|Stuck)' "$folder/output.txt" || tail -n 1 "$folder/output.txt")
    echo "$seed $size $fps $first"
  fi
  rm -rf "$folder"
}
export -f play
export player

awk -v runs="$runs" -v seed="$sweep_seed" -v shapes="$shapes" 'BEGIN {
  srand(seed); count = split(shapes, shape, /[ \n]+/)
  for (i = 0; i < runs; ++i) printf "%d %s %d\n", int(rand() * 2147483647), shape[1 + int(rand() * count)], 15 + int(rand() * 130)
}' | xargs -P "${JOBS:-3}" -L 1 bash -c 'play "$@"' _ | tee "$log"

failed=$(grep -cv -e ' pass$' -e ' pass judging nothing$' "$log" || true)
unjudged=$(grep -c ' pass judging nothing$' "$log" || true)
echo "$failed of $(wc -l <"$log") runs failed, and $unjudged passed judging nothing"
grep -v -e ' pass$' -e ' pass judging nothing$' "$log" | cut -d ' ' -f 4- | sed -E 's/at [A-Za-z0-9_-]+ //; s/[0-9]+(\.[0-9]+)?/N/g' | sort | uniq -c |
  sort -rn
