#!/usr/bin/env bash
# The game teaches itself and keeps progress: the first-aim hint, the keys overlay, the
# line under the banner, the attempt counter, the trail of a lost flight (kept over R,
# switched by V), the level select with a win recorded, still there after a new start.
source "$(dirname "$0")/lib.sh"
setup_workdir
write_level alpha "$WINNING_LEVEL"
# Straight up runs into planet 2, far above the start: a lost attempt with a long path.
write_level beta '0
3
10 30 0.2 0.5 1.0 640 200 0 0
10 30 1.0 0.4 0.2 200 600 0 0
10 30 0.5 0.5 0.5 640 480 0 0
0
0'

readonly REGION_HINT='760x40+280+680'
readonly REGION_COUNTERS='280x70+1000+0'
readonly REGION_ATTEMPT='280x36+1000+4'
readonly REGION_BANNER_HINT='500x40+390+395'
readonly REGION_OVERLAY='800x620+240+40'
# A strip of the path from the start planet to planet 2, clear of the resting ship.
readonly REGION_PATH='10x120+635+300'

start_game
wait_for_text "$REGION_HINT" 'Space: ?launch .*arrows: ?aim .*Up/Down: ?speed .*T: ?preview .*O: ?field .*H ?or F1: ?all keys'
wait_for_text "$REGION_COUNTERS" 'Attempt ?1 .*Boost ?1 *Boxes ?3'

key h
wait_for_text "$REGION_OVERLAY" 'Left / Right .*level select .*trail of the last flight .*sound on / off .*Escape quit'
key F1
wait_for_text "$REGION_LAUNCH" 'Launch speed: +3\.0'

key space
wait_for_text "$REGION_BANNER" 'You ?won' 30
wait_for_text "$REGION_BANNER_HINT" 'try again +N: ?next level'

key n
wait_for_text "$REGION_LEVEL_LINE" 'Level: ?beta'
# The hint is back on a new level's first aim.
wait_for_text "$REGION_HINT" 'Space: ?launch'
shot "$WORK/no-trail.ppm" "$REGION_PATH"
key space
wait_for_text "$REGION_BANNER" 'You ?lost' 30
key r
wait_for_text "$REGION_ATTEMPT" 'Attempt ?2'
shot "$WORK/trail.ppm" "$REGION_PATH"
change=$(difference "$WORK/no-trail.ppm" "$WORK/trail.ppm")
echo "trail: $change"
greater "$change" 0.02 || fail "no trail of the lost flight after the restart ($change)"
key v
sleep 0.5
shot "$WORK/trail-off.ppm" "$REGION_PATH"
change=$(difference "$WORK/no-trail.ppm" "$WORK/trail-off.ppm")
echo "trail off: $change"
greater 0.01 "$change" || fail "V leaves the trail shown ($change)"

key l
wait_for_text "$REGION_OVERLAY" 'alpha *won *best *200 *in *1 *attempt'
key l
stop_game
[[ "$GAME_STATUS" == 0 ]] || fail "exit status $GAME_STATUS"
expected=$'velmora progress 3\n1 200 1 alpha\nmedals landed alpha\n0 0 0 beta\nend 2'
[[ "$(cat "$XDG_DATA_HOME/velmora/progress.txt")" == "$expected" ]] || fail "progress file"

# A new start shows the record; choosing beta in the list loads it.
start_game
key l
wait_for_text "$REGION_OVERLAY" 'alpha *won *best *200 *in *1 *attempt'
wait_for_text "$REGION_OVERLAY" 'beta *tried, *not *won *yet'
key Down Return
wait_for_text "$REGION_LEVEL_LINE" 'Level: ?beta'
stop_game
[[ "$(tail -n 1 "$WORK/stdout")" == "Loading level: beta" ]] || fail "standard output"
echo "ok"
