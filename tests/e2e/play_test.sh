#!/usr/bin/env bash
# A won attempt, a restart that keeps the aim, and the next level.
source "$(dirname "$0")/lib.sh"
setup_workdir
write_level alpha "$WINNING_LEVEL"
write_level beta "$WINNING_LEVEL"

start_game
wait_for_text "$REGION_LAUNCH" 'Launch speed: +3\.0'
# One step up: the aim the restart must keep.
key Up
wait_for_text "$REGION_LAUNCH" 'Launch speed: +4\.0'

key space
wait_for_text "$REGION_BANNER" 'You ?won' 20
wait_for_text "$REGION_SCORE" 'Score: 200'

key r
wait_for_text "$REGION_SCORE" 'Score: 0\b'
wait_for_text "$REGION_STATUS" 'Paused'
wait_for_text "$REGION_LAUNCH" 'Launch speed: +4\.0'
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
