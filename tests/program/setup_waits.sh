#!/usr/bin/env bash
# scripts/setup.sh while another install holds the package manager's lock: it says once that it
# waits, tries again until the lock is free, and installs; a lock that is never let go ends it
# with a failure saying so; any other apt failure ends it at once. dpkg-query (one package
# missing), apt-get and sudo are stand-ins, apt-get failing on the lock a given number of times;
# the set-up tries 10 times without a pause.
#
#   tests/program/setup_waits.sh SOURCE
set -uo pipefail
[ $# -eq 1 ] || { echo "usage: $0 SOURCE" >&2; exit 2; }
setup="$(cd "$1" && pwd)/scripts/setup.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
check_name=setup_waits
source "$(dirname "${BASH_SOURCE[0]}")/report.sh"

mkdir "$work/bin"
cat >"$work/bin/dpkg-query" <<'STUB'
#!/bin/sh
# Every package installed but cmake.
for a; do last="$a"; done
[ "$last" = cmake ] && exit 1
printf 'install ok installed'
STUB
cat >"$work/bin/apt-get" <<STUB
#!/bin/sh
echo "apt-get \$*" >>"$work/calls"
case "\$*" in *DPkg::Lock::Timeout=*) ;; *) echo "E: no lock timeout given" >&2; exit 100 ;; esac
n=\$(cat "$work/busy" 2>/dev/null || echo 0)
if [ "\$n" = broken ]; then echo "E: Unable to locate package cmake" >&2; exit 100; fi
if [ "\$n" -gt 0 ]; then
  echo \$((n - 1)) >"$work/busy"
  echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4242 (apt-get)" >&2
  exit 100
fi
exit 0
STUB
printf '#!/bin/sh\nexec "$@"\n' >"$work/bin/sudo"
chmod +x "$work/bin/"*
setup_run() {  # setup_run BUSY: the set-up with apt-get refusing BUSY times on the lock
  echo "$1" >"$work/busy"
  rm -f "$work/calls"
  PATH="$work/bin:$PATH" FLORBIN_SETUP_RETRY_SECONDS=0 FLORBIN_SETUP_LOCK_TRIES=10 bash "$setup" >"$work/out" 2>"$work/err"
  status=$?
}

setup_run 3
[ "$status" -eq 0 ] || fail "a lock held three times: status $status: $(cat "$work/err")"
[ "$(grep -c 'waiting for it to finish' "$work/err")" -eq 1 ] || fail "the wait was not said once: $(cat "$work/err")"
[ "$(grep -c ' update$' "$work/calls")" -eq 4 ] || fail "update was not tried again until free: $(cat "$work/calls")"
grep -q 'install -y --no-install-recommends cmake$' "$work/calls" || fail "cmake was not installed: $(cat "$work/calls")"

setup_run 100000
[ "$status" -ne 0 ] || fail "a lock never let go: the set-up passed"
grep -q "held the package manager's lock through 10 tries (0 s); giving up" "$work/err" ||
  fail "a lock never let go: not said: $(tail -3 "$work/err")"

setup_run broken
[ "$status" -ne 0 ] || fail "a failing apt-get: the set-up passed"
[ "$(grep -c . "$work/calls")" -eq 1 ] || fail "a failure that is no lock was tried again: $(cat "$work/calls")"
! grep -q 'waiting' "$work/err" || fail "a failure that is no lock was waited for: $(cat "$work/err")"

finish "waits for a held lock, gives up on one never let go, stops on other failures"
