#!/usr/bin/env bash
# G hides the HUD; T, O, C and W change the picture.
source "$(dirname "$0")/lib.sh"
setup_workdir
write_level alpha "$WINNING_LEVEL"

start_game
wait_for_text "$REGION_STATUS" 'Paused'

# changes KEY REGION THRESHOLD: the region's picture before and after the key differ by
# more than THRESHOLD, while two pictures without a key differ by much less.
changes() {
    local name=$1 region=$2 threshold=$3
    shot "$WORK/$name-before.ppm" "$region"
    key "$name"
    local deadline=$((SECONDS + 10)) change=0
    while ((SECONDS <= deadline)); do
        shot "$WORK/$name-after.ppm" "$region"
        change=$(difference "$WORK/$name-before.ppm" "$WORK/$name-after.ppm")
        if greater "$change" "$threshold"; then
            echo "$name: $change"
            return 0
        fi
        sleep 0.1
    done
    fail "$name changed $region by only $change"
}

# The stars twinkle: measure how much a region changes on its own first.
shot "$WORK/still-1.ppm"
sleep 0.5
shot "$WORK/still-2.ppm"
noise=$(difference "$WORK/still-1.ppm" "$WORK/still-2.ppm")
echo "noise: $noise"
greater 0.002 "$noise" || fail "the picture changes by $noise without a key"

# Each toggled on and off again; thresholds well above the noise of the region.
changes g "$REGION_LEVEL_PANEL" 0.01
changes g "$REGION_LEVEL_PANEL" 0.01
changes t '60x240+610+230' 0.003 # dashes from the ship up to the target
changes t '60x240+610+230' 0.003
changes c '80x80+600+208' 0.01 # the centre-of-mass marker near the target
changes c '80x80+600+208' 0.01
changes w '120x120+580+440' 0.005 # the ship and the start planet as lines
changes w '120x120+580+440' 0.005
changes o '1280x720+0+0' 0.02 # the field view over the whole screen
changes o '1280x720+0+0' 0.02

stop_game
[[ "$GAME_STATUS" == 0 ]] || fail "exit status $GAME_STATUS"
echo "ok"
