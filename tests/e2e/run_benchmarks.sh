#!/usr/bin/env bash
# Runs every benchmark against the real window in an Xvfb screen of its own and prints
# their figures as one table; bubble sort at full screen runs again on a projector's
# screen and on a large one, with a window manager. Usage: run_benchmarks.sh <build folder>
source "$(dirname "$0")/lib.sh"
start_xvfb

# One row per benchmark run, from Google Benchmark's CSV, with its counters by name; $1,
# when given, is added to each name.
rows() {
  awk -F, -v suffix="${1:+ $1}" '
    /^name,/ { for (i = 1; i <= NF; i++) { h = $i; gsub(/"/, "", h); col[h] = i }; next }
    /^"/ {
      name = $1; gsub(/"/, "", name); sub(/\/iterations:.*/, "", name); name = name suffix
      printf "%-28s %12s %12.0f %9.2f %9.1f %10s\n", name,
        (col["nominal_ms"] && $col["nominal_ms"] != "") ? sprintf("%.0f", $col["nominal_ms"]) : "-",
        $col["wall_ms"], (col["over_pct"] && $col["over_pct"] != "") ? $col["over_pct"] : 0,
        $col["cpu_pct"],
        (col["peak_rss_mb"] && $col["peak_rss_mb"] != "") ? sprintf("%.1f", $col["peak_rss_mb"]) : "-"
    }'
}

printf "%-28s %12s %12s %9s %9s %10s\n" "what" "nominal ms" "wall ms" "over %" "cpu %" "peak MiB"
for bench in "$BUILD"/tests/bench/*; do
  [ -x "$bench" ] || continue
  (cd "$DATA" && "$bench" --benchmark_format=csv --benchmark_filter=-FullScreen "${@:2}" 2>/dev/null) | rows
done

# Start-up to the first drawn menu: the whole process, five runs, the median.
times=()
for i in 1 2 3 4 5 6; do
  start=$(date +%s%N)
  (cd "$DATA" && "$TOOLS/first_menu_probe" >/dev/null 2>&1)
  times+=($(( ($(date +%s%N) - start) / 1000000 )))
done
median=$(printf '%s\n' "${times[@]:1}" | sort -n | sed -n 3p)
printf "%-28s %12s %12s %9s %9s %10s\n" "start-up to the first menu" "-" "$median" "-" "-" "-"

# Full screen, where the picture is scaled to the display: 1024 by 768 on a projector of
# 1366 by 768, 1440 by 1080 on a screen of 1920 by 1080.
for screen in 1366x768 1920x1080; do
  stop_xvfb
  start_xvfb "$screen"
  start_window_manager
  (cd "$DATA" && "$BUILD/tests/bench/demo_pace_bench" --benchmark_format=csv --benchmark_filter=FullScreen \
    2>/dev/null) | rows "$screen"
done
