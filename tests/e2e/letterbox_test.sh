#!/usr/bin/env bash
# A window of another shape shows the whole playfield in its proportions, centred between
# dark bands: a planet stays round, and a click still picks the body under the cursor.
source "$(dirname "$0")/lib.sh"
setup_workdir
# A large red planet in the middle of the screen, the start planet below it.
write_level round '0
3
10 30 0.2 0.5 1.0 640 100 0 0
10 30 0.2 0.5 1.0 1100 600 0 0
100 150 1.0 0.0 0.0 640 360 0 0
0
0'

# extent PICTURE: the width and height of the red planet's pixels.
extent() {
    convert "$1" -fx 'r > 0.2 && g < 0.15 && b < 0.15 ? 1 : 0' -format '%@' info: |
        sed 's/^\([0-9]*\)x\([0-9]*\)+.*/\1 \2/'
}

start_game
wait_for_text "$REGION_STATUS" 'Paused'
read -r w h < <(shot "$WORK/wide.png" && extent "$WORK/wide.png")
echo "1280x720: planet ${w}x${h}"

xdotool windowsize "$WINDOW" 900 700
wait_for_geometry "900x700+${WIN_X}+${WIN_Y}"
sleep 1
shot "$WORK/tall.png"
read -r w h < <(extent "$WORK/tall.png")
echo "900x700: planet ${w}x${h}"
# 150 units at 900/1280 pixels a unit: about 211 pixels across, and as tall.
((w > 200 && w < 222)) || fail "planet ${w} pixels wide"
((h - w <= 2 && w - h <= 2)) || fail "planet ${w}x${h}: not round"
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
