#!/bin/sh
# aspect_sweep.sh PLAYTHROUGH [PICK [OPTIONS...]]: plays the scripted rounds (seed 1 unless OPTIONS choose another) at
# every shape of window that the game promises to frame, from 9:21 to 32:9 in steps of 0.01 of the aspect, each at a
# height of 1000 and of 600, three games at a time, and passes when every one does. PICK plays only that many of them,
# chosen at random anew each time; "all" plays every one. What fails is told with its first fault.
set -eu
player=$1
pick=${2:-all}
shift $(($# < 2 ? 1 : 2))
case " $* " in
  *" --seed "*) ;;
  *) set -- --seed 1 "$@" ;;
esac
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
printf '%s\n' "$player" "$@" >"$folder/command"

# Both ends exactly, and every hundredth between them, each numbered for the report.
awk 'BEGIN {
  n = 0
  aspects[++n] = 9 / 21; for (a = 43; a <= 355; ++a) aspects[++n] = a / 100; aspects[++n] = 32 / 9
  for (i = 1; i <= n; ++i) for (h = 1000; h >= 600; h -= 400) printf "%d %dx%d\n", ++line, aspects[i] * h + 0.5, h
}' >"$folder/sizes"
if [ "$pick" != all ]; then
  awk -v pick="$pick" 'BEGIN { srand() } { line[NR] = $0 } END {
    for (i = 1; i <= NR && i <= pick; ++i) {
      j = i + int(rand() * (NR - i + 1)); chosen = line[j]; line[j] = line[i]; print chosen
    }
  }' "$folder/sizes" >"$folder/picked"
  mv "$folder/picked" "$folder/sizes"
fi

# One game in a folder of its own: its number, "pass" or "fail", the size, and for a failure its first fault.
cat >"$folder/play" <<'EOF'
#!/bin/sh
place=$1
size=$2
set --
while IFS= read -r word; do set -- "$@" "$word"; done <"${0%/*}/command"
run=$(mktemp -d)
if "$@" --data-dir "$run/data" --size "$size" >"$run/output.txt" 2>&1; then
  echo "$place pass $size"
else
  echo "$place fail $size: $(grep -m 1 -e '^Error' -e '^Exception' -e 'Nothing has moved' "$run/output.txt" | cut -c 1-300)"
fi
rm -rf "$run"
EOF
chmod +x "$folder/play"
xargs -P 3 -L 1 "$folder/play" <"$folder/sizes" | sort -n | cut -d ' ' -f 2- >"$folder/results"

grep '^fail' "$folder/results" || true
played=$(wc -l <"$folder/results")
passed=$(grep -c '^pass' "$folder/results" || true)
if [ "$pick" = all ]; then
  echo "$passed of $played shapes pass"
else
  echo "$passed of $played shapes pass: $(cut -d ' ' -f 2 "$folder/results" | tr -d : | tr '\n' ' ')"
fi
[ "$passed" = "$played" ] || echo "to repeat one: $player --data-dir \$(mktemp -d) $* --size WxH"
[ "$passed" = "$played" ] && [ "$played" = "$(wc -l <"$folder/sizes")" ]
