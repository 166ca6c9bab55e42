#!/usr/bin/env bash
# Regenerates the README's screenshots from the real game under Xvfb:
#   scripts/screenshots.sh [BUILD_DIR]       (default: build)
# Writes docs/screenshots/{start,preview,win,field,level-select}.png. The levels shown are the campaign's.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
out="$root/docs/screenshots"
mkdir -p "$out"

# Shown at start, with the preview and with the field view: a level with some of everything.
showcase=${SHOWCASE_LEVEL:-13-clockwork}
# Won with the ship's default aim (straight up, speed 3.0).
first=${FIRST_LEVEL:-$(cd "$root/levels" && ls *.lvl | head -n 1 | sed 's/\.lvl$//')}

export VELMORA="$build/velmora" ROOT="$root" OUT="$out" SHOWCASE="$showcase" FIRST="$first"
export LP_NUM_THREADS=1 MAGICK_THREAD_LIMIT=1
# The games played here keep their progress apart from the player's.
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export XDG_DATA_HOME="$data"
# The level select shows a player part way through the campaign.
mkdir -p "$data/velmora"
printf '%s\n' 'velmora progress 3' '1 200 1 01-first-flight' 'medals landed,quick,swift 01-first-flight' \
    '1 200 2 02-long-throw' 'medals landed 02-long-throw' \
    '1 200 4 03-crossing-traffic' 'medals landed,quick 03-crossing-traffic' \
    '1 400 3 04-falling-star' 'medals landed 04-falling-star' '1 200 6 05-slingshot' \
    'medals landed 05-slingshot' '0 0 0 06-moon-gate' 'end 6' >"$data/velmora/progress.txt"

cd "$root"
xvfb-run -a -s "-screen 0 1280x720x24 -noreset" bash -c '
  set -euo pipefail
  shoot() { sleep "$2"; import -window root "$OUT/$1.png"; }
  start() {
    "$VELMORA" "$@" >/dev/null &
    pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name "^Velmora$" | head -n 1)
    xdotool windowfocus --sync "$window"
  }
  press() { xdotool key --window "$window" "$@"; }
  stop() { press Escape; wait "$pid" || true; }

  start "$SHOWCASE"
  shoot start 3
  press t
  # Steer clockwise for about a third of a second and lower the speed a step, so the
  # preview bends through the level instead of leaving straight up.
  xdotool keydown --window "$window" Right; sleep 0.3; xdotool keyup --window "$window" Right
  press Down
  shoot preview 2
  press o
  shoot field 2
  stop

  start "$FIRST"
  sleep 2
  press space
  shoot win 8
  stop

  # The whole campaign, the list opened on the sixth level.
  start
  sleep 2
  press l Down Down Down Down Down
  shoot level-select 2
  stop
'
echo "screenshots written to $out (showcase: $showcase, won: $first)"
