#!/usr/bin/env bash
# Checks the code layout, then builds everything and runs every test twice: a normal build in
# build/, then an address and undefined-behaviour sanitizer build in build-asan/ where any
# sanitizer report fails the run. Between the two, the game built for the web (build-web/, by
# scripts/web.sh beside the normal build) plays every replay in headless Chromium against the
# normal build's desktop program.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc)"
bash "$root/scripts/setup.sh"
# The web build's packages and Debian's source lists, here where sudo may still ask.
bash "$root/scripts/web.sh" setup

# Everything the tests need is installed now, so a test that skips is one that did not check:
# the test programs fail it (tests/shared/test_main.cpp), as they do under CI=true.
export FLORBIN_SKIPS_FAIL=1

# Each step's heading tells the time since the start, so a slow step shows in the log.
step() { echo "== $* ($((SECONDS / 60)) min $((SECONDS % 60)) s in)"; }

step "code layout (.clang-format)"
bash "$root/scripts/check-format.sh"

# One build and its tests, by the name of its preset in CMakePresets.json.
run_suite() {
  local preset="$1"
  (cd "$root" && cmake --preset "$preset" && cmake --build --preset "$preset" -j "$jobs" &&
    ctest --preset "$preset" -j "$jobs")
}

# The web build's libraries and page are mostly configure steps that keep one core busy: they
# are built beside the normal build, their output kept until it is done.
# (In a session of its own, so that a run stopped early stops it and its compilers too.)
web_log="$(mktemp)"
web_build=""
stop_web_build() {
  if [ -n "$web_build" ]; then kill -- -"$web_build" 2>/dev/null || true; fi
  rm -f "$web_log"
}
trap stop_web_build EXIT
step "the web build: build-web/ (scripts/web.sh build, beside the normal build)"
setsid bash "$root/scripts/web.sh" build >"$web_log" 2>&1 &
web_build=$!

step "tests: build/ (preset ci)"
run_suite ci

web_status=0
wait "$web_build" || web_status=$?
web_build=""
step "the web build done: its output"
cat "$web_log"
[ "$web_status" -eq 0 ] || { echo "== the web build failed (status $web_status)"; exit "$web_status"; }
step "tests: the replays in headless Chromium (scripts/web.sh test, against build/)"
FLORBIN_BUILD="$root/build" bash "$root/scripts/web.sh" test

step "tests: build-asan/ (preset ci-asan: address and undefined-behaviour sanitizers)"
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=0:detect_leaks=1:exitcode=23:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:exitcode=24"
# The leaks of other libraries that are not counted, each named with its reason in the file.
export LSAN_OPTIONS="suppressions=$root/tests/sanitizer/lsan_suppressions.txt:print_suppressions=0"
# ctest's own summary closes the run.
run_suite ci-asan
