#!/bin/bash
# storage_mounts.sh PLAYTHROUGH: as root, plays on a data folder that is full (a small tmpfs, filled up) and on one that
# is read-only (a read-only bind mount of a folder that holds progress). Each time the game must warn that it cannot
# save, play its round on from memory without an error, and leave what was stored readable by the next run. The only
# error allowed is the player's own, that its new stickers were gone after its restart. Skips where it cannot mount.
set -eu
player=$1
folder=$(mktemp -d)
mounts=()
cleanup() {
  for ((i = ${#mounts[@]} - 1; i >= 0; --i)); do umount "${mounts[i]}" 2>/dev/null || true; done
  rm -rf "$folder"
}
trap cleanup EXIT

if ! mkdir "$folder/probe" || ! mount -t tmpfs -o size=64k tmpfs "$folder/probe" 2>/dev/null; then
  echo "skipped: mounting is not allowed here"
  exit 0
fi
umount "$folder/probe"

# play NAME DATA: one round on that folder, its output in NAME.txt, answering the player's exit status.
play() {
  "$player" --data-dir "$2" --seed 5 --rounds 1 --tell-stickers >"$folder/$1.txt" 2>&1
}

fail() {
  echo "$1"
  exit 1
}

# The run could not store, and so says its restart check. Anything else is a fault.
expect_played_from_memory() {
  local name=$1 output=$folder/$1.txt
  play "$name" "$2" && fail "$name: the player should have missed its new stickers after its restart"
  grep -q 'Cannot save progress' "$output" || fail "$name: no warning that progress cannot be saved"
  grep -q '"rounds": 1,' "$output" || fail "$name: the round was not played to its end"
  if grep -E '^(Exception|Stuck)|^Error' "$output" | grep -v 'stickers were unlocked, and only'; then
    fail "$name: logged a problem"
  fi
  if grep '^Warning' "$output" | grep -v -E 'FIDELITY SET TO|Cannot save progress'; then
    fail "$name: warned of something else"
  fi
  echo "$name: $(grep -m 1 'Cannot save progress' "$output")"
}

# The stickers that a run found at its start, and those that it stored, one a line in order.
found() { sed -n 's/^Stickers found://p' "$folder/$1.txt" | tr ' ' '\n' | sed '/^$/d' | sort; }
stored() { sed -n 's/^Sticker stored: //p' "$folder/$1.txt" | sort; }

# A full disk, first with progress on it, then with a new folder.
mkdir "$folder/small"
mount -t tmpfs -o size=256k tmpfs "$folder/small"
mounts+=("$folder/small")
play before "$folder/small/data" || fail "could not play before the disk was full"
head -c 1M /dev/zero >"$folder/small/filler" 2>/dev/null || true
expect_played_from_memory full "$folder/small/data"
[[ "$(found full)" == "$(stored before)" ]] || fail "full: did not start with what was stored"
expect_played_from_memory full-and-new "$folder/small/new"
rm "$folder/small/filler"
play after-full "$folder/small/data" || fail "could not play once the disk had room again"
[[ "$(found after-full)" == "$(stored before)" ]] || fail "after-full: lost what was stored"
echo "full disk: warned, played on from memory, and kept the $(stored before | wc -w) stickers stored before"

# A read-only folder that holds progress.
mkdir "$folder/writable" "$folder/read-only"
play before-read-only "$folder/writable" || fail "could not play before the folder was read-only"
mount --bind "$folder/writable" "$folder/read-only"
mounts+=("$folder/read-only")
mount -o remount,bind,ro "$folder/read-only"
expect_played_from_memory read-only "$folder/read-only"
[[ "$(found read-only)" == "$(stored before-read-only)" ]] || fail "read-only: did not start with what was stored"
play after-read-only "$folder/writable" || fail "could not play on the folder once it was writable"
[[ "$(found after-read-only)" == "$(stored before-read-only)" ]] || fail "after-read-only: lost what was stored"
echo "read-only folder: warned, played on from memory, and kept the $(stored before-read-only | wc -w) stickers stored before"
