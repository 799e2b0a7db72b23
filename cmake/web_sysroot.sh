#!/usr/bin/env bash
# Builds the web build's static libraries from Debian's unpacked sources into a sysroot, with
# Debian's emscripten (called by scripts/web.sh, which sets EM_CONFIG and these):
#   SYSROOT  where the headers, libraries and pkg-config files go
#   SRC      the folder holding the unpacked source packages
#   JOBS     how many compilers run at once
#   NODE_EMULATOR  node with its flags, for the configure checks that run a program
# Every library is built as Debian's desktop packages are where it shows in the game (libpng and
# libjpeg for pictures, freetype with harfbuzz for text, dr_mp3 and stb_vorbis for sound), without
# threads, and with nothing fetched.
#
# SDL2's configure steps (some 300 checks, each a compile and a link) take most of the time on
# one core: SDL2 is built beside the other libraries, and the three SDL2 libraries on it last.
set -euo pipefail

: "${SYSROOT:?}" "${SRC:?}" "${JOBS:=2}" "${NODE_EMULATOR:=/usr/bin/node}"
cflags="-O2"

src_of() { find "$SRC" -maxdepth 1 -type d -name "$1-[0-9]*" | head -1; }
# A library already installed by an earlier, unfinished run is not built again.
built() { [ -f "$SYSROOT/.built-$1" ]; }

# Configures, builds and installs one CMake project from its source folder, with CMake's Release
# flags (-O3 -DNDEBUG); its configure checks, which take no build type's flags, link unoptimised
# and so faster.
cmake_lib() {
  local name="$1" dir="$2"
  shift 2
  built "$name" && return
  echo "web: building $name"
  local started=$SECONDS
  emcmake cmake -S "$dir" -B "$dir/web-build" -G Ninja -Wno-dev \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$SYSROOT" -DCMAKE_INSTALL_LIBDIR=lib -DCMAKE_PREFIX_PATH="$SYSROOT" \
    -DCMAKE_FIND_ROOT_PATH="$SYSROOT" -DCMAKE_CROSSCOMPILING_EMULATOR="$NODE_EMULATOR" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$dir/web-configure.log" 2>&1 ||
    { tail -40 "$dir/web-configure.log"; return 1; }
  cmake --build "$dir/web-build" -j "$JOBS" >"$dir/web-build.log" 2>&1 || { tail -40 "$dir/web-build.log"; return 1; }
  cmake --install "$dir/web-build" >/dev/null
  touch "$SYSROOT/.built-$name"
  echo "web: $name built in $((SECONDS - started)) s"
}

# A pkg-config file for a static library that installs none, listing what links with it.
pc_file() {
  local name="$1" version="$2" libs="$3" requires="$4"
  mkdir -p "$SYSROOT/lib/pkgconfig"
  cat >"$SYSROOT/lib/pkgconfig/$name.pc" <<EOF
prefix=$SYSROOT
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: $name
Description: $name, static, for the web build
Version: $version
Requires: $requires
Libs: -L\${libdir} $libs
Cflags: -I\${includedir} -I\${includedir}/SDL2
EOF
}

# The libraries below SDL2's own: zlib, libpng, libjpeg, freetype, harfbuzz, SQLite.
base_libraries() {
  # zlib: its own configure (Debian's source has no win32/ folder, which its CMake file names).
  if ! built zlib; then
    echo "web: building zlib"
    (cd "$(src_of zlib)" && CFLAGS="$cflags" emconfigure ./configure --static --prefix="$SYSROOT" >web-configure.log 2>&1 &&
      emmake make -j "$JOBS" libz.a >web-build.log 2>&1 && emmake make install >>web-build.log 2>&1)
    touch "$SYSROOT/.built-zlib"
  fi
  zlib=(-DZLIB_LIBRARY="$SYSROOT/lib/libz.a" -DZLIB_INCLUDE_DIR="$SYSROOT/include")

  cmake_lib libpng "$(src_of libpng1.6)" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
    -DPNG_EXECUTABLES=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF -DPNG_BUILD_ZLIB=OFF "${zlib[@]}"

  # (libjpeg-turbo takes a relative library folder as one inside its sources.)
  cmake_lib libjpeg-turbo "$(src_of libjpeg-turbo)" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON \
    -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF -DWITH_JAVA=OFF -DCMAKE_INSTALL_LIBDIR="$SYSROOT/lib"

  freetype=(-DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_BROTLI=ON -DFT_REQUIRE_ZLIB=ON
    "${zlib[@]}")
  cmake_lib freetype "$(src_of freetype)" -DFT_DISABLE_HARFBUZZ=ON "${freetype[@]}"

  cmake_lib harfbuzz "$(src_of harfbuzz)" -DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF \
    -DHB_HAVE_GOBJECT=OFF -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF -DHB_BUILD_TESTS=OFF \
    -DFREETYPE_INCLUDE_DIRS="$SYSROOT/include/freetype2" -DFREETYPE_LIBRARY="$SYSROOT/lib/libfreetype.a"

  # SQLite: its one-file source is made by its own tools (native, with tclsh), then compiled alone.
  echo "web: building SQLite"
  sqlite_dir="$(src_of sqlite3)"
  mkdir -p "$sqlite_dir/native"
  (cd "$sqlite_dir/native" && ../configure --disable-tcl >/dev/null && make -j "$JOBS" sqlite3.c >/dev/null 2>&1)
  emcc $cflags -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0 \
    -c "$sqlite_dir/native/sqlite3.c" -o "$sqlite_dir/native/sqlite3.o"
  emar rcs "$SYSROOT/lib/libsqlite3.a" "$sqlite_dir/native/sqlite3.o"
  cp "$sqlite_dir/native/sqlite3.h" "$sqlite_dir/native/sqlite3ext.h" "$SYSROOT/include/"
}

# The three SDL2 libraries, on SDL2 and the libraries below.
sdl_libraries() {
  sdl=(-DSDL2_DIR="$SYSROOT/lib/cmake/SDL2")
  cmake_lib SDL2_image "$(src_of libsdl2-image)" "${sdl[@]}" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=ON \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
    -DPNG_LIBRARY="$SYSROOT/lib/libpng.a" -DPNG_PNG_INCLUDE_DIR="$SYSROOT/include" \
    -DJPEG_LIBRARY="$SYSROOT/lib/libjpeg.a" -DJPEG_INCLUDE_DIR="$SYSROOT/include" "${zlib[@]}"

  cmake_lib SDL2_ttf "$(src_of libsdl2-ttf)" "${sdl[@]}" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF \
    -DSDL2TTF_HARFBUZZ=ON -DFREETYPE_INCLUDE_DIRS="$SYSROOT/include/freetype2" \
    -DFREETYPE_LIBRARY="$SYSROOT/lib/libfreetype.a" -Dharfbuzz_INCLUDE_DIR="$SYSROOT/include/harfbuzz" \
    -Dharfbuzz_LIBRARY="$SYSROOT/lib/libharfbuzz.a"

  cmake_lib SDL2_mixer "$(src_of libsdl2-mixer)" "${sdl[@]}" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF \
    -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_WAVPACK=OFF
}

cmake_lib SDL2 "$(src_of libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF \
  -DSDL_THREADS=OFF &
sdl_build=$!
trap 'kill "$sdl_build" 2>/dev/null || true' EXIT
base_libraries
wait "$sdl_build" || { echo "web: SDL2 did not build" >&2; exit 1; }
trap - EXIT
sdl_libraries

# The game finds the libraries with pkg-config, as on the desktop.
sdl_version="$(sed -n 's/^Version: //p' "$SYSROOT/lib/pkgconfig/sdl2.pc" 2>/dev/null || echo 2)"
[ -f "$SYSROOT/lib/pkgconfig/sdl2.pc" ] || pc_file sdl2 "$sdl_version" "-lSDL2" ""
pc_file SDL2_image 2.6 "-lSDL2_image -lpng16 -ljpeg -lz" "sdl2"
pc_file SDL2_ttf 2.20 "-lSDL2_ttf -lharfbuzz -lfreetype -lz" "sdl2"
pc_file SDL2_mixer 2.6 "-lSDL2_mixer" "sdl2"
echo "web: libraries built in $SYSROOT"
