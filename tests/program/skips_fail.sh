#!/usr/bin/env bash
# A test that skips fails the test programs under CI and only there: PROBE (a program of one
# skipping and one passing test, on the test programs' main) must pass reporting the skip
# without CI, and fail naming the skipped test with CI=true and with FLORBIN_SKIPS_FAIL=1.
#
#   tests/program/skips_fail.sh PROBE
set -uo pipefail
[ $# -eq 1 ] || { echo "usage: $0 PROBE" >&2; exit 2; }
probe="$1"
check_name=skips_fail
source "$(dirname "${BASH_SOURCE[0]}")/report.sh"

out="$(env -u CI -u FLORBIN_SKIPS_FAIL "$probe" 2>&1)"
status=$?
[ "$status" -eq 0 ] || fail "without CI the probe ended with status $status: $out"
grep -q '^\[  SKIPPED \] SkipProbe.Skips' <<<"$out" || fail "without CI the skip was not reported: $out"

for strict in CI=true CI=1 FLORBIN_SKIPS_FAIL=1; do
  out="$(env -u CI -u FLORBIN_SKIPS_FAIL "$strict" "$probe" 2>&1)"
  status=$?
  [ "$status" -ne 0 ] || fail "with $strict the skipping probe passed: $out"
  grep -q '^\[  FAILED  \] SkipProbe.Skips' <<<"$out" || fail "with $strict the skip is not named as failed: $out"
  grep -q 'this test skipped, which fails under CI' <<<"$out" || fail "with $strict no reason was given: $out"
  grep -q '^\[       OK \] SkipProbe.Passes' <<<"$out" || fail "with $strict the passing test did not pass: $out"
done

finish "a skip fails under CI and is only reported elsewhere"
