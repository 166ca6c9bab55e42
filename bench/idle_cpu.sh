#!/usr/bin/env bash
# What a paused game costs while nobody touches it: the CPU time of the whole process
# (every thread, llvmpipe's too) and the frames drawn, over ten seconds.
#
#   bench/idle_cpu.sh <build-dir> [seconds] [level]
#
# The game runs under Xvfb with Mesa's llvmpipe, which has no vertical sync, on level 01
# (or the one given); Space launches the ship and P pauses its flight a moment later, and
# after two seconds of settling the process's CPU time
# and llvmpipe's own frame count (GALLIUM_HUD, kept invisible) are read over the period.
# Prints the cores used on average and the frames a second. LP_NUM_THREADS chooses
# llvmpipe's render threads (unset: one per core).
set -euo pipefail

if [[ "${1:-}" != --inside ]]; then
    if [[ $# -lt 1 || ! -x "$1/velmora" ]]; then
        echo "usage: $0 <build-dir> [seconds] [level]" >&2
        exit 2
    fi
    exec xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" "$0" --inside "$@"
fi
shift
game=$(realpath "$1/velmora")
seconds=${2:-10}
level=${3:-01-first-flight}
source_dir=$(cd "$(dirname "$0")/.." && pwd)

# shellcheck source=bench/common/game_run.sh
source "$source_dir/bench/common/game_run.sh"
game_work idle
mkdir -p "$work/levels"
cp "$source_dir/levels/$level.lvl" "$work/levels/"
count_frames
start_game "$level"
sleep 1
xdotool key --window "$window" space
sleep 0.3
xdotool key --window "$window" p
sleep 2

first=$(frame_figures)
cpu0=$(cpu_ticks)
sleep "$seconds"
cpu1=$(cpu_ticks)
last=$(frame_figures)
awk -v a="$first" -v b="$last" -v cpu="$((cpu1 - cpu0))" -v hz="$(getconf CLK_TCK)" \
    -v s="$seconds" -v level="$level" -v threads="${LP_NUM_THREADS:-default}" \
    'NR > a && NR <= b { frames += $1 / 2; n++ }
     END {
         printf "paused on %s, %d s, llvmpipe threads %s: %.2f s of CPU (%.1f %% of a core), %.1f frames a second\n",
                level, s, threads, cpu / hz, 100 * cpu / hz / s, n ? frames / (n / 2) : 0
     }' "$work/hud/fps"
