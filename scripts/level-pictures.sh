#!/usr/bin/env bash
# Draws every shipped level and its win map for docs/levels.md, from the files in levels/:
#   scripts/level-pictures.sh [BUILD_DIR]       (default: build; needs build/tools/velmora-level)
# Writes docs/levels/NAME.png (the level with the solver's shot) and docs/levels/NAME-map.png
# (every aim), halved and reduced to a 256-colour palette so the docs stay small, and
# rewrites the section of docs/levels.md between its "level pictures" markers. The same
# level files give the same bytes. JOBS levels are drawn at once (default 2).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
export TOOL="$build/tools/velmora-level" OUT="$root/docs/levels"
WORK=$(mktemp -d)
export WORK
trap 'rm -rf "$WORK"' EXIT
export MAGICK_THREAD_LIMIT=1
mkdir -p "$OUT"

# One level: its map, then its picture with the map's widest window as the shot.
draw_level() {
  set -euo pipefail
  file=$1
  name=$(basename "$file" .lvl)
  summary=$("$TOOL" map "$file" -o "$WORK/$name-map.png")
  echo "$summary" >"$WORK/$name.summary"
  if [[ $summary =~ widest:\ angle:\ ([0-9.]+)\ speed:\ ([0-9.]+) ]]; then
    "$TOOL" render "$file" -o "$WORK/$name.png" --angle "${BASH_REMATCH[1]}" \
      --speed "${BASH_REMATCH[2]}"
  else
    "$TOOL" render "$file" -o "$WORK/$name.png"
  fi
  # Halved, no dithering and no time stamps: the palette image depends only on the picture.
  for picture in "$name" "$name-map"; do
    convert "$WORK/$picture.png" -resize 50% -strip +dither -colors 256 \
      -define png:exclude-chunks=date,time,tIME "PNG8:$OUT/$picture.png"
  done
  echo "$name" >&2
}
export -f draw_level

cd "$root"
printf '%s\0' levels/*.lvl | xargs -0 -n 1 -P "${JOBS:-2}" bash -c 'draw_level "$1"' _

# The section of docs/levels.md between the markers lists every level with its pictures.
section="$WORK/section.md"
: >"$section"
for file in levels/*.lvl; do
  name=$(basename "$file" .lvl)
  {
    echo
    echo "### $name"
    echo
    echo "\`$(cat "$WORK/$name.summary")\`"
    echo
    echo "![$name](levels/$name.png)"
    echo
    echo "![$name: win map](levels/$name-map.png)"
  } >>"$section"
done
echo >>"$section"
awk -v section="$section" '
  /<!-- level pictures: end -->/ { while ((getline line < section) > 0) print line; skip = 0 }
  !skip { print }
  /<!-- level pictures: begin -->/ { skip = 1 }
' docs/levels.md >"$WORK/levels.md"
cat "$WORK/levels.md" >docs/levels.md
