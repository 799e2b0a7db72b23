#!/usr/bin/env bash
# Stages `cmake --install` of a build into a temporary prefix and checks the tree as a desktop
# would use it: the program, the three resource folders, the icon at every hicolor size, the
# launcher and the AppStream metainfo (both validated), the manual page (compressed, formatted
# without warnings), the copyright file and the compressed changelog, and the installed program
# running headless from the prefix, where it finds its resources by itself. Usage: scripts/check-install.sh [BUILD_DIR] (default build/).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
stage="$(mktemp -d /tmp/florbin-install-XXXXXX)"
trap 'rm -rf "$stage"' EXIT
prefix="$stage/usr"
failed=0
fail() { echo "check-install: $*" >&2; failed=1; }

cmake --install "$build" --prefix "$prefix" > "$stage/install.log"

app=org.florbin.Florbin
expected=(
  games/florbin
  share/applications/$app.desktop
  share/metainfo/$app.metainfo.xml
  share/man/man6/florbin.6.gz
  share/doc/florbin/copyright
  share/doc/florbin/changelog.gz
)
for size in 16 22 24 32 48 64 128 256 512; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/florbin.png")
done
# Every file of the build's resource folders, at the same place under share/florbin.
while IFS= read -r file; do
  expected+=("share/florbin/${file#"$build/resources/"}")
done < <(find "$build/resources/320x480" "$build/resources/480x800" "$build/resources/800x1280" -type f | sort)
# Every shipped language's catalogue.
while IFS= read -r lang; do
  expected+=("share/locale/$lang/LC_MESSAGES/florbin.mo")
done < <(grep -v '^#' "$root/po/LINGUAS" | grep .)
for file in "${expected[@]}"; do
  [ -f "$prefix/$file" ] || fail "missing $file"
done
[ -x "$prefix/games/florbin" ] || fail "games/florbin is not executable"
echo "check-install: ${#expected[@]} files in place"

desktop-file-validate "$prefix/share/applications/$app.desktop" || fail "the launcher does not validate"
appstreamcli validate --no-net "$prefix/share/metainfo/$app.metainfo.xml" > "$stage/appstream.log" 2>&1 ||
  { cat "$stage/appstream.log" >&2; fail "the metainfo does not validate"; }
grep -q '^Icon=florbin$' "$prefix/share/applications/$app.desktop" || fail "the launcher names another icon"
grep -q '^Exec=florbin$' "$prefix/share/applications/$app.desktop" || fail "the launcher starts another program"
MANWIDTH=80 man --warnings -l "$prefix/share/man/man6/florbin.6.gz" > "$stage/man.txt" 2> "$stage/man.log" ||
  fail "the manual page does not format"
[ ! -s "$stage/man.log" ] || { cat "$stage/man.log" >&2; fail "the manual page formats with warnings"; }
grep -q -- "--record FILE" "$stage/man.txt" || fail "the manual page lists no options"

for paper in share/man/man6/florbin.6.gz share/doc/florbin/changelog.gz; do
  gzip -t "$prefix/$paper" 2> /dev/null || fail "$paper is not gzip-compressed"
done
zcat "$prefix/share/doc/florbin/changelog.gz" | head -n1 | grep -q "^florbin ($(sed -n 's/^project(Florbin VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt"))" ||
  fail "the changelog does not start with this version"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' "$prefix/share/doc/florbin/copyright" ||
  fail "the copyright file is not in the machine-readable format"

version="$("$prefix/games/florbin" --version)"
[ "$version" = "florbin $(sed -n 's/^project(Florbin VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")" ] ||
  fail "--version says \"$version\""
if ! SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$prefix/games/florbin" --headless --seconds 0.5 \
  --clock "2026-12-22 10:00:00" --seed 7 --data-dir "$stage/data" --trace "$stage/trace.txt" \
  --log-level info 2> "$stage/run.log"; then
  cat "$stage/run.log" >&2
  fail "the installed program does not run headless"
fi
grep -q "resources from $prefix/games/../share/florbin$" "$stage/run.log" ||
  { cat "$stage/run.log" >&2; fail "the installed program did not take the installed resources"; }
grep -q "^0.000 scene Home$" "$stage/trace.txt" || fail "the installed program did not start in the room"
# The installed program finds its translations in share/locale, and the launcher carries them.
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$prefix/games/florbin" --headless --seconds 0.2 --lang de \
  --data-dir "$stage/data-de" 2> "$stage/run-de.log" || fail "the installed program does not run in German"
if grep -q "no texts in" "$stage/run-de.log"; then
  cat "$stage/run-de.log" >&2
  fail "the installed program did not find its German texts"
fi
grep -q '^Comment\[de\]=' "$prefix/share/applications/$app.desktop" || fail "the launcher has no German comment"
grep -q '<summary xml:lang="ja">' "$prefix/share/metainfo/$app.metainfo.xml" || fail "the metainfo has no Japanese summary"
# Without its share folder the installed program finds no resources: it never falls back on the
# build tree it was made in.
mv "$prefix/share/florbin" "$stage/florbin-aside"
status=0
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$prefix/games/florbin" --headless --seconds 0.5 \
  --data-dir "$stage/data" 2> "$stage/bare.log" || status=$?
[ "$status" -eq 1 ] && grep -q "the game's resources were not found" "$stage/bare.log" ||
  { cat "$stage/bare.log" >&2; fail "without share/florbin the installed program ran (status $status)"; }
grep -q "$build" "$stage/bare.log" && fail "the installed program names the build tree: $(cat "$stage/bare.log")"
mv "$stage/florbin-aside" "$prefix/share/florbin"
[ "$failed" -eq 0 ] && echo "check-install: the installed tree is complete and runs"
exit "$failed"
