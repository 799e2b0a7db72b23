#!/usr/bin/env bash
# Builds the game and starts it in a window. Extra arguments go to the program (see --help).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
ninja -C "$root/build" -j"$(nproc)" florbin

headless=0
for a in "$@"; do [ "$a" = "--headless" ] && headless=1; done
if [ $headless -eq 0 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found (DISPLAY is not set), so no window can open."
  echo "Run the game headless instead, for example:"
  echo "  $root/build/src/desktop/florbin --headless --seconds 5 --trace trace.txt"
  echo "  $root/build/src/desktop/florbin --headless --scene facedemo --replay $root/replays/facedemo.replay"
  echo "or give it a virtual display: xvfb-run -a scripts/play.sh"
  exit 1
fi
exec "$root/build/src/desktop/florbin" "$@"
