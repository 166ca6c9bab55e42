#!/usr/bin/env bash
# What the editor holds after a long run of wheel notches on one body of a level at the body
# limit: the game's resident memory before and after, and its peak.
#
#   bench/editor_wheel_memory.sh <build-dir> [notches]
#
# The game opens a copy of the 200-body test level with --edit under Xvfb; a click selects
# its start planet, and the wheel turns up and down in turns of a hundred notches (so the
# radius stays allowed and every notch is an edit), through XTEST. Default 40,000 notches.
set -euo pipefail

if [[ "${1:-}" != --inside ]]; then
    if [[ $# -lt 1 || ! -x "$1/velmora" ]]; then
        echo "usage: $0 <build-dir> [notches]" >&2
        exit 2
    fi
    exec xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" "$0" --inside "$@"
fi
shift
game=$(realpath "$1/velmora")
notches=${2:-40000}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
level="$source_dir/tests/levels/corpus/two_hundred_bodies.lvl"

# shellcheck source=bench/common/game_run.sh
source "$source_dir/bench/common/game_run.sh"
game_work wheel
cp "$level" "$work/edit.lvl"
export LP_NUM_THREADS=${LP_NUM_THREADS:-1}
start_game --edit edit.lvl
eval "$(xdotool getwindowgeometry --shell "$window")"
sleep 2

# The start planet: the first planet line, after the point masses (x and y are its 6th and
# 7th numbers; the virtual screen's y runs upwards, the window's downwards).
read -r px py < <(awk 'NR == 1 { skip = $1 + 2 } NR == skip + 1 { print $6, $7; exit }' "$work/edit.lvl")
xdotool mousemove --sync $((X + ${px%.*})) $((Y + 720 - ${py%.*})) click 1
sleep 0.5

rss() {
    awk '/^VmRSS/ { print $2 }' "/proc/$game_pid/status"
}
before=$(rss)
start=$SECONDS
for ((done = 0; done < notches; done += 200)); do
    xdotool click --repeat 100 --delay 1 4 click --repeat 100 --delay 1 5
done
sleep 1
after=$(rss)
peak=$(awk '/^VmHWM/ { print $2 }' "/proc/$game_pid/status")
echo "editor, $notches wheel notches on one body of a 200-body level in $((SECONDS - start)) s:" \
    "resident $((before / 1024)) MB before, $((after / 1024)) MB after, peak $((peak / 1024)) MB"
