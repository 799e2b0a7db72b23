#!/usr/bin/env bash
# Checks that every C++ file of the game, its runtime, tests, benchmarks and tools is laid out as
# .clang-format says. Lists the files that differ and fails if there is any; "--fix" reformats
# them in place instead.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

if ! command -v clang-format >/dev/null 2>&1; then
  echo "check-format: clang-format is not installed (see scripts/packages.txt)" >&2
  exit 1
fi

mapfile -d '' files < <(find src tests bench tools \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)

if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  echo "check-format: ${#files[@]} file(s) formatted"
  exit 0
fi

# One clang-format run for all the files (a run per file took most of the check's time); it
# names each place that differs as "FILE:LINE:COL: error: ...".
status=0
report="$(clang-format --dry-run -Werror "${files[@]}" 2>&1 >/dev/null)" || status=$?
mapfile -t differing < <(sed -nE 's/^(.+):[0-9]+:[0-9]+: error: .*/\1/p' <<<"$report" | sort -u)
for file in "${differing[@]}"; do
  echo "check-format: $file differs from .clang-format (scripts/check-format.sh --fix reformats it)"
done
if [ "$status" -ne 0 ] && [ "${#differing[@]}" -eq 0 ]; then
  echo "check-format: clang-format failed: $report" >&2
  exit 1
fi
echo "check-format: ${#files[@]} file(s) checked, ${#differing[@]} differ"
[ "${#differing[@]}" -eq 0 ]
