#!/usr/bin/env bash
# Florbin in a web browser: builds the game as a static page from Debian's packages and sources.
#
#   scripts/web.sh          installs what is missing, builds the WebAssembly libraries (once, kept
#                           in a cache), builds the game and writes build-web/site/, a folder any
#                           static web server can serve
#   scripts/web.sh serve [PORT]   builds, then serves build-web/site/ on 127.0.0.1 (default 8080)
#   scripts/web.sh test [REPLAY ...]   builds, then plays the replays in headless Chromium and on
#                           the desktop and compares them (tools/web/web_replays.py; the desktop
#                           program of FLORBIN_BUILD, default build/, built when missing)
#   scripts/web.sh budgets  builds, then measures the page's sizes, first frame and frame rate
#   scripts/web.sh setup    only installs what is missing (packages, Debian's source lists)
#
# The libraries (SDL2, SDL2_image, SDL2_ttf, SDL2_mixer, libpng, libjpeg-turbo, zlib, freetype,
# harfbuzz, SQLite) are built from `apt-get source` with Debian's emscripten into a sysroot kept in
# ${XDG_CACHE_HOME:-~/.cache}/florbin-web/, one per set of package versions. Nothing is fetched but
# Debian's packages: emscripten never downloads its ports.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cache="${FLORBIN_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/florbin-web}"
build="${FLORBIN_WEB_BUILD:-$root/build-web}"
jobs="${FLORBIN_WEB_JOBS:-$(nproc)}"
[ "$jobs" -gt 6 ] && jobs=6
# The Debian source packages of the libraries, in the order they are built.
sources=(zlib libpng1.6 libjpeg-turbo freetype harfbuzz libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer sqlite3)

say() { echo "web: $*"; }
run_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

# `apt-get source` needs the sources' index: where the machine lists none, one of the project's own
# names the same archives and suites as its binary packages.
ensure_deb_src() {
  if apt-get source --print-uris zlib >/dev/null 2>&1; then return; fi
  local list=/etc/apt/sources.list.d/florbin-web-src.sources
  say "adding Debian's sources for the suites this machine uses ($list)"
  local suites=() uris=()
  while read -r uri suite; do uris+=("$uri"); suites+=("$suite"); done < <(deb_suites)
  [ ${#uris[@]} -gt 0 ] || { echo "web: no Debian suites found in apt's sources" >&2; exit 1; }
  local text="# Written by Florbin's scripts/web.sh: the sources of the suites this machine installs from.\n"
  local i
  for i in "${!uris[@]}"; do
    text+="\nTypes: deb-src\nURIs: ${uris[$i]}\nSuites: ${suites[$i]}\nComponents: main\n"
    text+="Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg\n"
  done
  printf "%b" "$text" | run_root tee "$list" >/dev/null
  run_root apt-get update
}

# "URI SUITE" for each Debian suite apt installs binary packages from (deb822 and one-line lists).
deb_suites() {
  apt-get indextargets --format '$(REPO_URI) $(RELEASE)' 'Identifier: Packages' 2>/dev/null |
    sed 's#/ # #' | sort -u | grep -E 'debian' || true
}

# The versions the sysroot is built from: emscripten's and each source package's.
versions_text() {
  echo "emscripten $(dpkg-query -W -f='${Version}' emscripten)"
  local s
  for s in "${sources[@]}"; do
    echo "$s $(apt-cache showsrc "$s" 2>/dev/null | sed -n 's/^Version: //p' | sort -V | tail -1)"
  done
  # The recipe is part of the key: a change to how the libraries are built rebuilds them.
  sha256sum "$root/cmake/web_sysroot.sh" | cut -d" " -f1
}

# A private emscripten configuration with a cache of its own that it may write to (Debian's is
# frozen and read-only); node runs without the fetch of node 18+, which emscripten 3.1.6's
# generated code takes for a browser's.
ensure_emscripten_config() {
  local version
  version="$(dpkg-query -W -f='${Version}' emscripten)"
  em_home="$cache/emscripten-$version"
  if [ ! -f "$em_home/config" ]; then
    say "copying emscripten's library cache to $em_home"
    rm -rf "$em_home" && mkdir -p "$em_home"
    cp -a /usr/share/emscripten/cache "$em_home/cache"
    sed -e "s|^FROZEN_CACHE = .*|FROZEN_CACHE = False|" /usr/share/emscripten/.emscripten > "$em_home/config.new"
    cat >> "$em_home/config.new" <<EOF

CACHE = '$em_home/cache'
NODE_JS = ['/usr/bin/node', '--no-experimental-fetch']
EOF
    mv "$em_home/config.new" "$em_home/config"
  fi
  export EM_CONFIG="$em_home/config"
  export EM_CACHE="$em_home/cache"
  # Ports are never fetched: each library comes from the sysroot.
  export EMCC_SKIP_SANITY_CHECK=1
  # Debian's node modules (acorn, which emscripten's optimiser reads) for a node that is not
  # Debian's own and does not look there.
  export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
  node_emulator="/usr/bin/node;--no-experimental-fetch"
}

ensure_sysroot() {
  local key
  key="$(versions_text | sha256sum | cut -c1-16)"
  sysroot="$cache/sysroot-$key"
  if [ -f "$sysroot/.complete" ]; then
    say "libraries from $sysroot"
    return
  fi
  say "building the WebAssembly libraries into $sysroot (once for these versions)"
  mkdir -p "$sysroot"
  versions_text > "$sysroot/versions.txt"
  # The sources, unpacked once; a run stopped half-way goes on where it was.
  if [ ! -f "$cache/src-$key/.unpacked" ]; then
    rm -rf "$cache/src-$key" && mkdir -p "$cache/src-$key"
    (cd "$cache/src-$key" && apt-get source --download-only "${sources[@]}" >/dev/null 2>&1 &&
      for dsc in *.dsc; do dpkg-source --no-check -x "$dsc" >/dev/null; done)
    touch "$cache/src-$key/.unpacked"
  fi
  SYSROOT="$sysroot" SRC="$cache/src-$key" JOBS="$jobs" NODE_EMULATOR="$node_emulator" \
    bash "$root/cmake/web_sysroot.sh"
  rm -rf "$cache/src-$key"
  touch "$sysroot/.complete"
}

# The game, with the project's CMake: the program and its page, a resource package per screen
# class (build-web/site/).
build_game() {
  say "building the game in $build"
  # Configured again when the libraries come from another sysroot (other package versions).
  if ! grep -qF "$sysroot" "$build/CMakeCache.txt" 2>/dev/null || [ ! -f "$build/build.ninja" ]; then
    rm -rf "$build"
    EM_PKG_CONFIG_PATH="$sysroot/lib/pkgconfig" emcmake cmake -S "$root" -B "$build" -G Ninja \
      -DCMAKE_BUILD_TYPE=Release -DFLORBIN_TESTS=OFF -DFLORBIN_BENCH=OFF \
      -DCMAKE_FIND_ROOT_PATH="$sysroot" -DCMAKE_PREFIX_PATH="$sysroot" \
      -DCMAKE_CROSSCOMPILING_EMULATOR="$node_emulator" \
      -DSQLite3_INCLUDE_DIR="$sysroot/include" -DSQLite3_LIBRARY="$sysroot/lib/libsqlite3.a" >/dev/null
  fi
  EM_PKG_CONFIG_PATH="$sysroot/lib/pkgconfig" cmake --build "$build" --target florbin_site -j "$jobs"
  say "the page is in $build/site/ (scripts/web.sh serve shows it on 127.0.0.1)"
}

serve() {
  local port="${1:-8080}"
  say "serving $build/site/ on http://127.0.0.1:$port/ (Ctrl+C stops)"
  cd "$build/site" && exec python3 -m http.server --bind 127.0.0.1 "$port"
}

# The desktop program the web's runs are compared with (build/, configured here when missing).
native_build() {
  native="${FLORBIN_BUILD:-$root/build}"
  if [ ! -f "$native/build.ninja" ]; then
    (cd "$root" && cmake --preset ci >/dev/null)
  fi
  cmake --build "$native" --target florbin resources translations diary_month how_to_play_seen -j "$jobs" >/dev/null
}

# The replays played in headless Chromium through the page and on the desktop, compared
# (tools/web/web_replays.py).
web_test() {
  native_build
  python3 "$root/tools/web/web_replays.py" --site "$build/site" --native "$native" --out "$build/replays" \
    --jobs "$jobs" "$@"
}

web_budgets() {
  native_build
  python3 "$root/tools/web/web_replays.py" --site "$build/site" --native "$native" --out "$build/replays" --measure 5
}

main() {
  local command="${1:-build}"
  bash "$root/scripts/setup.sh" web
  ensure_deb_src
  ensure_emscripten_config
  [ "$command" = setup ] && return
  ensure_sysroot
  case "$command" in
    sysroot) ;;
    build) build_game ;;
    serve) build_game && serve "${2:-}" ;;
    test) shift; build_game && web_test "$@" ;;
    budgets) build_game && web_budgets ;;
    *) echo "usage: scripts/web.sh [setup|build|serve [PORT]|test [REPLAY ...]|budgets]" >&2; exit 2 ;;
  esac
}

main "$@"
