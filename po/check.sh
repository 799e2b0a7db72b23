#!/usr/bin/env bash
# Checks the translations: the template holds exactly the texts the sources mark; every
# language of LINGUAS has its po/<code>.po and every .po is listed; each one compiles with
# msgfmt --check (format directives, plural forms, header) with every text translated and none
# fuzzy; each holds every text of the template and keeps every named place ("{folder}").
#
#   po/check.sh
set -euo pipefail

po="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
failed=0
fail() {
  echo "po/check.sh: $*" >&2
  failed=1
}

if ! diff -u <(grep -v '^"POT-Creation-Date:' "$po/florbin.pot") \
  <(bash "$po/update.sh" --pot | grep -v '^"POT-Creation-Date:') >&2; then
  fail "po/florbin.pot is not the template of the marked texts: run po/update.sh"
fi

mapfile -t languages < <(grep -v '^#' "$po/LINGUAS" | grep .)
for file in "$po"/*.po; do
  lang="$(basename "$file" .po)"
  printf '%s\n' "${languages[@]}" | grep -qx "$lang" || fail "$lang.po is not listed in LINGUAS"
done
for lang in "${languages[@]}"; do
  file="$po/$lang.po"
  if [ ! -f "$file" ]; then
    fail "LINGUAS lists $lang, which has no $lang.po"
    continue
  fi
  if ! stats="$(LC_ALL=C msgfmt --check --statistics --output-file=/dev/null "$file" 2>&1)"; then
    fail "$lang.po does not compile: $stats"
    continue
  fi
  case "$stats" in
    *fuzzy* | *untranslated*) fail "$lang.po is not complete: $stats" ;;
    *" translated message"*) echo "po/check.sh: $lang: $stats" ;;
    *) fail "$lang.po: msgfmt says $stats" ;;
  esac
  msgcmp "$file" "$po/florbin.pot" >&2 || fail "$lang.po lacks texts of the template"
  python3 "$po/check_places.py" "$file" >&2 || fail "$lang.po loses the named places of some texts"
done
[ "$failed" -eq 0 ] && echo "po/check.sh: ${#languages[@]} languages complete"
exit "$failed"
