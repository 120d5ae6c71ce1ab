#!/usr/bin/env bash
# What a pass of chapter 4's search loop (423, the park 424, back to 423) costs in memory as the scripted player
# goes round it PASSES times from the saved game out of the cell: its resident memory is read every 50 ms, and the
# growth from a third of the run to its end (the last samples, taken as it shuts down, left out) is shared among
# the passes of those two thirds, the pace of the passes being steady.
# Usage: bench/loop_memory.sh [BUILD_DIR [PASSES]]   (default build/default, 6000)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/default}
passes=${2:-6000}
player=$PWD/$build/src/veltrana-play
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir "$work/save"
cp tests/fixtures/saves/out419/* "$work/save"/
{
  sed -n '/^start$/,/^until not visible game.kaihi_pop within 90$/p' tests/scenarios/chapter4_search_loop.play
  for ((i = 0; i < passes; i++)); do
    printf 'advance-until choices 3 within 900\nchoose 1\nuntil section 424 within 120\nadvance-until section 423 within 900\n'
  done
} >"$work/loop.play"

cd tests/scenarios
"$player" --save-dir "$work/save" "$work/loop.play" >"$work/out" &
pid=$!
samples=()
while rss=$(awk '/^VmRSS:/ { print $2 }' /proc/$pid/status 2>/dev/null) && [ -n "$rss" ]; do
  samples+=("$rss")
  sleep 0.05
done
wait $pid || { echo "the loop failed:" >&2; tail -3 "$work/out" >&2; exit 1; }
n=$((${#samples[@]} - 3))
[ $n -ge 6 ] || { echo "too few samples ($n) for $passes passes" >&2; exit 1; }
from=${samples[$((n / 3))]}
to=${samples[$((n - 1))]}
echo "$passes passes, $n samples: ${from} kB at a third of the run, ${to} kB at its end"
awk -v a="$from" -v b="$to" -v p="$passes" 'BEGIN { printf "growth per pass: %.3f kB\n", (b - a) / (p * 2 / 3) }'
