#!/usr/bin/env bash
# Runs every benchmark against the real window in an Xvfb screen of its own and prints
# their figures. Usage: run_benchmarks.sh <build folder>
source "$(dirname "$0")/lib.sh"
start_xvfb
for bench in "$BUILD"/tests/bench/*; do
  [ -x "$bench" ] || continue
  echo "== $(basename "$bench")"
  (cd "$DATA" && "$bench" --benchmark_counters_tabular=true "${@:2}")
done
