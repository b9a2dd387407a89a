#!/usr/bin/env bash
# Checks that every C++ source is laid out as `make format` would lay it out; prints the
# lines that differ and exits with 1 when there are any.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' | while read -r f; do [ -f "$f" ] && echo "$f"; done)
clang-format --dry-run --Werror "${files[@]}"
echo "format: ${#files[@]} files as clang-format lays them out"
