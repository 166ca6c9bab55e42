#!/usr/bin/env bash
# The world runs at its tick rate whatever the frame rate, and the off-screen limit is
# counted in ticks: a shot the level tool wins in 552 ticks, 265 of them off screen, takes
# about 552/120 s at 1x and 552/480 s at 4x and wins at both.
source "$(dirname "$0")/lib.sh"
setup_workdir

# An unseen heavy mass beyond the left edge swings the ship out and back down onto the
# target below the start. Aimed at 120.0 degrees with speed 3.0.
write_level swing '1
400 -120 360 0 0
2
10 30 0.2 0.5 1.0 250 360 0 0
10 30 1.0 0.4 0.2 250 160 0 0
0
0'
readonly SHOT_TICKS=552

# at SECONDS: waits until that many seconds after START (from `date +%s.%N`).
at() {
    local wait
    wait=$(awk -v s="$START" -v t="$1" -v now="$(date +%s.%N)" 'BEGIN { print s + t - now }')
    if greater "$wait" 0; then sleep "$wait"; fi
}

# banner_shown: whether the banner region differs from the picture before the launch.
banner_shown() {
    shot "$WORK/now.ppm" "$REGION_BANNER"
    greater "$(difference "$WORK/quiet.ppm" "$WORK/now.ppm")" 0.02
}

# fly RATE TICKS_PER_SECOND: launches, then looks only twice, so that the screenshots
# take little from the game: still flying at 0.7 of the designed time, landed by 1.3 of
# it plus a second.
fly() {
    local designed
    designed=$(awk -v n=$SHOT_TICKS -v r="$2" 'BEGIN { printf "%.2f", n / r }')
    echo "$1: ${SHOT_TICKS} ticks, designed ${designed} s"
    shot "$WORK/quiet.ppm" "$REGION_BANNER"
    START=$(date +%s.%N)
    key space
    at "$(awk -v d="$designed" 'BEGIN { print 0.7 * d }')"
    ! banner_shown || fail "$1: the attempt ended before 0.7 of ${designed} s"
    at "$(awk -v d="$designed" 'BEGIN { print 1.3 * d + 1.0 }')"
    banner_shown || fail "$1: still flying after 1.3 of ${designed} s and a second"
    wait_for_text "$REGION_BANNER" 'You ?won'
}

start_game swing
# Line-buffered output: the log shows the level while the game still runs.
grep -q '^Loading level: swing$' "$WORK/stdout" || fail "nothing printed while running"

wait_for_text "$REGION_LAUNCH" 'Launch angle: 90\.0'
# Each tap turns the aim by exactly one degree, however short.
xdotool key --delay 40 $(printf 'Left %.0s' {1..30})
wait_for_text "$REGION_LAUNCH" 'Launch angle: 120\.0'

fly 1x 120

key r
wait_for_text "$REGION_STATUS" 'Paused'
# Twice faster, twice again; the speed line is up too briefly to be sure to read it.
key bracketright bracketright
wait_for_text "$REGION_LAUNCH" 'Launch angle: 120\.0'
fly 4x 480

stop_game
[[ "$GAME_STATUS" == 0 ]] || fail "exit status $GAME_STATUS"
echo "ok"
