#!/usr/bin/env bash
# Memory of the real game over a long session, sampled from /proc every few seconds:
#
#   bench/memory_soak.sh <build-dir> game|editor [minutes] [level]
#
# game: the level played with every overlay on (trajectory preview, centre of mass, field
# view, trail, ghost, frame rate and a picked planet's influence), one attempt after another
# (restart, launch), a hint asked for every third attempt. editor: the level in the editor
# with its live map running, a body dragged back and forth every few seconds and let go, so
# the map restarts, keeps passes and finishes again and again.
#
# Prints the resident size after the first minute and at the end, their difference, the
# largest resident size seen (VmHWM) and the size every minute; "flat" when the end lies
# within 1 MB of the first minute. The game runs under Xvfb with Mesa's llvmpipe (minutes
# defaults to 30, level to 15-last-gate). The samples are kept in the file the last line
# names. SOAK_WRAP runs the game under another command (SOAK_WRAP="heaptrack -o FILE").
set -euo pipefail

if [[ "${1:-}" != --inside ]]; then
    if [[ $# -lt 2 || ! -x "$1/velmora" || ( "$2" != game && "$2" != editor ) ]]; then
        echo "usage: $0 <build-dir> game|editor [minutes] [level]" >&2
        exit 2
    fi
    exec xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" "$0" --inside "$@"
fi
shift
game=$(realpath "$1/velmora")
mode=$2
minutes=${3:-30}
level=${4:-15-last-gate}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
sample_seconds=5

work=$(mktemp -d "${TMPDIR:-/tmp}/velmora-soak.XXXXXX")
samples="${TMPDIR:-/tmp}/velmora-soak-$mode-$$.txt"
game_pid=""
cleanup() {
    if [[ -n "$game_pid" ]] && kill -0 "$game_pid" 2>/dev/null; then
        kill "$game_pid" 2>/dev/null || true
        wait "$game_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/levels" "$work/data" "$work/config"
cp "$source_dir/levels/$level.lvl" "$work/levels/"
cp -r "$source_dir/shaders" "$work/shaders"
ln -s "$source_dir/gui" "$work/gui"

args=("$level")
if [[ "$mode" == editor ]]; then
    cp "$source_dir/levels/$level.lvl" "$work/edit.lvl"
    args=(--edit edit.lvl)
fi
(
    cd "$work"
    export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" ALSOFT_DRIVERS=null
    # SOAK_WRAP: a command to run the game under (heaptrack, say); the sizes printed are
    # then the wrapper's.
    exec ${SOAK_WRAP:-} "$game" "${args[@]}" >"$work/stdout" 2>&1 </dev/null
) &
game_pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Velmora' | head -n 1)
xdotool windowfocus --sync "$window"
eval "$(xdotool getwindowgeometry --shell "$window")"
sleep 2

press() {
    xdotool key --window "$window" "$@"
}
# A point of the level (x right, y up, 1280 x 720) in the screen's pixels.
screen_x() { echo $((X + $1 * WIDTH / 1280)); }
screen_y() { echo $((Y + (720 - $1) * HEIGHT / 720)); }

rss_kb() {
    awk '/^VmRSS:/ { print $2 }' "/proc/$game_pid/status"
}
hwm_kb() {
    awk '/^VmHWM:/ { print $2 }' "/proc/$game_pid/status"
}

# One step of the session: a few seconds of what a player or an author does.
attempts=0
game_step() {
    press r
    sleep 0.3
    # A new aim each time, so flights (and what is kept of them) differ: a few degrees
    # either way and a step of speed.
    local turns=$((RANDOM % 4)) i
    for ((i = 0; i < turns; ++i)); do
        if ((RANDOM % 2)); then press Left; else press Right; fi
    done
    case $((RANDOM % 3)) in
        0) press Up ;;
        1) press Down ;;
    esac
    press space
    attempts=$((attempts + 1))
    if ((attempts % 3 == 0)); then
        sleep 1
        press i
    fi
    sleep 3.5
}
# The level's target planet, dragged a little and let go; every fourth time dragged back.
drags=0
moved=0
target_x=$(awk 'NR == 1 { pm = $1 } NR == pm + 4 { print int($6) }' "$work/levels/$level.lvl")
target_y=$(awk 'NR == 1 { pm = $1 } NR == pm + 4 { print int($7) }' "$work/levels/$level.lvl")
editor_step() {
    local x=$((target_x + moved)) y=$target_y dx
    dx=$(((drags % 4 == 3) ? -30 : 10))
    moved=$((moved + dx))
    xdotool mousemove --sync "$(screen_x "$x")" "$(screen_y "$y")"
    sleep 0.1
    xdotool mousedown 1
    for step in 1 2 3 4 5; do
        xdotool mousemove --sync "$(screen_x $((x + dx * step / 5)))" "$(screen_y "$y")"
        sleep 0.05
    done
    xdotool mouseup 1
    drags=$((drags + 1))
    sleep 3
}

if [[ "$mode" == game ]]; then
    press t c o v b d
    # Planet 3 of the busiest level, at (410, 244): its influence disc.
    xdotool mousemove --sync "$(screen_x 410)" "$(screen_y 244)" click 1
fi

start=$SECONDS
end=$((start + minutes * 60))
next_sample=$start
: >"$samples"
while ((SECONDS < end)); do
    if ((SECONDS >= next_sample)); then
        echo "$((SECONDS - start)) $(rss_kb) $(hwm_kb)" >>"$samples"
        next_sample=$((next_sample + sample_seconds))
    fi
    if [[ "$mode" == game ]]; then game_step; else editor_step; fi
done
echo "$((SECONDS - start)) $(rss_kb) $(hwm_kb)" >>"$samples"

awk -v mode="$mode" -v minutes="$minutes" -v level="$level" -v samples="$samples" '
    { t[NR] = $1; rss[NR] = $2; hwm = $3 }
    $1 >= 60 && !first { first = NR }
    END {
        if (!first) first = NR
        printf "%s, level %s, %s min: resident %.1f MB after the first minute, %.1f MB at the end (%+.2f MB), largest %.1f MB\n",
            mode, level, minutes, rss[first] / 1024, rss[NR] / 1024, (rss[NR] - rss[first]) / 1024, hwm / 1024
        line = "each minute (MB):"
        for (i = 1; i <= NR; ++i) if (t[i] % 60 < 5 || i == NR) line = line sprintf(" %.1f", rss[i] / 1024)
        print line
        print ((rss[NR] - rss[first] <= 1024 && rss[first] - rss[NR] <= 1024) ? "flat" : "not flat")
        print "samples: " samples
    }' "$samples"
