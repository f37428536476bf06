#!/usr/bin/env bash
# The golden run: a fixed playthrough of the shipped game (from the splash through the first
# level, the first wardrobe level: a tapped dress held into its compartment, with a fixed seed
# and clock), whose `zarq sim` report is
# kept in tests/golden/first-level.json. The test "golden" compares every build's run with it.
#
#   scripts/update-golden.sh                 builds zarq (dev preset) and rewrites the report
#   scripts/update-golden.sh --check ZARQ    runs ZARQ and fails, with a diff, on any change
#
# Rewrite it only when the game's behaviour changed on purpose, and say in that commit why.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
golden="$root/tests/golden"
expected="$golden/first-level.json"

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# Writes the run's report to $1, from a fresh data folder: every run is a first start.
run() {
  rm -rf "$tmp/data"
  "$zarq" sim --content "$root/content" --data-dir "$tmp/data" --scene Splash --seed 11 \
    --clock 2026-03-02T09:25:00 --screen 1080x1920 --fps 60 --seconds 20 \
    --input "$golden/first-level.input.jsonl" --trace 1 \
    --watch GameDatas.levelInd --watch GameDatas.gemCount --watch GameDatas.coinCount \
    --watch GameManager.levelFinished --watch FridgeScript.clicked --watch FridgeScript.dressInt \
    --watch FridgeScript.addNewMilk --watch 'Lv21/Confetti#shown' \
    --watch 'Lv21/Wardrobe/Doors/LongDoorRight#Transform.localRotation' --out "$1"
}

if [[ "${1:-}" == "--check" ]]; then
  zarq="${2:?usage: $0 --check ZARQ_BINARY}"
  run "$tmp/report.json"
  if ! diff -u "$expected" "$tmp/report.json"; then
    echo "The golden run changed (above: - expected, + this build)." >&2
    echo "If the game's behaviour changed on purpose, run scripts/update-golden.sh and say" >&2
    echo "why in the commit." >&2
    exit 1
  fi
  exit 0
fi

zarq="${1:-}"
if [[ -z "$zarq" ]]; then
  cd "$root"
  [[ -d build/dev ]] || cmake --preset dev >/dev/null
  CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-3}" cmake --build --preset dev --target zarq
  zarq="$root/build/dev/zarq"
fi
run "$tmp/report.json"
mv "$tmp/report.json" "$expected"
echo "Rewrote ${expected#"$root"/}; say in the commit why the game's behaviour changed."
