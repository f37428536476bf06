#!/usr/bin/env bash
# Fails when a tracked source is not laid out as .clang-format says; `clang-format -i FILE`
# mends one.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z '*.cpp' '*.h' '*.inl' | xargs -0 clang-format --dry-run -Werror
