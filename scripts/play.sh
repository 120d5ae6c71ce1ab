#!/usr/bin/env bash
# Builds the game and starts it in a window. Extra arguments go to the game (see README).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh game
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target veltrana
exec build/default/veltrana "$@"
