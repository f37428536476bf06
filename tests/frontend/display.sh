#!/usr/bin/env bash
# One display for every window test of a run: `start FILE` starts an Xvfb and writes its
# display name (":N") to FILE, or "offscreen" (SDL's driver without any X server) when Xvfb
# is missing; `stop FILE` ends the Xvfb that `start` began.
set -euo pipefail
what="$1"
file="$2"
case "$what" in
  start)
    rm -f "$file" "$file.pid" "$file.fd"
    if ! command -v Xvfb >/dev/null; then
      echo offscreen >"$file"
      exit 0
    fi
    # Its own session and no inherited output, so the test runner does not wait for it.
    setsid Xvfb -displayfd 3 -screen 0 1280x2048x24 -nolisten tcp 3>"$file.fd" \
      </dev/null >/dev/null 2>&1 &
    echo $! >"$file.pid"
    for _ in $(seq 100); do
      if [ -s "$file.fd" ]; then
        echo ":$(tr -d '\n' <"$file.fd")" >"$file"
        exit 0
      fi
      sleep 0.1
    done
    echo "display.sh: Xvfb did not start" >&2
    exit 1
    ;;
  stop)
    if [ -s "$file.pid" ]; then kill "$(cat "$file.pid")" 2>/dev/null || true; fi
    rm -f "$file" "$file.pid" "$file.fd"
    ;;
esac
