#!/usr/bin/env bash
# The tests make their temporary folders through the one checked helper (tests/shared/
# temp_folder.h: under TMPDIR, a failure named): no test file calls mkdtemp itself or names a
# folder under /tmp to make one in.
#
#   tests/program/temp_folders.sh SOURCE
set -uo pipefail
[ $# -eq 1 ] || { echo "usage: $0 SOURCE" >&2; exit 2; }
cd "$1" || exit 1
found="$(grep -rnE --include='*.cpp' --include='*.h' 'mkdtemp|mkstemp|"/tmp/[^"]*XXXXXX' tests |
  grep -v '^tests/shared/temp_folder\.h:')"
if [ -n "$found" ]; then
  echo "temp_folders: make temporary folders with florbintest::makeTempFolder or TempFolder (tests/shared/temp_folder.h):"
  echo "$found"
  exit 1
fi
echo "temp_folders: every test's temporary folder comes from tests/shared/temp_folder.h"
