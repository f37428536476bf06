#!/usr/bin/env bash
# A long run under the sanitizers: the game from the splash on, with random swipes, for
# 180,000 physics steps (an hour of game time at 0.02 s a step), its memory sampled as it runs.
# Every LEVEL seconds a level still running is ended and the panel's next (or retry) button
# pressed, so the run goes through the whole level order and the levels chosen after it.
# Fails on a sanitizer report, or when memory after the first level grows by more than 5 %.
# Usage: scripts/soak.sh [SECONDS] [LEVEL]   (default 3630 s, for slow motion takes some
# game time away: 180,000 steps; 60 s a level)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-3630}"
level="${2:-60}"
scripts/setup.sh asan >/dev/null
work=build/soak
rm -rf "$work"
mkdir -p "$work/data"

# Random input, the same every run: a swipe every 0.3 to 2 seconds, and every LEVEL seconds
# the end of the level and a press of the button that leads on from it.
awk -v seconds="$seconds" -v level="$level" -v ui=ZarqPrefab/GameUI 'BEGIN {
  srand(20); t = 1.0; end = level
  while (t < seconds) {
    if (t > end) {
      printf "{\"t\": %.3f, \"call\": \"GameManager#GameManager.StageEndNew\"}\n", t
      printf "{\"t\": %.3f, \"press\": \"%s/LevelComplete/Continue/NextButton\"}\n", t + 2, ui
      printf "{\"t\": %.3f, \"press\": \"%s/GameOver/Continue/RetryButton\"}\n", t + 2.5, ui
      t += 5; end += level
    }
    x = 200 + int(rand() * 680); y = 300 + int(rand() * 1200)
    printf "{\"t\": %.3f, \"pointer\": \"down\", \"x\": %d, \"y\": %d}\n", t, x, y
    for (k = 1; k <= 4; k++) {
      x += int(rand() * 160) - 80; y += int(rand() * 60) - 30
      printf "{\"t\": %.3f, \"pointer\": \"move\", \"x\": %d, \"y\": %d}\n", t + k * 0.05, x, y
    }
    printf "{\"t\": %.3f, \"pointer\": \"up\", \"x\": %d, \"y\": %d}\n", t + 0.25, x, y
    t += 0.3 + rand() * 1.7
  }
}' >"$work/input.jsonl"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:quarantine_size_mb=16"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
build/asan/zarq sim --seconds "$seconds" --data-dir "$work/data" --input "$work/input.jsonl" \
  --watch GameDatas.levelInd --trace "$level" --out "$work/report.json" 2>"$work/stderr.txt" &
sim=$!
: >"$work/memory.txt"
while kill -0 "$sim" 2>/dev/null; do
  rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$sim/status" 2>/dev/null || true)
  [ -n "$rss" ] && echo "$rss" >>"$work/memory.txt"
  sleep 0.5
done
status=0
wait "$sim" || status=$?
if [ "$status" -ne 0 ] || grep -q "Sanitizer\|runtime error" "$work/stderr.txt"; then
  tail -n 40 "$work/stderr.txt"
  echo "soak: the sim failed (exit $status); see $work/stderr.txt" >&2
  exit 1
fi
# The first level's memory is the sample a tenth of the way in; after it, the largest. The
# last two seconds are left out: the sim builds its report then, and the leak check walks
# the heap, after the last frame has run.
awk '{ rss[NR] = $1 } END {
  last = NR - 4; from = int(last / 10) + 1
  if (last < from) { print "soak: too few memory samples"; exit 1 }
  first = rss[from]; top = first
  for (i = from; i <= last; i++) if (rss[i] > top) top = rss[i]
  growth = (top - first) * 100.0 / first
  printf "soak: %d samples, memory after the first level %d kB, largest %d kB (%+.1f %%)\n",
         last, first, top, growth
  exit growth > 5.0
}' "$work/memory.txt"
levels=$(grep -c '"gameStarted"' "$work/report.json" || true)
time=$(sed -n 's/^  "time": \([0-9.]*\),$/\1/p' "$work/report.json")
steps=$(awk -v time="$time" 'BEGIN { printf "%d", time / 0.02 }')
echo "soak: $time s of game time ($steps physics steps), $levels levels started," \
  "no sanitizer report; the report is $work/report.json"
