#!/usr/bin/env bash
# At the few frames a second of the field view on a software renderer, quick taps fall
# between two frames: each still counts, and the outcome shows over the field view. An
# open keys list keeps every game key and stops the off-screen count.
source "$(dirname "$0")/lib.sh"
setup_workdir
write_level alpha "$WINNING_LEVEL"
# Nothing above the start planet: straight up leaves the screen, far from the countdown.
write_level beta '0
2
10 30 0.2 0.5 1.0 300 200 0 0
100 30 1.0 0.4 0.2 1100 500 0 0
0
0'
readonly REGION_SUPPLIES='330x70+950+0'
readonly REGION_COUNTDOWN='60x50+615+335'

# wait_for_green REGION PATTERN [SECONDS]: wait_for_text for the game's green text over the
# field view, whose light contour lines would read as ink: only green pixels are kept.
wait_for_green() {
    local region=$1 pattern=$2 deadline=$((SECONDS + ${3:-15})) text=""
    while ((SECONDS <= deadline)); do
        shot "$WORK/green.ppm" "$region"
        convert "$WORK/green.ppm" -fx 'g > 0.55 && b < 0.45 && r < 0.75 ? 0 : 1' -resize 300% \
            "$WORK/green.pgm"
        text=$(tesseract "$WORK/green.pgm" - --psm 6 2>/dev/null | tr -s ' \n' ' ')
        grep -Eq -- "$pattern" <<<"$text" && return 0
        sleep 0.1
    done
    fail "expected /$pattern/ in $region, read '$text'"
}

start_game
wait_for_text "$REGION_STATUS" 'Paused'
key o d
wait_for_text "$REGION_LEVEL_PANEL" 'FPS: [0-9]'
shot "$WORK/fps.ppm" "$REGION_LEVEL_PANEL"
echo "with the field view: $(read_text "$WORK/fps.ppm" | grep -Eo 'FPS: [0-9]+')"

# Three taps 30 ms apart: three steps of 1.0 on the shown scale.
xdotool key --delay 30 Up Up Up
wait_for_green "$REGION_LAUNCH" 'Launch ?speed: *6\.0'
# A quick Shift+Down chord: one fine step.
xdotool keydown Shift_L
sleep 0.05
xdotool key Down
sleep 0.05
xdotool keyup Shift_L
wait_for_green "$REGION_LAUNCH" 'Launch ?speed: *5\.9'

# The field view is still on: the outcome and the score show over it.
key space
wait_for_green "$REGION_BANNER" 'You ?won' 30
wait_for_green "$REGION_SCORE" 'Score: 200'
shot "$WORK/won.png"

# The next level: the keys list while aiming takes Left.
key n
wait_for_green "$REGION_LEVEL_LINE" 'Level: ?beta'
wait_for_green "$REGION_LAUNCH" 'Launch ?angle: ?90\.0'
key h
xdotool key --delay 30 Left Left Left
xdotool keydown Left
sleep 0.6
xdotool keyup Left
key h
sleep 0.5
wait_for_green "$REGION_LAUNCH" 'Launch ?angle: ?90\.0'

# At half speed the count takes ten seconds: time enough to see it start on a busy machine.
key slash
# The launch, then three quick Spaces: three boxes, long before the ship leaves.
shot "$WORK/quiet.ppm" "$REGION_COUNTDOWN"
key space
xdotool key --delay 30 space space space
wait_for_green "$REGION_SUPPLIES" 'Boxes ?0'

# Off screen, the keys list opened for longer than the ten seconds of the count: the
# signal is lost only once the list is closed again.
deadline=$((SECONDS + 20))
until greater "$(shot "$WORK/now.ppm" "$REGION_COUNTDOWN" && difference "$WORK/quiet.ppm" "$WORK/now.ppm")" 0.02; do
    ((SECONDS < deadline)) || fail "no countdown after the ship left the screen"
    sleep 0.2
done
key h
sleep 11
shot "$WORK/list.png"
key h
shot "$WORK/after.ppm" "$REGION_BANNER"
after=$(read_text "$WORK/after.ppm")
[[ "$after" != *Signal* ]] || fail "the signal was lost behind the keys list"
wait_for_green "$REGION_BANNER" 'Signal ?lost' 30

stop_game
[[ "$GAME_STATUS" == 0 ]] || fail "exit status $GAME_STATUS"
expected=$'Loaded levels: 2\nalpha\nbeta\nLoading level: alpha\nLoading level: beta'
[[ "$(cat "$WORK/stdout")" == "$expected" ]] || fail "standard output"
echo "ok"
