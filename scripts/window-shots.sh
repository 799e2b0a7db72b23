#!/usr/bin/env bash
# Photographs the game's window on a virtual display, to look at how it is drawn: at 480x800 on
# a large screen, opened on a screen too short for it (it opens smaller), resized wide (bars left
# and right), fullscreen after F11, 800x1280 on a 1024-pixel screen, and 320x480 resized tiny. Writes window-*.png into the folder given (default
# build/window-shots/). Needs xvfb, openbox (a window manager, as a desktop has one: fullscreen
# and window placement are its job), xdotool, x11-apps and netpbm (scripts/packages.txt).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${FLORBIN_BUILD:-$root/build}"
out="${1:-$build/window-shots}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"
florbin="$build/src/desktop/florbin"
# A sanitizer build's window runs leave out the other libraries' leaks the test command leaves out.
export LSAN_OPTIONS="suppressions=$root/tests/sanitizer/lsan_suppressions.txt${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

# One virtual screen of $1; runs florbin, lets it settle, then does $2 (xdotool steps or nothing)
# and photographs the screen as $3; the game's frame size is $4 (default 480x800).
shoot() {
  local screen="$1" steps="$2" name="$3" size="${4:-480x800}"
  local data
  data="$(mktemp -d)"
  SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 ${screen}x24" bash -c '
    openbox > /dev/null 2>&1 &
    wm=$!
    sleep 1
    "$0" --data-dir "$1" --clock "2026-12-22 10:00:00" --seed 7 --size "$4" &
    pid=$!
    sleep 3
    window="$(xdotool search --sync --name "^Florbin$" | head -n1)"
    for step in $2; do
      case "$step" in
        key:*) xdotool key --window "$window" "${step#key:}" ;;
        size:*) size="${step#size:}"; xdotool windowsize "$window" "${size%x*}" "${size#*x}" ;;
      esac
      sleep 1.5
    done
    xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng > "$3"
    kill "$pid"; wait "$pid" || true
    kill "$wm"; wait "$wm" || true
  ' "$florbin" "$data" "$steps" "$out/window-$name.png" "$size"
  rm -rf "$data"
  echo "window-shots: $out/window-$name.png"
}

shoot 1280x1024 "" 480x800
shoot 1024x600 "" short-screen
shoot 1280x1024 "size:900x600" wide
shoot 1280x1024 "key:F11" fullscreen
shoot 1280x1024 "" 800x1280-on-a-short-screen 800x1280
shoot 1280x1024 "size:200x300" tiny 320x480
