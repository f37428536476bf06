#!/usr/bin/env bash
# Sets up, builds and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh release
build/release/zarq --help
build/release/zarq sim --frames 60
