#!/usr/bin/env bash
# The pictures the real program writes: --export's GIF with no display at all, and a folder
# that cannot take it left with no file; Print Screen's PNG, equal to the window as shown,
# and F9's GIF of a demonstration, both in the Pictures folder of the user's home.
source "$(dirname "$0")/lib.sh"

# --export: no display, no window, the GIF whole, Pillow reads every frame of it.
gif="$WORK/bule.gif"
(cd "$DATA" && env -u DISPLAY "$PROGRAM" --vector 3,1,2 --method Bule --export "$gif") >"$WORK/stdout" 2>"$WORK/stderr"
code=$?
frames=$(/usr/bin/python3 -c 'import sys
from PIL import Image, ImageSequence
print(sum(1 for _ in ImageSequence.Iterator(Image.open(sys.argv[1]))))' "$gif" 2>/dev/null)
[ "$code" = 0 ] && [ ! -s "$WORK/stderr" ] && [ "${frames:-0}" -gt 10 ] &&
  pass "--export wrote a GIF of $frames frames with no display" ||
  fail "--export: exit code $code, ${frames:-no} frames, standard error: $(cat "$WORK/stderr")"

mkdir -p "$WORK/full"
(cd "$DATA" && env -u DISPLAY "$PROGRAM" --vector 3,1,2 --method Bule --export "$WORK/full/no/such/b.gif") \
  >"$WORK/stdout" 2>"$WORK/stderr"
code=$?
[ "$code" = 1 ] && [ "$(cat "$WORK/stderr")" = "algoritmi: cannot write '$WORK/full/no/such/b.gif': No such file or directory" ] &&
  [ -z "$(ls -A "$WORK/full")" ] && pass "a folder that is not there: exit code 1, one line, no file" ||
  fail "a folder that is not there: exit code $code, $(cat "$WORK/stderr"), left: $(ls -A "$WORK/full")"

# The keys, with the Pictures folder of a home of the test's own.
export HOME="$WORK/home"
unset XDG_CONFIG_HOME
mkdir -p "$HOME/Pictures"
start_xvfb 1600x1200

# Waits up to 5 seconds for a file named $1 in the Pictures folder, and gives its path.
picture_named() {
  local i found
  for i in $(seq 1 50); do
    found=$(find "$HOME/Pictures" -maxdepth 1 -name "$1" | head -n 1)
    [ -n "$found" ] && echo "$found" && return 0
    sleep 0.1
  done
  return 1
}

start_program --vector 30,10,20
sleep 1
import -window "$WINDOW" -define png:color-type=2 "$WORK/shown.png" 2>/dev/null
send_keys Print
if png=$(picture_named 'algoritmi-*.png'); then
  diff=$(differing_pixels "$WORK/shown.png" "$png")
  [ "$diff" = 0 ] && pass "Print Screen wrote the window as shown: $(basename "$png")" ||
    { mkdir -p "$BUILD/test-output"; cp "$png" "$BUILD/test-output/e2e-print-screen.png"
      fail "Print Screen's PNG differs from the window in $diff pixels"; }
else
  fail "Print Screen wrote no PNG into $HOME/Pictures"
fi
kill -TERM "$APP_PID"
wait_exit 5

# Each frame of a GIF as Pillow gives it: a digest of its pixels, and its delay.
frames_of() {
  /usr/bin/python3 -c 'import hashlib, sys
from PIL import Image, ImageSequence
for frame in ImageSequence.Iterator(Image.open(sys.argv[1])):
    print(hashlib.sha1(frame.convert("RGB").tobytes()).hexdigest(), frame.info.get("duration", 0))' "$1" 2>/dev/null
}

# F9 before the first move: the whole demonstration, the very GIF --export makes of it.
start_program --vector 30,10,20 --method Bule
sleep 1
send_keys F9
if made=$(picture_named 'Bule-*.gif'); then
  (cd "$DATA" && env -u DISPLAY "$PROGRAM" --vector 30,10,20 --method Bule --export "$WORK/exported.gif")
  frames=$(frames_of "$made" | wc -l)
  [ "$frames" -gt 10 ] && [ "$(frames_of "$made")" = "$(frames_of "$WORK/exported.gif")" ] &&
    pass "F9 wrote $(basename "$made"), $frames frames, those of --export" ||
    fail "F9's GIF has $frames frames, or not those of --export"
else
  fail "F9 wrote no GIF into $HOME/Pictures"
fi
[ -z "$(find "$HOME/Pictures" -name '.*')" ] && pass "nothing half-written is left" || fail "left: $(ls -A "$HOME/Pictures")"
kill -TERM "$APP_PID"
wait_exit 5
finish
