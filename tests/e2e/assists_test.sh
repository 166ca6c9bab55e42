#!/usr/bin/env bash
# The assists, all at text size 2 (ui.scale = 2): every text reads whole; a ship beyond the
# screen is pointed at from the nearest edge, with its distance and the countdown; after
# three lost attempts the hint line offers a hint, and each press of I shades a narrower
# sector round the start planet.
source "$(dirname "$0")/lib.sh"
setup_workdir
export XDG_CONFIG_HOME="$WORK/config"
mkdir -p "$XDG_CONFIG_HOME/velmora"
printf 'ui.scale = 2\n' >"$XDG_CONFIG_HOME/velmora/settings.conf"
# The start planet near the top edge: the first aim, straight up, leaves the screen at
# once. The target right below it is won by aiming straight down.
write_level high '0
2
10 20 0.2 0.5 1.0 640 600 0 0
100 30 1.0 0.4 0.2 640 200 0 0
0
0'

start_game
# Every text whole at twice the size: the corners, and the first-aim lines wrapped at the
# bottom right of the launch panel.
wait_for_text '400x200+0+0' 'Level: high.*Score: 0.*Paused'
wait_for_text '560x130+0+590' 'Launch speed: *3\.0.*Launch angle: 90\.0'
wait_for_text '400x140+880+0' 'Attempt 1.*Boost 1.*Boxes 3'
readonly REGION_BOTTOM='750x290+530+430'
wait_for_text "$REGION_BOTTOM" 'The world is paused.*starts it.*Space: launch.*all keys'
shot "$WORK/size-2.png"
cp "$WORK/size-2.png" "${ASSISTS_SHOTS:-$WORK}/size-2.png" 2>/dev/null || true

# Three flights given up with a restart, the first watched beyond the top edge: its label
# stands off the start planet, under it, at twice the size.
key space
wait_for_text '640x240+320+0' 'away' 20
# The picture that was read, while the ship was still out there.
convert "$WORK/poll.ppm" "${ASSISTS_SHOTS:-$WORK}/locator.png" 2>/dev/null || true
key r
key space
sleep 0.3
key r
key space
sleep 0.3
key r
wait_for_text "$REGION_BOTTOM" 'Stuck\? I: a hint' 10

# The sector shades the band round the start planet, below it, where the target is.
key i
wait_for_text "$REGION_BOTTOM" 'Hint 1 of 3' 30
# 50 degrees from the aim: in the shaded half, not in the 30 degrees that follow.
expect_change '30x20+665+142' 0.01 key i
wait_for_text "$REGION_BOTTOM" 'Hint 2 of 3'
key i
wait_for_text "$REGION_BOTTOM" 'Hint 3 of 3: aim in the shaded 5 degrees'
shot "$WORK/hint.png"
cp "$WORK/hint.png" "${ASSISTS_SHOTS:-$WORK}/hint.png" 2>/dev/null || true

stop_game
[[ "$GAME_STATUS" == 0 ]] || fail "exit status $GAME_STATUS"
echo "ok"
