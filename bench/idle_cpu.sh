#!/usr/bin/env bash
# What the window costs while nothing moves: the game on a private Xvfb, 10 s on the title once its opening
# movie is over, then a new game and 10 s on the first page waiting for a tap. Prints the share of one core
# used in each stretch, and the game's own frame report (frames that ran, were presented, and the last one
# presented).
# Usage: bench/idle_cpu.sh [BUILD_DIR]   (default build/default)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/default}
game=$build/src/veltrana
work=$(mktemp -d)
trap 'kill "$game_pid" "$xvfb_pid" 2>/dev/null; rm -rf "$work"' EXIT

exec 3<> <(:)
Xvfb -displayfd 3 -screen 0 640x960x24 -nolisten tcp 2>/dev/null &
xvfb_pid=$!
read -r -t 10 display <&3
export DISPLAY=:$display

"$game" --save-dir "$work/save" --scale 1 --frame-report 2>"$work/game.err" &
game_pid=$!
# Nanoseconds the game's threads have run so far, from the scheduler's own count: the tick counts of
# /proc/PID/stat charge a process that wakes for a moment thirty times a second by whole 10 ms ticks.
cpu_ns() { cat /proc/"$game_pid"/task/*/schedstat 2>/dev/null | awk '{ ns += $1 } END { printf "%d\n", ns }'; }

# Share of one core over the next 10 seconds.
measure() {
  local before after
  before=$(cpu_ns)
  sleep 10
  after=$(cpu_ns)
  awk -v t=$((after - before)) -v what="$1" 'BEGIN { printf "%s: %.2f %% of a core over 10 s\n", what, 100 * t / 1e9 / 10 }'
}

# A left click at a window point (the window lies at the screen's top left), through the X test extension.
click() {
  python3 - "$1" "$2" <<'EOF'
import ctypes, sys
x11 = ctypes.CDLL("libX11.so.6"); xtst = ctypes.CDLL("libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
d = ctypes.c_void_p(x11.XOpenDisplay(None))
xtst.XTestFakeMotionEvent(d, 0, int(sys.argv[1]), int(sys.argv[2]), 0)
xtst.XTestFakeButtonEvent(d, 1, 1, 0)
xtst.XTestFakeButtonEvent(d, 1, 0, 30)
x11.XFlush(d); x11.XCloseDisplay(d)
EOF
}

sleep 15  # the opening movie (about 11 s) and the menu coming in
measure "title, idle"
click 320 805  # "从头开始": a new game
sleep 10       # the play screen comes in and the first page types out
measure "first page, waiting for a tap"
kill -TERM "$game_pid"  # SDL turns it into a quit (a background job ignores SIGINT)
wait "$game_pid" || true
grep -v '^ALSA\|^audio:' "$work/game.err" || true
