#!/usr/bin/env bash
# Rewrites the README's screenshots with the game itself: a runner level and the complete
# panel at the end of the first runner level (the fifth of the play order, after the four
# wardrobe levels), played by the test fixtures' scripts off screen.
# Usage: scripts/readme-shots.sh [ZARQ]   (default: build/release/zarq)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
zarq="${1:-$root/build/release/zarq}"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
shoot() {
  rm -rf "$tmp/data"
  mkdir -p "$tmp/data"
  # A saved record that has reached the runner level.
  local record='{\"levelInd\": 5, \"musicVolume\": 0.5, \"soundFXVolume\": 1.0, \"soundOn\": true, \"music\": true, \"haptic\": true, \"notification\": true, \"lastPlayedLevelInd\": 10, \"randomizeLevel\": false}'
  printf '{"GameDatas": {"type": "string", "value": "%s"}}' "$record" >"$tmp/data/settings.json"
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$zarq" play --data-dir "$tmp/data" \
    --frames "$1" --script "$root/tests/fixtures/frontend/$2" --screenshot "$root/docs/$3"
}
mkdir -p "$root/docs"
shoot 330 swipe-to-run.jsonl level.png
shoot 2760 finish-level.jsonl complete.png
echo "readme-shots.sh: wrote docs/level.png and docs/complete.png"
