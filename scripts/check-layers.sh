#!/usr/bin/env bash
# Checks that the program's includes only go down its layers:
#   app -> demos -> vector -> chart -> platform,   sound -> platform,   app -> sound,
# and inside platform/ down its subfolders:
#   bgi -> runtime -> console -> picture, ports -> keys -> base,
# with the backends sdl/ and web/ beside them, above every other subfolder. Only
# platform/sdl/ includes SDL or libxmp, only platform/web/ includes emscripten, and of the
# rest only the two entry points reach into a backend: app/main.cpp into platform/sdl/,
# app/web_main.cpp into platform/web/ (each chooses its real backends). Prints each
# offending line and exits with 1 when there is one. Tests and build tools may include anything.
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

# The subfolders of platform/ each subfolder may include from, itself included.
core="base keys picture ports console runtime bgi"
declare -A allowed_below=(
  [base]="base"
  [keys]="base keys"
  [picture]="base keys picture"
  [ports]="base keys ports"
  [console]="base keys picture ports console"
  [runtime]="base keys picture ports console runtime"
  [bgi]="base keys picture ports console runtime bgi"
  [sdl]="$core sdl"
  [web]="$core web"
)

# The file that may choose each backend.
declare -A entry_point=([sdl]=app/main.cpp [web]=app/web_main.cpp)

failures=0
offend() {
  echo "$1: $2"
  failures=$((failures + 1))
}

# The subfolder of platform/ a path lies in ("" outside platform/, "." directly in it).
platform_part() {
  case $1 in
    platform/*/*) local rest=${1#platform/}; echo "${rest%%/*}" ;;
    platform/*) echo . ;;
    *) echo "" ;;
  esac
}

while IFS= read -r file; do
  [ -f "$file" ] || continue
  layer=${file%%/*}
  [ -n "${allowed[$layer]+set}" ] || continue
  part=$(platform_part "$file")
  if [ "$part" = . ]; then
    offend "$file" "platform's files live in its subfolders ($core sdl web)"
    continue
  fi
  if [ -n "$part" ] && [ -z "${allowed_below[$part]+set}" ]; then
    offend "$file" "platform/$part/ is no subfolder the layers know ($core sdl web)"
    continue
  fi
  while IFS= read -r hit; do
    line=${hit%%:*}
    text=${hit#*:}
    if [[ $text =~ \#[[:space:]]*include[[:space:]]*\<(SDL[^>]*|xmp\.h)\> ]]; then
      [[ $file == platform/sdl/* ]] || offend "$file:$line" "SDL and libxmp belong in platform/sdl/: $text"
      continue
    fi
    if [[ $text =~ \#[[:space:]]*include[[:space:]]*\<emscripten(\.h|/[^>]*)\> ]]; then
      [[ $file == platform/web/* || $file == "${entry_point[web]}" ]] ||
        offend "$file:$line" "emscripten belongs in platform/web/ and ${entry_point[web]}: $text"
      continue
    fi
    [[ $text =~ \#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]] || continue
    target=${BASH_REMATCH[1]}
    [[ $target == */* ]] || continue  # a file of the same folder
    target_layer=${target%%/*}
    target_part=$(platform_part "$target")
    if [[ " ${allowed[$layer]} " != *" $target_layer "* ]]; then
      offend "$file:$line" "$layer may not include $target (layers go app -> demos -> vector -> chart -> platform; sound -> platform; app -> sound)"
    elif [[ $target_part == sdl || $target_part == web ]] && [[ $part != "$target_part" && $file != "${entry_point[$target_part]}" ]]; then
      offend "$file:$line" "only ${entry_point[$target_part]} chooses the real backends of platform/$target_part/: $target"
    elif [ -n "$part" ] && [[ " ${allowed_below[$part]} " != *" $target_part "* ]]; then
      offend "$file:$line" "platform/$part/ may not include $target (platform goes bgi -> runtime -> console -> picture, ports -> keys -> base; sdl and web above them all)"
    fi
  done < <(grep -n '^[[:space:]]*#[[:space:]]*include' "$file")
done < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' 2>/dev/null ||
  find app demos vector chart sound platform -name '*.cpp' -o -name '*.h')

if [ "$failures" -ne 0 ]; then
  echo "$failures include(s) go against the layers"
  exit 1
fi
echo "includes: every layer uses only those below it"
