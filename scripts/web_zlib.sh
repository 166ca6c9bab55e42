#!/usr/bin/env bash
# web_zlib.sh PREFIX: zlib for the browser build (the share codes' compression), from Debian's
# own source package, compiled by emscripten into a static library under PREFIX, as
# web_freetype.sh does for FreeType. Does nothing when PREFIX already holds the library.
set -euo pipefail
prefix=$(realpath -m "$1")
if [ -f "$prefix/lib/libz.a" ]; then exit 0; fi
source "$(dirname "$0")/web_debian_source.sh"
debian_source zlib "$prefix"
# Its own CMake file wants sources the Debian package leaves out: the library's C files are
# compiled straight.
mkdir -p "$prefix/lib" "$prefix/include" objects
for name in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate \
  inftrees trees uncompr zutil; do
  # HAVE_UNISTD_H: what its CMake file would have found (lseek, read, write).
  emcc -O2 -DHAVE_UNISTD_H -c "$src/$name.c" -o "objects/$name.o"
done
emar rcs "$prefix/lib/libz.a" objects/*.o
cp "$src/zlib.h" "$src/zconf.h" "$prefix/include/"
rm -rf "$work"
