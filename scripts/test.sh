#!/usr/bin/env bash
# Sets up and runs every test: the sanitizer build with the tests, the layout check, a Clang
# build with its warnings as errors and the tests again, and a few seconds of each fuzz target
# on its corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh asan
ctest --preset asan
scripts/check-format.sh
scripts/setup.sh clang
ctest --preset clang
scripts/fuzz.sh 4
