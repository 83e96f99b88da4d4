#!/bin/sh
# play_test.sh PLAYTHROUGH UNLOCKED [OPTIONS...]: plays in a folder of its own, and passes when the player does, has
# judged what it saw (its figures name the least thing that it was asked for, unless they say that judging was off)
# and, unless UNLOCKED is "any", reports that many stickers unlocked after its restart. With --shots, the pictures must
# be there, and no frame may draw more than 50,000 triangles (or MOST_TRIANGLES) or make more than 200 draw calls, and
# on an upright screen (--size narrower than high) the median sight of a room may be at most 22% bare, and none more
# than 30%, and the median sight of the castle's front at most 30%, and none more than 35%.
set -eu
player=$1
unlocked=$2
shift 2
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"
"$player" --data-dir "$folder/data" "$@" >output.txt
tail -n 1 output.txt
grep -q -e '"least_asked": ' -e '"judging": "off' output.txt || { echo "no sight was judged"; exit 1; }
if [ "$unlocked" != any ]; then
  grep -q "\"unlocked\": $unlocked," output.txt || { echo "expected $unlocked stickers unlocked"; exit 1; }
fi
case " $* " in
  *" --shots "*)
    [ "$(ls pictures | grep -c '\.png$')" -ge 30 ] || { echo "too few pictures"; exit 1; }
    figure() { tail -n 1 output.txt | sed -n "s/.*\"$1\": \([0-9.]*\).*/\1/p"; }
    [ "$(figure max_triangles)" -le "${MOST_TRIANGLES:-50000}" ] || { echo "too many triangles in a frame"; exit 1; }
    [ "$(figure max_draw_calls)" -le 200 ] || { echo "too many draw calls in a frame"; exit 1; }
    size=$(echo " $* " | sed -n 's/.* --size \([0-9]*\)x\([0-9]*\) .*/\1 \2/p')
    if [ -n "$size" ] && [ "${size% *}" -lt "${size#* }" ]; then
      awk "BEGIN { exit !($(figure bare_median_percent) <= 22) }" || { echo "the median sight is too bare"; exit 1; }
      awk "BEGIN { exit !($(figure barest_percent) <= 30) }" || { echo "a sight is too bare"; exit 1; }
      awk "BEGIN { exit !($(figure front_bare_median_percent) <= 30) }" || { echo "the median front is too bare"; exit 1; }
      awk "BEGIN { exit !($(figure front_barest_percent) <= 35) }" || { echo "a sight of the front is too bare"; exit 1; }
    fi
    ;;
esac
