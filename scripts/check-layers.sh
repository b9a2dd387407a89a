#!/usr/bin/env bash
# Checks that the program's includes only go down its layers:
#   app -> demos -> vector -> chart -> platform,   sound -> platform,   app -> sound,
# that only platform/sdl/ includes SDL or libxmp, and that of the rest only app/main.cpp
# reaches into platform/sdl/ (it chooses the real backends). Prints each offending line
# and exits with 1 when there is one. Tests and build tools may include anything.
set -uo pipefail
cd "$(dirname "$0")/.."

# The folders each layer may include from, itself included.
declare -A allowed=(
  [app]="app demos vector chart sound platform"
  [demos]="demos vector chart platform"
  [vector]="vector chart platform"
  [chart]="chart platform"
  [sound]="sound platform"
  [platform]="platform"
)

failures=0
offend() {
  echo "$1: $2"
  failures=$((failures + 1))
}

while IFS= read -r file; do
  [ -f "$file" ] || continue
  layer=${file%%/*}
  [ -n "${allowed[$layer]+set}" ] || continue
  while IFS= read -r hit; do
    line=${hit%%:*}
    text=${hit#*:}
    if [[ $text =~ \#[[:space:]]*include[[:space:]]*\<(SDL[^>]*|xmp\.h)\> ]]; then
      [[ $file == platform/sdl/* ]] || offend "$file:$line" "SDL and libxmp belong in platform/sdl/: $text"
      continue
    fi
    [[ $text =~ \#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]] || continue
    target=${BASH_REMATCH[1]}
    [[ $target == */* ]] || continue  # a file of the same folder
    target_layer=${target%%/*}
    if [[ " ${allowed[$layer]} " != *" $target_layer "* ]]; then
      offend "$file:$line" "$layer may not include $target (layers go app -> demos -> vector -> chart -> platform; sound -> platform; app -> sound)"
    elif [[ $target == platform/sdl/* && $file != platform/sdl/* && $file != app/main.cpp ]]; then
      offend "$file:$line" "only app/main.cpp chooses the real backends: $target"
    fi
  done < <(grep -n '^[[:space:]]*#[[:space:]]*include' "$file")
done < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' 2>/dev/null ||
  find app demos vector chart sound platform -name '*.cpp' -o -name '*.h')

if [ "$failures" -ne 0 ]; then
  echo "$failures include(s) go against the layers"
  exit 1
fi
echo "includes: every layer uses only those below it"
