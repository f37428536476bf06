#!/usr/bin/env bash
# Builds the libFuzzer targets (the fuzz preset) and runs each for SECONDS on its corpus:
# the seeds in fuzz/corpus/TARGET plus, for the content targets, the shipped templates and
# scenes. New inputs are kept in build/fuzz/corpus/TARGET, findings in build/fuzz/findings/.
# Usage: scripts/fuzz.sh [SECONDS] [TARGET...]
#   default: 60 s each of template scene settings record script; exits 1 on a finding.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
targets=("$@")
((${#targets[@]})) || targets=(template scene settings record script)

scripts/setup.sh fuzz >/dev/null
work=build/fuzz/corpus
findings=build/fuzz/findings
mkdir -p "$findings"

seed() {
  local target="$1" dir="$work/$1" file
  mkdir -p "$dir"
  cp -n fuzz/corpus/"$target"/* "$dir"/ 2>/dev/null || true
  case "$target" in
    template)
      while read -r file; do
        grep -q '"asset"' "$file" || cp -n "$file" "$dir/${file//\//_}"
      done < <(find content -name '*.json' -not -path 'content/Scenes/*' -size -64k)
      ;;
    scene)
      for file in content/Scenes/*.json; do cp -n "$file" "$dir/${file//\//_}"; done
      ;;
  esac
}

for target in "${targets[@]}"; do
  seed "$target"
  log="build/fuzz/$target.log"
  echo "fuzz: $target for ${seconds}s on $(ls "$work/$target" | wc -l) inputs"
  if ! build/fuzz/fuzz/fuzz_"$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
    -max_len=65536 -dict=fuzz/json.dict -print_final_stats=1 \
    -artifact_prefix="$findings/$target-" "$work/$target" >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "fuzz: $target: a finding, kept in $findings/" >&2
    exit 1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
  echo "fuzz: $target: $runs executions, $speed per second, no finding"
done
