#!/usr/bin/env bash
# F switches to fullscreen with the virtual screen stretched over it, clicks are scaled
# to the virtual screen, and F again returns to the window's place and size.
source "$(dirname "$0")/lib.sh"
setup_workdir
write_level alpha "$WINNING_LEVEL"

start_game
xdotool windowmove --sync "$WINDOW" 100 50
wait_for_geometry 1280x720+100+50

key f
wait_for_geometry 1920x1080+0+0
# The level line, one and a half times as large and as far from the corner.
wait_for_text '450x54+0+6' 'Level: alpha'
# The start planet stands at (640, 200) of the virtual screen, (960, 780) on this screen:
# clicking it picks it and shows its influence disc around it.
expect_change '180x180+870+690' 0.008 xdotool mousemove --sync 960 780 click 1
shot "$WORK/picked.png"

key f
wait_for_geometry 1280x720+100+50
stop_game
[[ "$GAME_STATUS" == 0 ]] || fail "exit status $GAME_STATUS"
echo "ok"
