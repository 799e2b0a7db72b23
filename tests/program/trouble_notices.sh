#!/usr/bin/env bash
# The notices of trouble, through the real program at the three screen sizes, with their
# screenshots in SHOTS/trouble_notices/: a damaged store named with its folder from "~" and still
# on screen past the greeting, a journal that is a link named as such (nothing made where it
# points), and a share whose capture is refused (an "sdcard" link) told with its reason.
#
#   tests/program/trouble_notices.sh FLORBIN SHOTS
set -euo pipefail

florbin="$1"
shots="$(mkdir -p "$2/trouble_notices" && cd "$2/trouble_notices" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=0

# Plays REPLAY-TEXT headless at SIZE on DATA (the scene, if any, after), shots into $shots.
play() {
  local size="$1" data="$2" text="$3" name="$4"
  shift 4
  printf '%b' "$text" > "$work/$name.replay"
  (cd "$shots" && HOME="$work" SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen "$florbin" --headless --size "$size" \
    --data-dir "$data" --clock "2026-12-22 10:00:00" --seed 7 --replay "$work/$name.replay" \
    --trace "$work/$name.trace" --log-level error "$@")
}

expect() {
  local trace="$1" line="$2"
  if ! grep -qF -- "$line" "$work/$trace.trace"; then
    echo "trouble notices: $trace never shows $line" >&2
    failed=$((failed + 1))
  fi
}

for size in 320x480 480x800 800x1280; do
  w="${size%x*}" h="${size#*x}"

  mkdir -p "$work/damaged-$size"
  head -c 3000 /dev/zero | tr '\0' '#' > "$work/damaged-$size/settings.sqlite"
  play "$size" "$work/damaged-$size" \
    "1.0 shot ${size}_01_damaged_store_named.png\n7.0 shot ${size}_02_still_there_past_the_greeting.png\n9.0 shot ${size}_03_gone.png\n9.1 quit\n" \
    "damaged-$size"
  expect "damaged-$size" "notice \"Your old progress file was damaged and kept as ~/damaged-$size/settings.sqlite.damaged-1; starting fresh\""

  mkdir -p "$work/journal-$size"
  ln -s "$work/elsewhere-$size" "$work/journal-$size/settings.sqlite-journal"
  play "$size" "$work/journal-$size" "1.0 shot ${size}_04_journal_link_named.png\n1.1 quit\n" "journal-$size"
  expect "journal-$size" "notice \"Progress can't be saved: ~/journal-$size/settings.sqlite-journal is a link, which the game does not follow\""
  if [ -e "$work/elsewhere-$size" ] || [ -e "$work/journal-$size/settings.sqlite" ]; then
    echo "trouble notices: a store was made through the journal link at $size" >&2
    failed=$((failed + 1))
  fi

  mkdir -p "$work/sdcard-$size" "$work/pictures-$size"
  ln -s "$work/pictures-$size" "$work/sdcard-$size/sdcard"
  x=$((w - w / 8)) y=$((h / 16))
  # (The first RescueMe game's sticker is told first: the share comes once its notice has gone.)
  play "$size" "$work/sdcard-$size" "3.0 down $x $y\n3.05 up $x $y\n3.9 shot ${size}_05_capture_refused.png\n4.0 quit\n" \
    "sdcard-$size" --scene rescuemeresult
  expect "sdcard-$size" "notice \"Could not save the picture: \\\"sdcard\\\" in the data folder is a link\""
  if [ -n "$(ls -A "$work/pictures-$size")" ]; then
    echo "trouble notices: the capture was written through the sdcard link at $size" >&2
    failed=$((failed + 1))
  fi
done

if [ "$failed" -ne 0 ]; then
  echo "trouble notices: FAILED ($failed)" >&2
  exit 1
fi
echo "trouble notices: $(find "$shots" -name '*.png' | wc -l) shot(s) in $shots"
