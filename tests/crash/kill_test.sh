#!/bin/bash
# kill_test.sh PLAYTHROUGH KILLS SEED: plays on one data folder, and kills the player with SIGKILL after a random time
# (chosen by SEED), KILLS times over; then lets one more run play a round to its end. Every run must start without an
# error, a warning or a sanitizer's report (a killed run leaves no exit status to show one), and every run that reaches
# the splash screen must find each sticker that an earlier run told it had stored. Once a run finds the book full, the
# preferences are removed, so that the next run stores stickers again. Prints its figures at the end.
set -eu
player=$1
kills=$2
RANDOM=$3
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
data=$folder/data
declare -A stored=()
book_size=15
starts=0 checked=0 ended=0 books=0 total=0

fail() {
  echo "run $run: $1"
  tail -n 20 "$folder/run.txt"
  exit 1
}

# Checks what the run printed, and adds the stickers that it stored.
look_at_run() {
  if grep -E '^(Error|Exception|Stuck)|^Warning|Sanitizer' "$folder/run.txt" | grep -v 'FIDELITY SET TO'; then
    fail "logged a problem"
  fi
  local found
  if found=$(grep '^Stickers found:' "$folder/run.txt"); then
    starts=$((starts + 1))
    for name in "${!stored[@]}"; do
      [[ " ${found#Stickers found:} " == *" $name "* ]] || fail "lost the sticker $name"
      checked=$((checked + 1))
    done
  fi
  while read -r _ _ name; do
    [[ -v stored[$name] ]] || total=$((total + 1))
    stored[$name]=1
  done < <(grep '^Sticker stored:' "$folder/run.txt")
  if [[ $(wc -w <<<"${found:-}") -eq $((2 + book_size)) ]]; then
    rm -f "$data"/preferences.db*
    stored=()
    books=$((books + 1))
  fi
}

for ((run = 1; run <= kills; ++run)); do
  "$player" --data-dir "$data" --seed $RANDOM --rounds 3 --tell-stickers >"$folder/run.txt" 2>&1 &
  pid=$!
  sleep "$((RANDOM % 3)).$(printf %03d $((RANDOM % 1000)))"
  if kill -KILL "$pid" 2>/dev/null; then
    wait "$pid" 2>/dev/null || true
  else
    wait "$pid" || fail "ended with a failure before it was killed"
    ended=$((ended + 1))
  fi
  look_at_run
done

run=last
"$player" --data-dir "$data" --seed $RANDOM --rounds 1 --tell-stickers >"$folder/run.txt" 2>&1 || fail "failed"
look_at_run
echo "$kills kills ($ended runs ended first), $((kills + 1)) starts, $starts reached the splash screen," \
  "$total stickers stored, $checked found again, $books full books emptied"
ls "$data" | grep -v -x -E 'HorloLog.txt|preferences.db(-journal)?' && fail "left files behind"
exit 0
