#!/usr/bin/env bash
# A level names its idea when it starts, in the upper middle of the screen, until the first
# key; the level select names the highlighted level's idea, and its endless row offers the
# difficulty (the aim keys change it) and the seed the run will start from.
source "$(dirname "$0")/lib.sh"
setup_workdir
readonly REGION_IDEA='1100x60+90+268'
readonly REGION_ENDLESS_ROW='1100x440+90+140'
readonly REGION_ENDLESS='520x40+760+96'
cp "$SOURCE_DIR/levels/05-slingshot.lvl" "$SOURCE_DIR/levels/06-moon-gate.lvl" "$WORK/levels/"

start_game
wait_for_text "$REGION_LEVEL_LINE" 'Level: 05-slingshot'
wait_for_text "$REGION_IDEA" '05 Slingshot: swing round the heavy planet'
key Left
wait_for_text "$REGION_LAUNCH" 'Launch angle: 91\.0'
shot "$WORK/idea.ppm" "$REGION_IDEA"
text=$(read_text "$WORK/idea.ppm")
if grep -q 'Slingshot' <<<"$text"; then fail "the idea line stays after a key: '$text'"; fi

# The level select: the level's idea under the list, then the endless row.
key l
wait_for_text '1100x440+90+140' 'Slingshot: swing round the heavy planet'
key Up
wait_for_text "$REGION_ENDLESS_ROW" 'Endless +difficulty 1, seed [0-9]+'
key Right Right
wait_for_text "$REGION_ENDLESS_ROW" 'difficulty 3, seed [0-9]+'
shot "$WORK/row.ppm" "$REGION_ENDLESS_ROW"
seed=$(read_text "$WORK/row.ppm" | sed -n 's/.*seed \([0-9][0-9]*\).*/\1/p')
key Return
wait_for_text "480x36+0+4" "Level: endless-[0-9]+-3" 60
wait_for_text "$REGION_ENDLESS" 'Difficulty ?3'
stop_game
[[ "$GAME_STATUS" == 0 ]] || fail "exit status $GAME_STATUS"
run=$(grep '^Endless run:' "$WORK/stdout")
[[ "$run" == "Endless run: seed $seed, difficulty 3" ]] ||
    fail "the run '$run' is not the row's seed $seed at difficulty 3"
echo "ok"
