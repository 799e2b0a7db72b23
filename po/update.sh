#!/usr/bin/env bash
# Makes the catalogues' template po/florbin.pot from the marked texts of the files POTFILES
# lists and from the launcher and the metainfo (dist/linux/), and merges it into every translation of LINGUAS (new texts come in untranslated, texts
# that are gone are kept as obsolete), for translators to fill in.
#
#   po/update.sh          update the template and every po/<code>.po
#   po/update.sh --pot    write the template alone, to the standard output (the tests compare it)
set -euo pipefail

po="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$po/.."

# The template, on the standard output: the game's marked texts, then the launcher's Name,
# GenericName, Comment and Keywords, then the metainfo's translatable parts (by gettext's rules
# for metainfo).
template() {
  local pot
  pot="$(mktemp)"
  grep -v '^#' "$po/POTFILES" | grep . |
    xgettext --files-from=- --output="$pot" --from-code=UTF-8 --language=C++ --add-comments=TRANSLATORS: \
      --keyword= --keyword=tr --keyword=trn:1,2 --keyword=trc:1c,2 --keyword=trNoop \
      --package-name=florbin --msgid-bugs-address=florbin@florbin.org --add-location=file \
      --copyright-holder="The Florbin developers"
  sed -i 's/charset=CHARSET/charset=UTF-8/' "$pot"
  xgettext --join-existing --output="$pot" --language=Desktop --add-location=file dist/linux/org.florbin.Florbin.desktop
  xgettext --join-existing --output="$pot" --add-location=file dist/linux/org.florbin.Florbin.metainfo.xml
  cat "$pot"
  rm -f "$pot"
}

if [ "${1:-}" = "--pot" ]; then
  template
  exit 0
fi
template > "$po/florbin.pot.new"
mv "$po/florbin.pot.new" "$po/florbin.pot"
while read -r lang; do
  case "$lang" in '#'* | '') continue ;; esac
  if [ -f "$po/$lang.po" ]; then
    msgmerge --quiet --update --backup=none --no-fuzzy-matching --add-location=file "$po/$lang.po" "$po/florbin.pot"
  else
    msginit --no-translator --no-wrap --locale="$lang.UTF-8" --input="$po/florbin.pot" --output-file="$po/$lang.po"
  fi
done < "$po/LINGUAS"
echo "po/update.sh: template of $(grep -c '^msgid ' "$po/florbin.pot") texts; $(grep -vc '^#' "$po/LINGUAS") languages"
