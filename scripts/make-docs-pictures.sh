#!/usr/bin/env bash
# Re-makes the README's pictures from the harness: the menu, and bubble sort in the middle
# of an exchange. Usage: scripts/make-docs-pictures.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
render="${1:-build}/tests/tools/render_screen"
"$render" docs/menu.png >/dev/null
"$render" --at-ms 5000 docs/demo.png \
  Return 8 Return 6 1 Return 2 4 Return 8 8 Return 1 5 Return 7 3 Return 4 2 Return 9 Return 5 0 Return \
  Down Down Down Return >/dev/null
