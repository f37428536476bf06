#!/usr/bin/env bash
# Sets up, builds and starts the game in a window. Options go to `zarq play` (see
# `build/release/zarq play --help`). On a machine without a display it plays a scripted minute
# with SDL's offscreen driver instead and leaves screenshots of it in the data directory.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh release
status=0
build/release/zarq play "$@" || status=$?
[ "$status" -eq 3 ] || exit "$status"

data="${XDG_DATA_HOME:-$HOME/.local/share}/zarq"
shots="$data/screenshots"
mkdir -p "$shots"
echo "play.sh: no display here; playing a scripted minute of the game off screen instead"
# Its own saves, so the demo leaves the player's progress alone.
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy build/release/zarq play \
  --data-dir "$data/demo" --frames 3600 --script scripts/play-demo.jsonl \
  --shot 60:"$shots/splash.png" --shot 1800:"$shots/level.png" --screenshot "$shots/end.png"
echo "play.sh: screenshots of the splash, a level and its end are in $shots"
