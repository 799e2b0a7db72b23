#!/usr/bin/env bash
# The update of the reference pictures is safe: on a copy of home_first_start's references with
# one picture spoiled, scripts/update-reference-shots.sh names the picture that moved, writes its
# difference picture and a summary, and stores nothing; with --accept it stores the new picture
# (the very file committed) and nothing else; a new reference is made only when named; and a
# reference whose screenshot the replay no longer takes makes it fail.
#
#   tests/program/update_reference_shots.sh BUILD_FOLDER
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 BUILD_FOLDER" >&2; exit 2; }
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "update-reference-shots test: $*" >&2; exit 1; }

replay=home_first_start
committed="$root/replays/reference/$replay"
greeting=01_hello_nice_to_meet_you.png
mkdir -p "$work/refs"
cp -r "$committed" "$work/refs/"
# A spoilt reference: a light box over the pet's face.
/usr/bin/python3 -c '
import sys
from PIL import Image, ImageDraw
image = Image.open(sys.argv[1]); ImageDraw.Draw(image).rectangle((200, 400, 260, 440), fill=(250, 250, 250)); image.save(sys.argv[1])
' "$work/refs/$replay/$greeting"
cp "$work/refs/$replay/$greeting" "$work/spoilt.png"

update() {
  FLORBIN_BUILD="$build" FLORBIN_REFERENCE_DIR="$work/refs" FLORBIN_REFERENCE_WORK="$work/out" \
    bash "$root/scripts/update-reference-shots.sh" --no-build "$@" >"$work/said.txt" 2>&1
}

update "$replay" || fail "the look without --accept failed: $(cat "$work/said.txt")"
grep -q "^moved .*$replay/$greeting: .* pixels differ beyond the tolerance" "$work/said.txt" ||
  fail "the spoilt picture is not named as moved: $(cat "$work/said.txt")"
grep -q "0 unchanged, 0 changed within the tolerance, 1 moved beyond it, 0 new, 0 without a screenshot; nothing stored" \
  "$work/said.txt" || fail "the summary is not the expected one: $(tail -n1 "$work/said.txt")"
[ -s "$work/out/diff/$replay/$greeting" ] || fail "no difference picture for the moved reference"
[ -s "$work/out/diff/summary.txt" ] || fail "no summary written"
cmp -s "$work/refs/$replay/$greeting" "$work/spoilt.png" || fail "a look without --accept changed the reference"
[ "$(ls "$work/refs/$replay")" = "$(ls "$committed")" ] || fail "a look without --accept added or removed references"

update --accept "$replay" || fail "--accept failed: $(cat "$work/said.txt")"
grep -q "1 stored into" "$work/said.txt" || fail "--accept did not say it stored one picture: $(tail -n1 "$work/said.txt")"
diff -r "$work/refs/$replay" "$committed" >/dev/null || fail "the accepted references are not the committed files"

update "$replay/03_first_chat_question.png" || fail "naming a new reference failed: $(cat "$work/said.txt")"
[ ! -e "$work/refs/$replay/03_first_chat_question.png" ] || fail "a new reference was stored without --accept"
update --accept "$replay/03_first_chat_question.png" || fail "adding a new reference failed: $(cat "$work/said.txt")"
[ -s "$work/refs/$replay/03_first_chat_question.png" ] || fail "the new reference was not stored"

cp "$work/spoilt.png" "$work/refs/$replay/09_not_taken.png"
if update --accept "$replay"; then fail "a reference the replay no longer takes went unreported"; fi
grep -q "^gone .*$replay/09_not_taken.png" "$work/said.txt" || fail "the reference without a screenshot is not named"
echo "update-reference-shots: shows a moved picture without storing it, stores it with --accept, adds only what is named"
