#!/usr/bin/env bash
# Installs every Debian package listed in scripts/packages.txt (with `web`, in
# scripts/packages-web.txt) that is not installed yet.
# Safe to run again and again: with everything present it installs nothing and needs no network.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
list="$here/packages.txt"
# `setup.sh web`: the web build's own list instead (scripts/web.sh asks for it).
[ "${1:-}" = web ] && list="$here/packages-web.txt"

missing=()
while read -r line; do
  pkg="${line%%#*}"
  pkg="$(echo "$pkg" | tr -d '[:space:]')"
  [ -z "$pkg" ] && continue
  status="$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)"
  if [ "$status" != "install ok installed" ]; then
    missing+=("$pkg")
  fi
done < "$list"

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages are installed"
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    sudo_cmd=(sudo)
  else
    echo "setup: missing packages (${missing[*]}) and not root; run as root or install sudo" >&2
    exit 1
  fi
fi

# apt-get, waiting while another install holds the package manager's lock (two set-ups started
# at once): apt itself waits for dpkg's lock, and a lock it does not wait for (the package
# lists' of `apt-get update`) is tried again every few seconds, for half an hour at most.
# (FLORBIN_SETUP_RETRY_SECONDS and FLORBIN_SETUP_LOCK_TRIES change the pause and the tries.)
retry_seconds="${FLORBIN_SETUP_RETRY_SECONDS:-5}"
most_tries="${FLORBIN_SETUP_LOCK_TRIES:-$((1800 / (retry_seconds > 0 ? retry_seconds : 1)))}"
apt_waiting() {
  local err tries=1 status
  err="$(mktemp)"
  while :; do
    status=0
    "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=1800 "$@" 2>"$err" || status=$?
    cat "$err" >&2
    if [ "$status" -eq 0 ] || ! grep -qE 'Could not get lock|Unable to acquire the dpkg frontend lock' "$err"; then
      rm -f "$err"
      return "$status"
    fi
    if [ "$tries" -ge "$most_tries" ]; then
      rm -f "$err"
      echo "setup: another install held the package manager's lock through $tries tries" \
        "($((tries * retry_seconds)) s); giving up" >&2
      return "$status"
    fi
    [ "$tries" -eq 1 ] && echo "setup: another install holds the package manager's lock; waiting for it to finish" >&2
    tries=$((tries + 1))
    sleep "$retry_seconds"
  done
}

echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt_waiting update
apt_waiting install -y --no-install-recommends "${missing[@]}"
