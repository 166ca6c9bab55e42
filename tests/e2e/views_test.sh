#!/usr/bin/env bash
# G hides the HUD; T, O, C and W change the picture.
source "$(dirname "$0")/lib.sh"
setup_workdir
write_level alpha "$WINNING_LEVEL"

start_game
wait_for_text "$REGION_STATUS" 'Paused'

# The stars twinkle; without a key the picture must still hold nearly still.
shot "$WORK/still-1.ppm"
sleep 0.5
shot "$WORK/still-2.ppm"
noise=$(difference "$WORK/still-1.ppm" "$WORK/still-2.ppm")
echo "noise: $noise"
greater 0.002 "$noise" || fail "the picture changes by $noise without a key"

# Each toggled on and off again; thresholds well above the noise of the region.
expect_change "$REGION_LEVEL_PANEL" 0.01 key g
expect_change "$REGION_LEVEL_PANEL" 0.01 key g
expect_change '60x240+610+230' 0.003 key t # dashes from the ship up to the target
expect_change '60x240+610+230' 0.003 key t
expect_change '80x80+600+208' 0.01 key c # the centre-of-mass marker near the target
expect_change '80x80+600+208' 0.01 key c
expect_change '120x120+580+440' 0.005 key w # the ship and the start planet as lines
expect_change '120x120+580+440' 0.005 key w
expect_change '1280x720+0+0' 0.02 key o # the field view over the whole screen
expect_change '1280x720+0+0' 0.02 key o

stop_game
[[ "$GAME_STATUS" == 0 ]] || fail "exit status $GAME_STATUS"
echo "ok"
