#!/usr/bin/env bash
# Builds the game if needed and plays every replay script under replays/ headless, one after the
# other, writing each one's screenshots into build/shots/<replay name>/ (or the folder given as
# the first argument). scripts/replay.sh plays one of them and describes the header lines a
# replay may carry (size, clock, seed, scene, first-start, prepare, how-to-play, expect). Under ctest each
# replay is a test of its own ("replay.<name>"), so they run in parallel there.
# Set FLORBIN_BUILD to use another build folder than build/.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${FLORBIN_BUILD:-$root/build}"
shots="${1:-$build/shots}"

if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
ninja -C "$build" florbin resources diary_month how_to_play_seen

failed=0
count=0
while IFS= read -r replay; do
  count=$((count + 1))
  FLORBIN_BUILD="$build" bash "$root/scripts/replay.sh" --no-build "$replay" "$shots" || failed=$((failed + 1))
done < <(find "$root/replays" -name '*.replay' | sort)

echo "replays: $count run, $failed failed"
[ "$failed" -eq 0 ]
