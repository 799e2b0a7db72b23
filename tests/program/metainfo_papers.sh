#!/usr/bin/env bash
# The AppStream metainfo as it is installed: valid under appstreamcli's pedantic checks (no error
# or warning), a content rating that answers for the punched pet (cartoon violence), and release
# notes for each release of the changelog.
#
#   tests/program/metainfo_papers.sh METAINFO CHANGELOG
set -euo pipefail

metainfo="$1"
changelog="$2"
failed=0
fail() {
  echo "metainfo: $*" >&2
  failed=$((failed + 1))
}

if ! report="$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1)"; then
  fail "appstreamcli validate --pedantic fails: $report"
elif grep -qE '^[EW]:' <<<"$report"; then
  fail "appstreamcli validate --pedantic warns: $report"
fi
rating="$(sed -n 's|.*<content_attribute id="violence-cartoon">\([a-z]*\)</content_attribute>.*|\1|p' "$metainfo")"
case "$rating" in
  mild | moderate | intense) ;;
  *) fail "the content rating does not answer violence-cartoon (the pet is punched): \"$rating\"" ;;
esac
# Each "florbin (VERSION)" of the changelog has a release with its notes.
while read -r version; do
  notes="$(awk -v v="$version" '
    index($0, "<release version=\"" v "\"") { inside = 1 }
    inside && /<description>/ { found = 1 }
    inside && /<\/release>/ { exit }
    END { print found + 0 }' "$metainfo")"
  [ "$notes" = 1 ] || fail "release $version has no notes"
done < <(sed -n 's/^florbin (\([^)]*\)).*/\1/p' "$changelog")

[ "$failed" -eq 0 ] || exit 1
echo "metainfo: valid, rated, every release with notes"
