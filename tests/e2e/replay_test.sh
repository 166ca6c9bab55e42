#!/usr/bin/env bash
# Replays end to end: a win on level 01 is kept as a replay that the level tool proves;
# the next attempt flies beside its ghost; `velmora --replay` plays it to the same banner.
source "$(dirname "$0")/lib.sh"
setup_workdir
cp "$SOURCE_DIR/levels/01-first-flight.lvl" "$WORK/levels/"
VELMORA_LEVEL=$(realpath "$VELMORA_LEVEL")
replays="$XDG_DATA_HOME/velmora/replays"
best="$replays/best-01-first-flight.replay"
readonly REGION_REPLAY_LABEL='300x50+490+5'
# Between the two planets of level 01, where both flights pass.
readonly REGION_FLIGHTS='200x380+540+180'

# violet PICTURE: pixels of the ghost's flat violet in it.
violet() {
    convert "$1" -alpha off -fill white -fuzz 4% -opaque 'rgb(118,96,168)' \
        -fill black +opaque white -format '%[fx:round(mean*w*h)]' info:
}

# W in the level select before any win: the select stays open and says why, and the
# level, its attempt and its aim are as they were.
readonly REGION_SELECT_SUMMARY='640x180+320+150'
start_game
key Right
key l
wait_for_text '300x40+490+70' 'Levels'
key w
wait_for_text "$REGION_SELECT_SUMMARY" 'No kept win on 01-first-flight to watch'
shot "$WORK/no-win.png"
[[ -z "${NO_WIN_SHOT:-}" ]] || cp "$WORK/no-win.png" "$NO_WIN_SHOT"
grep -qx 'No kept win on 01-first-flight to watch' "$WORK/stdout" || fail "no line on the terminal"
key l
wait_for_text "$REGION_LAUNCH" 'angle: ?89\.0'
wait_for_text "$REGION_LEVEL_LINE" 'Level: ?01-first-flight'
(($(grep -c '^Loading level: ' "$WORK/stdout") == 1)) || fail "W loaded a level: $(cat "$WORK/stdout")"
key Left
key space
wait_for_text "$REGION_BANNER" 'You ?won' 30
stop_game
[[ "$GAME_STATUS" == 0 ]] || fail "exit status $GAME_STATUS"
[[ -f "$best" ]] || fail "no best win kept in $replays: $(ls -la "$replays" 2>&1)"
[[ -f "$replays/last.replay" ]] || fail "no last attempt kept"
cmp -s "$best" "$replays/last.replay" || fail "the only attempt is not both the best and the last"
grep -qx 'result won' "$best" || fail "the kept replay is not a win: $(cat "$best")"
ticks=$(sed -n 's/^ticks //p' "$best")

verdict=$(cd "$WORK" && "$VELMORA_LEVEL" replay "$best") || fail "velmora-level replay: $verdict"
[[ "$verdict" == "result: won ticks: $ticks score: 200"$'\n'"matches" ]] ||
    fail "velmora-level replay printed: $verdict"

# The next attempt, aimed 4 degrees to the right: the ghost flies the kept win beside it.
start_game
key Right Right Right Right
key space
sleep 1.2
shot "$WORK/ghost.png"
[[ -z "${GHOST_SHOT:-}" ]] || cp "$WORK/ghost.png" "$GHOST_SHOT"
# The ghost's dart is drawn in one flat violet; the player's ship is grey.
shot "$WORK/flights.png" "$REGION_FLIGHTS"
seen=$(violet "$WORK/flights.png")
((seen >= 20)) || fail "no ghost in the picture: $seen violet pixels"
# B hides it.
key b
sleep 0.3
shot "$WORK/hidden.png" "$REGION_FLIGHTS"
hidden=$(violet "$WORK/hidden.png")
((hidden < 5)) || fail "B left the ghost on screen: $hidden violet pixels"
stop_game

# Watching the kept win: it ends on the same banner and says that it matches.
start_game --replay "$best"
wait_for_text "$REGION_REPLAY_LABEL" 'Replay' 15
wait_for_text "$REGION_BANNER" 'You ?won' 30
wait_for_text "$REGION_REPLAY_LABEL" 'matches' 10
# Its own lines: the replay in place of the attempt, and the keys that work under the banner.
wait_for_text '260x40+1020+4' '^Replay'
wait_for_text '600x40+340+390' 'Replay over +Escape: quit'
stop_game
[[ "$GAME_STATUS" == 0 ]] || fail "exit status $GAME_STATUS after --replay"
grep -qx "Replay of 01-first-flight: result: won ticks: $ticks score: 200, matches" "$WORK/stdout" ||
    fail "the replay's line"
echo "ok"
