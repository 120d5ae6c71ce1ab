#!/usr/bin/env bash
# Saved games whose files parse but cannot be played on, made from the chapter 6 saved game: a snapshot with a
# flag value no section gives, a chapter or meters out of range, no save mark, and a step number that cannot be
# used. Each is resumed at the step the case names, the spoilt file is kept aside as it was, the player is told
# once which step was resumed, and the road from there saves whole snapshots again.
#
# Usage: tests/unusable_save.sh VELTRANA_PLAY FIXTURE_DIR
set -euo pipefail

play=$1
fixture=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# The jq program that gives flag KEY the value V in a snapshot.
flag() {
  echo "(.dicKeyArray | index(\"$1\")) as \$i
    | if \$i == null then .dicKeyArray += [\"$1\"] | .dicStatArray += [$2] else .dicStatArray[\$i] = $2 end"
}

resume='start
until frame title.demo_mc 260 within 400
tap title.saikai_btn
until scene game within 20'

# Steps of the fixture's route: 3 is section 5, 4 room 6, 5 section 8, 13 section 105, 14 room 106, 47 section
# 405, 48 section 406, 51 section 413, 52 room 414, 72 section 521, 73 section 600 (the current step).
to_600='advance-until visible game.continue_pop within 3000
until frame game.continue_pop 200 within 400
tap game.continue_pop
until section 600 within 60
expect chapter 6
expect saved veltranasec600 chapterNo 6
expect not saved veltranasec600 giwakuArray [20,0]
expect not saved veltranasec600 giwakuArray [100,0]'
out_of_6='until not visible game.loading within 120
tap section.bg0.room.tap1
tap section.bg0.room.tap0
until choices 2 within 30
choose 1
until section 8 within 60
expect saved veltranasec8 sectionNo 8'

fail() {
  echo "$name: $*" >&2
  failures=$((failures + 1))
}

# NAME, the step stored as current, the save object spoilt and the jq program that spoils it, the step and
# section resumed, the road on from there. Played twice: the second start resumes where the first left, silently.
check() {
  name=$1
  local step=$2 file=$3 filter=$4 resumed=$5 section=$6 road=$7
  local dir=$work/save
  rm -rf "$dir"
  cp -r "$fixture" "$dir"
  jq -c --argjson s "$step" '.sequenceNo = $s' "$dir/veltrana.json" >"$work/main"
  mv "$work/main" "$dir/veltrana.json"
  local spoilt=$dir/$file.json
  jq -c "$filter" "$spoilt" >"$work/spoilt"
  mv "$work/spoilt" "$spoilt"
  cp "$spoilt" "$work/as-spoilt"
  printf '%s\nexpect step %s\nexpect section %s\n%s\nrestart\n%s\n' \
    "$resume" "$resumed" "$section" "$road" "$resume" >"$work/road.play"
  if ! "$play" --save-dir "$dir" "$work/road.play" >"$work/out" 2>"$work/err"; then
    fail "the road fails"
    cat "$work/out" "$work/err" >&2
    return
  fi
  local told
  told=$(grep -c "^save: resumed at step $resumed (section $section)" "$work/err" || true)
  [[ $told == 1 ]] || fail "told $told times which step was resumed: $(cat "$work/err")"
  cmp -s "$spoilt.corrupt" "$work/as-spoilt" || fail "$file.json is not kept aside as it was"
  cases=$((cases + 1))
}

cases=0
check "planter" 4 veltranasec6 "$(flag PLANTER 7)" 3 5 "advance-until section 6 within 3000
expect step 4
expect flag PLANTER 0
$out_of_6"
check "slippers" 5 veltranasec8 "$(flag SRIPPA 5)" 4 6 "$out_of_6"
check "dvd player" 14 veltranasec106 "$(flag DVD_PLAYER 9)" 13 105 "advance-until section 106 within 3000
expect step 14
expect flag DVD_PLAYER 0"
check "phone at 402" 48 veltranasec406 "$(flag SECTION402 3)" 47 405 "advance-until section 406 within 3000
expect step 48
expect flag SECTION402 1"
check "small box" 52 veltranasec414 "$(flag ZERL_KOBAKO 5)" 51 413 "advance-until section 414 within 3000
expect step 52
expect flag ZERL_KOBAKO 0"
check "chapter 99" 73 veltranasec600 '.chapterNo = 99' 72 521 "$to_600"
check "meters out of range" 73 veltranasec600 '.giwakuArray = [100000, -5]' 72 521 "$to_600"
check "no save mark" 73 veltranasec600 'del(.initFlg)' 72 521 "$to_600"
check "save mark as text" 73 veltranasec600 '.initFlg = "1"' 72 521 "$to_600"
check "another section's snapshot" 73 veltranasec600 '.sectionNo = 521' 72 521 "$to_600"
check "step number 3.5" 3.5 veltrana '.' 73 600 'expect saved sequenceNo 73'
check "negative step number" -1 veltrana '.' 73 600 'expect saved sequenceNo 73'

# A step number whose last copy is bad, with a good one before it.
name="step number given twice"
dir=$work/save
rm -rf "$dir"
cp -r "$fixture" "$dir"
sed -i 's/"sequenceNo":73/"sequenceNo":73,"sequenceNo":2.5/' "$dir/veltrana.json"
printf '%s\nexpect step 73\nexpect section 600\n' "$resume" >"$work/road.play"
"$play" --save-dir "$dir" "$work/road.play" >"$work/out" 2>"$work/err" || fail "the road fails: $(cat "$work/out")"
grep -q "save: resumed at step 73 (section 600)" "$work/err" || fail "not told: $(cat "$work/err")"

# The retry list of a game whose step number could not be used holds the whole route.
name="retry list"
rm -rf "$dir"
cp -r "$fixture" "$dir"
jq -c '.sequenceNo = 3.5' "$dir/veltrana.json" >"$work/main" && mv "$work/main" "$dir/veltrana.json"
cat >"$work/road.play" <<'EOF'
start
until frame title.demo_mc 260 within 400
tap title.select_btn
until stat title.sctSelect_pop 2 within 60
expect visible title.sctSelect_pop.row0
expect visible title.sctSelect_pop.prev_btn
expect not visible title.sctSelect_pop.next_btn
tap title.sctSelect_pop.prev_btn
expect visible title.sctSelect_pop.row3
EOF
"$play" --save-dir "$dir" "$work/road.play" >"$work/out" 2>"$work/err" || fail "$(cat "$work/out")"

# The current step's snapshot spoilt and no step before it whole: the step starts its own section afresh, says so
# once and saves it whole.
name="no whole step before"
rm -rf "$dir"
cp -r "$fixture" "$dir"
jq -c '.sequenceNo = 13' "$dir/veltrana.json" >"$work/main" && mv "$work/main" "$dir/veltrana.json"
for n in $(jq '.sequenceArray[0:13][]' "$dir/veltrana.json"); do rm -f "$dir/veltranasec$n.json"; done
jq -c '.chapterNo = 99' "$dir/veltranasec105.json" >"$work/spoilt" && mv "$work/spoilt" "$dir/veltranasec105.json"
printf '%s\nexpect step 13\nexpect section 105\nexpect chapter 1\nexpect giwaku 0 20\nrestart\n%s\nexpect section 105\n' \
  "$resume" "$resume" >"$work/road.play"
"$play" --save-dir "$dir" "$work/road.play" >"$work/out" 2>"$work/err" || fail "the road fails: $(cat "$work/out")"
told=$(grep -c "^save: resumed at step 13 (section 105) from the section's start: .*veltranasec105.json: unusable chapterNo" \
  "$work/err" || true)
[[ $told == 1 ]] || fail "told $told times: $(cat "$work/err")"
[[ -f $dir/veltranasec105.json.corrupt ]] || fail "veltranasec105.json is not kept aside"

# A cleared end replayed from the gallery whose section's snapshot cannot be played on, or is missing, plays that
# section afresh (a bad end) or its run's first section (an ending), and writes no snapshot for it.
# NAME, the record and entry cleared, the gallery's tab, its icon, the section and chapter replayed, the jq
# program that spoils the section's snapshot ("" removes it) and the flag and value the replay starts with.
replay() {
  name=$1
  local record=$2 entry=$3 tab=$4 icon=$5 section=$6 chapter=$7 filter=$8 flag=$9 value=${10}
  rm -rf "$dir"
  cp -r "$fixture" "$dir"
  jq -c --argjson e "$entry" \
    ".$record[\$e] = 1 | .dataReleaseFlg = 1 | .firstEndPopFlg = 1 | .endReviewPopFlg |= map(1)" \
    "$dir/veltrana.json" >"$work/main" && mv "$work/main" "$dir/veltrana.json"
  # The road the fixture was saved on never entered the end: its snapshot is made from section 5's.
  local snapshot=$dir/veltranasec$section.json
  rm -f "$snapshot"
  if [[ -n $filter ]]; then
    jq -c --argjson s "$section" --argjson c "$chapter" ".sectionNo = \$s | .chapterNo = \$c | $filter" \
      "$dir/veltranasec5.json" >"$snapshot"
  fi
  {
    echo "start"
    echo "until frame title.demo_mc 260 within 400"
    echo "tap title.ending_btn"
    echo "until stat title.data_pop 2 within 60"
    [[ -z $tab ]] || echo "tap title.data_pop.top_bar.$tab"
    echo "tap title.data_pop.$icon"
    echo "until scene replay within 60"
    echo "expect section $section"
    echo "expect chapter $chapter"
    echo "expect giwaku 0 20"
    echo "expect flag $flag $value"
  } >"$work/road.play"
  "$play" --save-dir "$dir" "$work/road.play" >"$work/out" 2>"$work/err" || fail "the replay fails: $(cat "$work/out")"
  [[ ! -f $snapshot ]] || fail "the replay wrote $snapshot"
  if [[ -n $filter ]]; then
    [[ -f $snapshot.corrupt ]] || fail "$snapshot is not kept aside"
    grep -q "^save: .*veltranasec$section.json: unusable .*; section $section is replayed afresh" "$work/err" ||
      fail "not told: $(cat "$work/err")"
  fi
}

replay "bad end 01 spoilt" badEndClearFlg 0 "" end0 3 0 "$(flag INTERPHONE 9)" INTERPHONE 0
replay "bad end 01 missing" badEndClearFlg 0 "" end0 3 0 "" INTERPHONE 0
replay "ending 02 spoilt" endClearFlg 1 multi_tab end1 800 6 '.chapterNo = 99' INTERPHONE 0

echo "unusable saves: $cases cases and 2 more passed, $failures failed"
((failures == 0))
