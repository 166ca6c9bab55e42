#!/usr/bin/env bash
# web_freetype.sh PREFIX ZLIB: FreeType for the browser build, from Debian's own source package
# (the version the desktop links), compiled by emscripten into a static library under PREFIX,
# its compressed fonts read with the page's zlib (web_zlib.sh's, in ZLIB) instead of a copy of
# its own, which would clash with it.
# Does nothing when PREFIX already holds the library.
set -euo pipefail
prefix=$(realpath -m "$1")
zlib=$(realpath "$2")
if [ -f "$prefix/lib/libfreetype.a" ]; then exit 0; fi
source "$(dirname "$0")/web_debian_source.sh"
debian_source freetype "$prefix"
emcmake cmake -S "$src" -B build -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF \
  -DFT_REQUIRE_ZLIB=ON -DZLIB_LIBRARY="$zlib/lib/libz.a" -DZLIB_INCLUDE_DIR="$zlib/include" \
  -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON >build.log 2>&1 || { cat build.log >&2; exit 1; }
cmake --build build >>build.log 2>&1 && cmake --install build >>build.log 2>&1 || {
  cat build.log >&2
  exit 1
}
rm -rf "$work"
