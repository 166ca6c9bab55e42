#!/usr/bin/env bash
# A window of another shape shows the whole playfield in its proportions, centred between
# dark bands: a planet stays round, and a click still picks the body under the cursor.
source "$(dirname "$0")/lib.sh"
setup_workdir
# A large red planet in the middle of the screen, the start planet below it, the target
# (with its moving flag) far to the left, and a small planet to click on.
write_level round '0
4
10 30 0.2 0.5 1.0 640 100 0 0
10 30 0.2 0.5 1.0 150 600 0 0
100 150 1.0 0.0 0.0 640 360 0 0
10 30 0.2 0.5 1.0 1100 600 0 0
0
0'

# reach PICTURE CX CY: how far the red planet reaches left of and above the point (CX, CY)
# of the picture, its centre. Its lit side faces up and left; its shaded side would not
# count as red. Eroded first, so a reddish star near it is no part of it.
reach() {
    local box x y
    box=$(convert "$1" -crop "400x400+$(($2 - 200))+$(($3 - 200))" +repage \
        -fx 'r > 0.2 && g < 0.15 && b < 0.15 ? 1 : 0' -morphology Erode Disk:2 -format '%@' info:)
    x=${box#*+} y=${box##*+}
    echo "$((200 - ${x%+*})) $((200 - y))"
}

start_game
wait_for_text "$REGION_STATUS" 'Paused'
shot "$WORK/wide.png"
echo "1280x720: planet reaches $(reach "$WORK/wide.png" 640 360)"

xdotool windowsize "$WINDOW" 900 700
wait_for_geometry "900x700+${WIN_X}+${WIN_Y}"
sleep 1
shot "$WORK/tall.png"
read -r left up <<<"$(reach "$WORK/tall.png" 450 350)"
echo "900x700: planet reaches ${left} left, ${up} up"
# 150 units at 900/1280 pixels a unit: 105 pixels, less the 2 of the erosion, both ways
# (stretched, it would reach 146 pixels up).
((left >= 99 && left <= 107)) || fail "the planet reaches ${left} pixels left"
((up - left <= 2 && left - up <= 2)) || fail "the planet reaches ${left} left and ${up} up: not round"
# The bands above and below the 900 x 506 playfield stay dark.
band=$(convert "$WORK/tall.png" -crop 900x90+0+0 -format '%[fx:maxima.r+maxima.g+maxima.b]' info:)
greater 0.05 "$band" || fail "the band above the playfield is not dark ($band)"

# A click on the small planet at (1100, 600) shows its influence around it: the click is
# mapped through the bands (stretched over the whole window it would miss by 36 units).
expect_change '90x90+728+136' 0.01 xdotool mousemove --window "$WINDOW" 773 181 click 1
shot "$WORK/picked.png"

stop_game
[[ "$GAME_STATUS" == 0 ]] || fail "exit status $GAME_STATUS"
echo "ok"
