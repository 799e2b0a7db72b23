#!/usr/bin/env bash
# Makes the .deb of a build with CPack and checks it with dpkg-deb: its control fields name the
# libraries it needs, and it holds the program in /usr/games, the resources in /usr/share/florbin,
# the icon, the launcher, the metainfo, the manual page and the copyright and changelog; then
# Debian's lintian checks it, and any error it reports fails (its warnings are listed).
# Usage: scripts/package-deb.sh [BUILD_DIR] (default build/). Prints the package's path last.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
(cd "$build" && cpack -G DEB > "$build/cpack.log") || { cat "$build/cpack.log" >&2; exit 1; }
deb="$(ls -t "$build"/florbin_*.deb | head -n1)"
failed=0
fail() { echo "package-deb: $*" >&2; failed=1; }

info="$(dpkg-deb --info "$deb")"
for field in "Package: florbin" "Section: games" "Architecture: amd64"; do
  grep -q "$field" <<< "$info" || fail "no \"$field\" in the control fields"
done
for lib in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libsqlite3-0 fonts-vlgothic; do
  grep -q "^ Depends:.*$lib" <<< "$info" || fail "the package does not depend on $lib"
done
contents="$(dpkg-deb --contents "$deb" | awk '{print $NF}')"
for file in ./usr/games/florbin ./usr/share/florbin/480x800/faces/tibo_ro_face.png \
  ./usr/share/florbin/320x480/sounds/shower_01.mp3 ./usr/share/florbin/800x1280/fonts/Handlee-Regular.ttf \
  ./usr/share/icons/hicolor/256x256/apps/florbin.png ./usr/share/applications/org.florbin.Florbin.desktop \
  ./usr/share/metainfo/org.florbin.Florbin.metainfo.xml ./usr/share/man/man6/florbin.6.gz \
  ./usr/share/doc/florbin/copyright ./usr/share/doc/florbin/changelog.gz ./usr/share/locale/ja/LC_MESSAGES/florbin.mo; do
  grep -qx -- "$file" <<< "$contents" || fail "the package holds no $file"
done
[ "$failed" -eq 0 ] && echo "package-deb: $(grep -c . <<< "$contents") entries, control fields good"

# lintian, pedantic: errors fail; the warnings that remain are known and listed (README, "Installing").
report="$(lintian --pedantic --info --fail-on none "$deb" 2> "$build/lintian.log")" ||
  { cat "$build/lintian.log" >&2; fail "lintian could not check the package"; }
errors="$(grep '^E: ' <<< "$report" || true)"
if [ -n "$errors" ]; then
  echo "$errors" >&2
  fail "lintian reports $(grep -c . <<< "$errors") error(s)"
fi
warnings="$(grep -E '^[WIP]: ' <<< "$report" | sed 's/ \[.*//' | sort | uniq -c || true)"
echo "package-deb: lintian reports no error${warnings:+; it notes:}"
[ -z "$warnings" ] || echo "$warnings"
echo "$deb"
exit "$failed"
