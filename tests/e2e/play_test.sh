#!/usr/bin/env bash
# A won attempt, a restart that keeps the aim, and the next level.
source "$(dirname "$0")/lib.sh"
setup_workdir
write_level alpha "$WINNING_LEVEL"
write_level beta "$WINNING_LEVEL"

start_game
wait_for_text "$REGION_LAUNCH" 'Launch speed: +3\.0'
# The aim the restart must keep: one speed step up, and three fine steps clockwise
# (a tap with Shift held turns exactly one), which still leaves the target straight ahead.
key Up
wait_for_text "$REGION_LAUNCH" 'Launch speed: +4\.0'
key shift+Right shift+Right shift+Right
wait_for_text "$REGION_LAUNCH" 'Launch angle: 89\.7'
shot "$WORK/aim.ppm" "$REGION_LAUNCH"
aim=$(read_text "$WORK/aim.ppm" | grep -Eo 'Launch angle: [0-9.]+')
echo "aim: $aim"

key space
wait_for_text "$REGION_BANNER" 'You ?won' 20
wait_for_text "$REGION_SCORE" 'Score: 200'

key r
wait_for_text "$REGION_SCORE" 'Score: 0\b'
wait_for_text "$REGION_STATUS" 'Paused'
wait_for_text "$REGION_LAUNCH" 'Launch speed: +4\.0'
wait_for_text "$REGION_LAUNCH" "${aim//./\\.}"
shot "$WORK/restarted.ppm" "$REGION_BANNER"
banner=$(read_text "$WORK/restarted.ppm")
[[ "$banner" != *won* ]] || fail "the banner stays after the restart"

key n
wait_for_text "$REGION_LEVEL_LINE" 'Level: beta'

stop_game
[[ "$GAME_STATUS" == 0 ]] || fail "exit status $GAME_STATUS"
expected=$'Loaded levels: 2\nalpha\nbeta\nLoading level: alpha\nLoading level: alpha\nLoading level: beta'
[[ "$(cat "$WORK/stdout")" == "$expected" ]] || fail "standard output"
echo "ok"
