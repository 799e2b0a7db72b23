#!/usr/bin/env bash
# The replays under ctest draw only the frames they photograph (florbin --shots-only). This plays
# one replay both ways, every frame drawn and only the photographed ones, and fails unless the
# two give the same screenshots, byte for byte, and the same number of them.
#
#   tests/program/shots_only_same.sh BUILD_FOLDER REPLAY
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 BUILD_FOLDER REPLAY" >&2; exit 2; }
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="$1" replay="$2"
name="$(basename "$replay" .replay)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

for mode in 0 1; do
  FLORBIN_BUILD="$build" FLORBIN_SHOTS_ONLY=$mode bash "$root/scripts/replay.sh" --no-build "$replay" "$work/$mode" >/dev/null
done
every="$(cd "$work/0/$name" && find . -name '*.png' | sort)"
only="$(cd "$work/1/$name" && find . -name '*.png' | sort)"
if [ -z "$every" ] || [ "$every" != "$only" ]; then
  echo "shots-only: the two runs of $name wrote different sets of screenshots" >&2
  exit 1
fi
. "$root/tests/program/same_screenshots.sh"
count="$(same_screenshots "shots-only: $name (drawn with every frame and only the photographed ones)" \
  "$work/0/$name" "$work/1/$name")" || exit 1
echo "shots-only: $name: $count screenshot(s) the same with every frame drawn"
