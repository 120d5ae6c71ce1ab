#!/usr/bin/env bash
# Kills the scripted player with SIGKILL at random moments of a road, again and again, and checks after each
# kill that the next run resumes at the step the save folder holds as current, no earlier, with the section,
# chapter, meters, flags and items that an uninterrupted run of the same road saved for that step.
# Only what the kill left on disk decides; the moment of the kill does not.
#
# Usage: tests/kill_resume.sh VELTRANA_PLAY ROAD.play [ROUNDS [SEED]]
# The road must enter each section once (each snapshot then belongs to one step).
set -euo pipefail

play=$1
road=$2
rounds=${3:-100}
RANDOM=${4:-$$}
seed=$RANDOM
RANDOM=$seed
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
reference=$work/reference

now_ms() { echo $(($(date +%s%N) / 1000000)); }

began=$(now_ms)
"$play" --save-dir "$reference" "$road" >"$work/reference.out" || {
  cat "$work/reference.out"
  echo "the road itself fails" >&2
  exit 1
}
road_ms=$(($(now_ms) - began + 1))
route=$(jq -c '.sequenceArray' "$reference/veltrana.json")
if [[ $(jq '[.[] | select(. >= 0)] | (length != (unique | length))' <<<"$route") == true ]]; then
  echo "the road enters a section twice: $route" >&2
  exit 1
fi

# The checks for a run on the folder DIR: the step stored as current, with its state as the uninterrupted run
# saved it; before the first step is stored, a new game.
checks_for() {
  local main=$1/veltrana.json step=0 entry=-1
  if [[ -f $main ]]; then
    step=$(jq '.sequenceNo // 0' "$main")
    entry=$(jq ".sequenceArray[$step] // -1" "$main")
  fi
  echo start
  echo "expect step $step"
  if ((step == 0 && entry < 0)); then
    printf 'expect section -1\nexpect chapter 0\nexpect giwaku 0 20\nexpect giwaku 1 0\n'
    return
  fi
  local section
  section=$(jq ".[$step]" <<<"$route")
  echo "expect section $section"
  jq -r '"expect chapter \(.chapterNo)", "expect giwaku 0 \(.giwakuArray[0])", "expect giwaku 1 \(.giwakuArray[1])",
         (range(.dicKeyArray | length) as $i | "expect flag \(.dicKeyArray[$i]) \(.dicStatArray[$i])"),
         (range(.itemArray | length) as $i | "expect item \($i) \(.itemArray[$i])")' \
    "$reference/veltranasec$section.json"
}

# One kill and its check in the folder LANE; says what went wrong, if anything.
kill_and_resume() {
  local lane=$1 round=$2 delay_ms
  delay_ms=$((1 + (RANDOM * 32768 + RANDOM) % (road_ms + road_ms / 2)))
  rm -rf "$lane/run"
  ( timeout -s KILL "$((delay_ms / 1000)).$(printf %03d $((delay_ms % 1000)))" \
    "$play" --save-dir "$lane/run" "$road" || true ) >/dev/null 2>&1
  checks_for "$lane/run" >"$lane/check.play"
  sed -n 's/^expect step //p' "$lane/check.play" >>"$lane/steps"
  if ! "$play" --save-dir "$lane/run" "$lane/check.play" >"$lane/check.out" 2>&1; then
    echo "round $round (killed after $delay_ms ms): the resume differs from the step stored"
    grep 'failed' "$lane/check.out" | sed 's/^/  /'
    if [[ -f $lane/run/veltrana.json ]]; then
      echo "  stored: $(jq -c '{sequenceNo, route: .sequenceArray[0:12]}' "$lane/run/veltrana.json")"
    fi
  fi
}

# Four lanes at once, each on its own folder and its own share of the rounds.
lanes=4
for ((l = 0; l < lanes; ++l)); do
  (
    RANDOM=$((seed + l))
    lane=$work/lane$l
    mkdir -p "$lane"
    : >"$lane/steps"
    for ((round = l + 1; round <= rounds; round += lanes)); do kill_and_resume "$lane" "$round"; done >"$lane/report"
  ) &
done
wait

cat "$work"/lane*/report
failures=$(cat "$work"/lane*/report | grep -c '^round' || true)
echo "$rounds kills over a road of $road_ms ms (seed $seed); steps found stored:" \
  "$(sort -n "$work"/lane*/steps | uniq -c | awk '{ printf "%s (%s) ", $2, $1 }')"
echo "$((rounds - failures)) resumed at the stored step with its state, $failures did not"
((failures == 0))
