#!/usr/bin/env bash
# A library folder that is empty, or lacks main.json, starts the game with empty clips in place of what it
# lacks, as for any missing symbol, and plays frames without a crash.
#
# Usage: tests/library_without_main.sh VELTRANA_PLAY LIBRARY_DIR
set -euo pipefail

play=$1
library=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/empty" "$work/no-main"
cp "$library"/*.json "$work/no-main/"
rm "$work/no-main/main.json"
failures=0
for lib in empty no-main; do
  if ! printf 'start\nframes 120\nrestart\nframes 30\n' | "$play" --library "$work/$lib" - >"$work/out" 2>"$work/err"; then
    echo "$lib: $(cat "$work/out")" >&2
    tail -5 "$work/err" >&2
    failures=$((failures + 1))
  fi
done
((failures == 0))
