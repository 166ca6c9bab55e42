#!/usr/bin/env bash
# web_freetype.sh PREFIX ZLIB: FreeType for the browser build, from Debian's own source package
# (the version the desktop links), compiled by emscripten into a static library under PREFIX,
# its compressed fonts read with the page's zlib (web_zlib.sh's, in ZLIB) instead of a copy of
# its own, which would clash with it.
# Nothing comes from outside Debian's mirror; setup.sh enables its source entries.
# Does nothing when PREFIX already holds the library.
set -euo pipefail
prefix=$(realpath -m "$1")
zlib=$(realpath "$2")
if [ -f "$prefix/lib/libfreetype.a" ]; then exit 0; fi
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
work="$prefix-work"
rm -rf "$work"
mkdir -p "$work"
cd "$work"
# apt-get source unpacks in the current folder; root's download runs unsandboxed, which apt
# warns about on stderr.
apt-get source -qq freetype >/dev/null 2>apt-source.log || {
  cat apt-source.log >&2
  echo "web_freetype.sh: apt-get source freetype failed (run scripts/setup.sh web)" >&2
  exit 1
}
src=$(find . -maxdepth 1 -type d -name 'freetype-*' | head -n 1)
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
