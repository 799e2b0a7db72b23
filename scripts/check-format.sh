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

differ=0
for file in "${files[@]}"; do
  if ! clang-format --dry-run -Werror "$file" >/dev/null 2>&1; then
    echo "check-format: $file differs from .clang-format (scripts/check-format.sh --fix reformats it)"
    differ=$((differ + 1))
  fi
done
echo "check-format: ${#files[@]} file(s) checked, $differ differ"
[ "$differ" -eq 0 ]
