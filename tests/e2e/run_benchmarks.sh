#!/usr/bin/env bash
# Runs every benchmark against the real window in an Xvfb screen of its own and prints
# their figures as one table; bubble sort at full screen runs again on a projector's
# screen and on a large one, with a window manager. Usage: run_benchmarks.sh <build folder>
source "$(dirname "$0")/lib.sh"
start_xvfb

# One row of the table: what, nominal ms, wall ms, over %, cpu %, peak MiB, wake-ups a second.
row() {
  printf "%-28s %12s %12s %9s %9s %10s %9s\n" "$@"
}

# One row per benchmark run, from Google Benchmark's CSV, with its counters by name; $1,
# when given, is added to each name.
rows() {
  awk -F, -v suffix="${1:+ $1}" '
    /^name,/ { for (i = 1; i <= NF; i++) { h = $i; gsub(/"/, "", h); col[h] = i }; next }
    /^"/ {
      name = $1; gsub(/"/, "", name); sub(/\/iterations:.*/, "", name); name = name suffix
      printf "%-28s %12s %12.0f %9.2f %9.1f %10s %9s\n", name,
        (col["nominal_ms"] && $col["nominal_ms"] != "") ? sprintf("%.0f", $col["nominal_ms"]) : "-",
        $col["wall_ms"], (col["over_pct"] && $col["over_pct"] != "") ? $col["over_pct"] : 0,
        $col["cpu_pct"],
        (col["peak_rss_mb"] && $col["peak_rss_mb"] != "") ? sprintf("%.1f", $col["peak_rss_mb"]) : "-",
        (col["wakes_per_s"] && $col["wakes_per_s"] != "") ? sprintf("%.0f", $col["wakes_per_s"]) : "-"
    }'
}

# The processor time (ns) and the context switches of every thread of process $1 so far.
thread_totals() {
  local task ns=0 switches=0 run more
  for task in /proc/"$1"/task/*; do
    read -r run _ <"$task/schedstat" 2>/dev/null && ns=$((ns + run))
    more=$(awk '/ctxt_switches/ { s += $2 } END { print s + 0 }' "$task/status" 2>/dev/null)
    switches=$((switches + ${more:-0}))
  done
  echo "$ns $switches"
}

# A row for the running program $APP_PID over the next $2 seconds: its share of a core and
# how often its threads woke (each wake-up is a context switch), all threads together.
program_row() {
  local name=$1 seconds=$2 before after
  before=$(thread_totals "$APP_PID")
  sleep "$seconds"
  after=$(thread_totals "$APP_PID")
  read -r cpu wakes < <(echo "$before $after" | awk -v s="$seconds" \
    '{ printf "%.2f %.1f\n", ($3 - $1) / (s * 1e7), ($4 - $2) / s }')
  row "$name" "-" "$((seconds * 1000))" "-" "$cpu" "-" "$wakes"
}

row "what" "nominal ms" "wall ms" "over %" "cpu %" "peak MiB" "wakes/s"
for bench in "$BUILD"/tests/bench/*; do
  [ -x "$bench" ] || continue
  # The GIFs' figures are of another kind: their own table, below.
  [ "$(basename "$bench")" = gif_export_bench ] && continue
  (cd "$DATA" && "$bench" --benchmark_format=csv --benchmark_filter=-FullScreen "${@:2}" 2>/dev/null) | rows
done

# The real program at its menu, animating bubble sort on its random vector, and frozen in
# it by Pause: how much of a core it takes and how often it wakes.
start_program
sleep 1
program_row "program: menu" 5
send_keys Down Down Down Return
sleep 0.5
program_row "program: animating" 3
send_keys Pause
sleep 0.5
program_row "program: frozen" 5
kill -TERM "$APP_PID"
wait_exit 5

# An exercise's question waiting for its answer (bubble sort of 3 1 2, the first question,
# which comes after the bars' 2.8 s): a key wait like any other.
start_program --vector 3,1,2
sleep 1
send_keys Down Down Down e
sleep 4
program_row "program: exercise question" 5
kill -TERM "$APP_PID"
wait_exit 5

# Start-up: from the program's start to the first pixel of its menu in the window (five
# runs after one unmeasured, the median); and the whole process of the first-menu probe,
# which ends as the menu is shown, its shutdown included.
median_of_runs() {
  local times=() i
  for i in 1 2 3 4 5 6; do times+=("$("$@")"); done
  printf '%s\n' "${times[@]:1}" | sort -n | sed -n 3p
}
first_pixel() { (cd "$DATA" && "$TOOLS/x11_first_pixel" "Algoritmi de sortare" "$PROGRAM" 2>/dev/null); }
probe_process() {
  local start
  start=$(date +%s%N)
  (cd "$DATA" && "$TOOLS/first_menu_probe" >/dev/null 2>&1)
  echo $(( ($(date +%s%N) - start) / 1000000 ))
}
row "start-up to the first pixel" "-" "$(median_of_runs first_pixel)" "-" "-" "-" "-"
row "first-menu probe, process" "-" "$(median_of_runs probe_process)" "-" "-" "-" "-"

# Full screen, where the picture is scaled to the display: 1024 by 768 on a projector of
# 1366 by 768, 1440 by 1080 on a screen of 1920 by 1080.
for screen in 1366x768 1920x1080; do
  stop_xvfb
  start_xvfb "$screen"
  start_window_manager
  (cd "$DATA" && "$BUILD/tests/bench/demo_pace_bench" --benchmark_format=csv --benchmark_filter=FullScreen \
    2>/dev/null) | rows "$screen"
done

# The GIF of each demonstration on ten falling values, as --export writes it, with no window:
# the time to make it, how long it plays, its size and its frames.
echo
printf "%-28s %12s %12s %10s %9s\n" "GIF of" "plays ms" "export ms" "KiB" "frames"
(cd "$DATA" && "$BUILD/tests/bench/gif_export_bench" --benchmark_format=csv 2>/dev/null) | awk -F, '
  /^name,/ { for (i = 1; i <= NF; i++) { h = $i; gsub(/"/, "", h); col[h] = i }; next }
  /^"/ {
    name = $1; gsub(/"/, "", name); sub(/\/iterations:.*/, "", name)
    if ($col["gif_kib"] == "") printf "%-28s %12s %12.1f\n", name, "-", $col["wall_ms"]
    else printf "%-28s %12.0f %12.0f %10.1f %9d\n", name, $col["nominal_ms"], $col["wall_ms"], $col["gif_kib"],
      $col["frames"]
  }'
