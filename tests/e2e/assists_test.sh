#!/usr/bin/env bash
# The assists: a ship beyond the screen is pointed at from the nearest edge, with its
# distance and the countdown; after three lost attempts the hint line offers a hint, and
# each press of I shades a narrower sector round the start planet.
source "$(dirname "$0")/lib.sh"
setup_workdir
# The start planet near the top edge: the first aim, straight up, leaves the screen at
# once. The target right below it is won by aiming straight down.
write_level high '0
2
10 20 0.2 0.5 1.0 640 600 0 0
100 30 1.0 0.4 0.2 640 200 0 0
0
0'

start_game
wait_for_text "$REGION_STATUS" 'Paused'

# Three flights given up with a restart, the first watched beyond the top edge.
key space
wait_for_text '500x110+390+0' 'away' 10
shot "$WORK/locator.png"
cp "$WORK/locator.png" "${ASSISTS_SHOTS:-$WORK}/locator.png" 2>/dev/null || true
key r
key space
sleep 0.3
key r
key space
sleep 0.3
key r
readonly REGION_HINT_LINE='1000x40+280+676'
wait_for_text "$REGION_HINT_LINE" 'Stuck\? I: a hint' 10

# The sector shades the band round the start planet, below it, where the target is.
key i
wait_for_text "$REGION_HINT_LINE" 'Hint 1 of 3' 30
expect_change '30x20+665+142' 0.01 key i # 50 degrees from the aim: in the half, not in the 30
wait_for_text "$REGION_HINT_LINE" 'Hint 2 of 3'
key i
wait_for_text "$REGION_HINT_LINE" 'Hint 3 of 3: aim in the shaded 5 degrees'
shot "$WORK/hint.png"
cp "$WORK/hint.png" "${ASSISTS_SHOTS:-$WORK}/hint.png" 2>/dev/null || true

stop_game
[[ "$GAME_STATUS" == 0 ]] || fail "exit status $GAME_STATUS"
echo "ok"
