#!/usr/bin/env bash
# Builds the game and starts it in a window. Extra arguments go to the game (see README).
# VELTRANA_BUILT=DIR starts the game already built in the build folder DIR, without setting up or building.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${VELTRANA_BUILT:-}
if [[ -z "$build" ]]; then
  scripts/setup.sh game
  cmake --preset default >/dev/null
  cmake --build --preset default -j "$(nproc)" --target veltrana
  build=build/default
fi
exec "$build/src/veltrana" "$@"
