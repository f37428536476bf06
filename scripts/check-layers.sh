#!/usr/bin/env bash
# The layers point one way: engine/ includes only itself, and the game's folders never reach
# up into the program (app/) or the desktop backends (frontend/). Prints each include that
# breaks the rule and fails if there is one.
set -euo pipefail
cd "$(dirname "$0")/.."
status=0
report() {
  if [ -n "$1" ]; then
    echo "$2"
    printf '%s\n' "$1" | sed 's/^/    /'
    status=1
  fi
}
report "$(grep -rnE '#include "' engine | grep -vE '#include "engine/' || true)" \
  "engine/ includes something outside engine/:"
game=(shell level player camera effects ui audio zombies minigames)
report "$(grep -rnE '#include "(app|frontend)/' "${game[@]}" 2>/dev/null || true)" \
  "the game includes the program or a desktop backend:"
exit $status
