#!/usr/bin/env bash
# Frame rate of the real game on the busiest level, plain and with every overlay, in one run:
#
#   bench/game_fps.sh <build-dir> [seconds per round] [rounds]
#
# The game runs under Xvfb with Mesa's llvmpipe, which counts the frames itself (GALLIUM_HUD,
# kept invisible, dumps one frames-per-second figure each half second). Rounds alternate: the
# plain frame (the level as it starts, its world set moving, HUD on, no overlay), then the
# busy one (trajectory preview, centre of mass, a picked planet's influence disc and the
# field view); the first half second after each switch is left out. Per state it prints the
# median of the rounds' frames per second and the process's CPU time per frame, and the
# ratio busy / plain of both.
# The CPU figures hold on a shared machine; the frame rate is what this run saw.
# LP_NUM_THREADS chooses llvmpipe's render threads (unset: one per core).
set -euo pipefail

if [[ "${1:-}" != --inside ]]; then
    if [[ $# -lt 1 || ! -x "$1/velmora" ]]; then
        echo "usage: $0 <build-dir> [seconds per round] [rounds]" >&2
        exit 2
    fi
    exec xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" "$0" --inside "$@"
fi
shift
game=$(realpath "$1/velmora")
seconds=${2:-10}
rounds=${3:-3}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
level=15-last-gate

# shellcheck source=bench/common/game_run.sh
source "$source_dir/bench/common/game_run.sh"
game_work fps
mkdir -p "$work/levels"
cp "$source_dir/levels/$level.lvl" "$work/levels/"
count_frames
start_game "$level"
sleep 2

press() {
    xdotool key --window "$window" "$@"
}
# A level starts with its world paused, and a paused game nobody touches rests at a few
# frames a second: P sets the world moving, so every frame is drawn at the full rate (the
# monitor's, where the driver does not wait on the swap; 60 a second under Xvfb).
press p

# measure NAME: one round; appends "fps cpu_ms_per_frame" to $work/NAME.
measure() {
    sleep 0.5
    local first cpu0 cpu1 last
    first=$(frame_figures)
    cpu0=$(cpu_ticks)
    sleep "$seconds"
    cpu1=$(cpu_ticks)
    last=$(frame_figures)
    # Each figure covers half a second: frames = figure / 2.
    awk -v a="$first" -v b="$last" -v cpu="$((cpu1 - cpu0))" -v hz="$(getconf CLK_TCK)" \
        'NR > a && NR <= b { frames += $1 / 2; n++ }
         END { printf "%.2f %.3f\n", frames / (n / 2), 1000 * cpu / hz / frames }' \
        "$work/hud/fps" >>"$work/$1"
}

busy_on() {
    press t c o
    # Planet 3 of the level, at (410, 244) on the virtual screen: its influence disc.
    xdotool mousemove --window "$window" 410 476 click 1
}
busy_off() {
    press t c o
    xdotool mousemove --window "$window" 410 476 click 1
}

for ((round = 0; round < rounds; round++)); do
    measure plain
    busy_on
    measure busy
    busy_off
done

median() {
    sort -n -k"$2" "$1" | awk -v k="$2" '{ v[NR] = $k } END { print v[int((NR + 1) / 2)] }'
}
plain_fps=$(median "$work/plain" 1)
busy_fps=$(median "$work/busy" 1)
plain_cpu=$(median "$work/plain" 2)
busy_cpu=$(median "$work/busy" 2)
echo "llvmpipe threads: ${LP_NUM_THREADS:-default}, $rounds rounds of $seconds s, level $level"
echo "plain: $plain_fps fps, $plain_cpu ms CPU a frame  (rounds: $(cut -d' ' -f1 "$work/plain" | tr '\n' ' '))"
echo "busy:  $busy_fps fps, $busy_cpu ms CPU a frame  (rounds: $(cut -d' ' -f1 "$work/busy" | tr '\n' ' '))"
awk -v p="$plain_cpu" -v b="$busy_cpu" 'BEGIN { printf "busy / plain CPU a frame: %.2f\n", b / p }'
