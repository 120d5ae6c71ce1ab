#!/usr/bin/env bash
# Makes the saved games that a chapter's scenario scripts start from (tests/fixtures/saves/chapterN) by playing
# there along one road with veltrana-play and keeping the save folder it leaves.
# Usage: scripts/make-fixture-saves.sh [NAME...]   (chapterN, endingN, or a saved game inside a chapter such as cell416;
# all of them without arguments; build first)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
player=${VELTRANA_PLAY:-$root/build/default/src/veltrana-play}
scenarios=$root/tests/scenarios
fixtures=$root/tests/fixtures/saves

# play_road NAME [PLAYER ARGS...]: plays the scripts given, then makes the save folder fixture NAME.
play_road() {
  local name=$1 dir
  shift
  dir=$(mktemp -d)
  if ! (cd "$scenarios" && "$player" --save-dir "$dir" "$@" >"$dir/.log"); then
    cat "$dir/.log" >&2
    rm -rf "$dir"
    echo "road to $name failed" >&2
    return 1
  fi
  rm -rf "${fixtures:?}/$name"
  mkdir -p "$fixtures/$name"
  cp "$dir"/*.json "$fixtures/$name/"
  rm -rf "$dir"
  echo "$name: $(ls "$fixtures/$name" | wc -l) save files"
}

# A game saved at 200: chapters 0 and 1 from a new game, the DVD room solved, stopped on the continue card.
chapter2() { play_road chapter2 chapter1_dvd_solved.play; }

# A game saved at 300: chapter 2 from its fixture along the main road (the album, the brand, the head, the
# right birthday), stopped on the continue card.
chapter3() {
  play_road chapter3 --save-from "$fixtures/chapter2" chapter2_main_route.play
  moved_on_snapshot chapter3 218 3 300
}

# moved_on_snapshot NAME LAST CHAPTER FIRST: the game keeps a section's snapshot only once that section's class
# exists. Until the chapter has its first section, that snapshot is the state the chapter end LAST (which writes
# nothing after its start) leaves, moved on to FIRST.
moved_on_snapshot() {
  local dir=$fixtures/$1
  [[ -e $dir/veltranasec$4.json ]] && return
  jq -c ".chapterNo = $3 | .sectionNo = $4" "$dir/veltranasec$2.json" >"$dir/veltranasec$4.json"
}

# A game saved at 400: chapter 3 from its fixture along the main road (the curry shared, the belongings solved,
# "only messy"), stopped on the continue card.
chapter4() {
  play_road chapter4 --save-from "$fixtures/chapter3" chapter3_main_route.play
  moved_on_snapshot chapter4 322 4 400
}

# A game saved on entering the cell, 416: chapter 4 from its fixture along the main road (the phone in the bath,
# "has something happened?", the key taken in the living room).
cell416() { play_road cell416 --save-from "$fixtures/chapter4" chapter4_main_route.play; }

# A game saved on leaving 414 without the key, at 440 (the wall pressed at once).
caught440() { play_road caught440 --save-from "$fixtures/chapter4" chapter4_hidden_room_no_key.play; }

# A game saved at 419, out of the cell: the cell solved along its shortest road.
out419() { play_road out419 --save-from "$fixtures/cell416" chapter4_cell_escape.play; }

# A game in chapter 4's search after 40 passes of its loop (423 to 426), the route record full: the search loop's
# road up to its restart.
search40() {
  play_road search40 --save-from "$fixtures/out419" - < <(sed '/^restart$/,$d' "$scenarios/chapter4_search_loop.play")
}

# A game saved at 500: from 419 along the road out (search outside, 422's message answered, the shopping street
# searched twice), stopped on the continue card. 429's message is left unanswered on that road, so its snapshot
# is the state the chapter ends with.
chapter5() {
  play_road chapter5 --save-from "$fixtures/out419" chapter4_search_to_day5.play
  moved_on_snapshot chapter5 429 5 500
}

# A game saved at 600: chapter 5 from its fixture along the main road (greeting her, the younger sister,
# praising both, clearing off), past the continue card.
chapter6() {
  play_road chapter6 --save-from "$fixtures/chapter5" chapter5_main_route.play
  moved_on_snapshot chapter6 521 6 600
}

# The last chapter's saved games at 600, one for each pair of meters its scenarios need, made from the base game
# saved at 600 (tests/fixtures/saves/chapter6) with only the meters of 600's snapshot changed.
# with_meters NAME ZERL IMA
with_meters() {
  local dir=$fixtures/$1
  rm -rf "${dir:?}"
  mkdir -p "$dir"
  cp "$fixtures"/chapter6/*.json "$dir/"
  jq -c ".giwakuArray = [$2, $3]" "$fixtures/chapter6/veltranasec600.json" >"$dir/veltranasec600.json"
  echo "$1: meters $2, $3"
}

# Both meters below 10: 603 offers "不选择", into the run of ending 0.
ending0() { with_meters ending0 5 9; }
# Her meter below 50, the current girlfriend's at 50 or more: "选择瑟兰娜" in 602 leads into the run of ending 1.
ending1() { with_meters ending1 30 60; }
# Her meter at 50 or more, the current girlfriend's below 50: "选择现女友" in 602 leads into the run of ending 2.
ending2() { with_meters ending2 60 30; }
# The current girlfriend's meter at 50 or more and hers below: "选择现女友" in 602 leads into the run of ending 3.
ending3() { with_meters ending3 20 70; }
# Her meter at 50 or more, the current girlfriend's below: "选择瑟兰娜" in 602 leads into the run of ending 4.
ending4() { with_meters ending4 60 30; }
# Both meters between 10 and 49: "选择现女友" in 602 leads into the run of ending 5.
ending5() { with_meters ending5 30 30; }
# Both meters below 50, hers not below 10: "选择瑟兰娜" in 602 leads into the run of ending 6.
ending6() { with_meters ending6 30 20; }
# A game saved on entering ending 6's second room, 1305: from ending6 through the first room.
room1305() { play_road room1305 --save-from "$fixtures/ending6" ending6_room1303.play; }
# Both meters at 50 or more: 601, with no choice, leads into the run of ending 7.
ending7() { with_meters ending7 60 60; }

all_roads=(chapter2 chapter3 chapter4 cell416 caught440 out419 search40 chapter5 chapter6 ending0 ending1 ending2 ending3 ending4
  ending5 ending6 room1305 ending7)
roads=("$@")
[[ ${#roads[@]} -eq 0 ]] && roads=("${all_roads[@]}")
for road in "${roads[@]}"; do
  if [[ " ${all_roads[*]} " != *" $road "* ]]; then
    echo "no road to $road" >&2
    exit 2
  fi
  "$road"
done
