#!/usr/bin/env bash
# `florbin --help` as a user types it: status 0, the options on standard output (the replay
# option among them), nothing on standard error.
#
#   tests/program/florbin_help.sh FLORBIN
set -uo pipefail
[ $# -eq 1 ] || { echo "usage: $0 FLORBIN" >&2; exit 2; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$1" --help >"$work/out" 2>"$work/err"
status=$?
check_name=florbin_help
source "$(dirname "${BASH_SOURCE[0]}")/report.sh"
[ "$status" -eq 0 ] || fail "florbin --help ended with status $status"
grep -q -- '--replay FILE' "$work/out" || fail "the help names no --replay FILE: $(cat "$work/out")"
[ ! -s "$work/err" ] || fail "the help wrote to standard error: $(cat "$work/err")"
finish "status 0, the options on standard output"
