#!/usr/bin/env bash
# Builds the game and starts it in a window. Extra arguments go to the program (see --help).
# With no display and no --headless among them, it says so at once, with the commands that
# work here, before installing or building anything; FLORBIN_BUILD names another build folder.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${FLORBIN_BUILD:-$root/build}"

headless=0
for a in "$@"; do [ "$a" = "--headless" ] && headless=1; done
if [ $headless -eq 0 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  {
    echo "play: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set), so no window can open."
    echo "Play on a virtual display instead:"
    echo "  xvfb-run -a $0"
    echo "or run the game headless, for example:"
    echo "  $0 --headless --seconds 5 --trace trace.txt"
    echo "  $0 --headless --scene facedemo --replay $root/replays/facedemo.replay"
  } >&2
  exit 1
fi

bash "$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
ninja -C "$build" -j"$(nproc)" florbin
exec "$build/src/desktop/florbin" "$@"
