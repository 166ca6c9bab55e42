#!/usr/bin/env bash
# Medals end to end: level 01 won with the author's own shot (Swift's, set through the
# keys) earns Landed, Quick and Swift on the banner and in the level select, kept over a
# restart; the author's ghost (A) races a slower attempt from the launch and is not drawn
# before A is pressed.
source "$(dirname "$0")/lib.sh"
setup_workdir
cp "$SOURCE_DIR/levels/01-first-flight.lvl" "$SOURCE_DIR/levels/02-long-throw.lvl" "$WORK/levels/"
VELMORA_LEVEL=$(realpath "$VELMORA_LEVEL")
readonly REGION_MEDAL_LINE='500x40+390+430'
readonly REGION_SELECT_ROWS='800x60+240+105'
readonly REGION_SELECT_DETAIL='800x70+240+195'

# Between the two planets of level 01, clear of them and of the text: where both flights
# pass straight up.
readonly REGION_FLIGHTS='80x380+600+178'

# gold PICTURE: pixels of the author's ghost's flat gold in it.
gold() {
    convert "$1" -alpha off -fill white -fuzz 3% -opaque 'rgb(196,164,82)' \
        -fill black +opaque white -format '%[fx:round(mean*w*h)]' info:
}

# most_gold: the most gold pixels in the flights' strip over a second of shots.
most_gold() {
    local most=0 count shot_number
    for shot_number in 1 2 3 4 5 6 7 8 9 10; do
        shot "$WORK/flight-$shot_number.png" "$REGION_FLIGHTS"
        count=$(gold "$WORK/flight-$shot_number.png")
        ((count > most)) && most=$count
        sleep 0.1
    done
    echo "$most"
}

# Swift's shot as the level file gives it, set with the keys from the first aim (90.0 at
# 3.0): Up four times for 7.0, one degree clockwise and a tenth more with Shift.
swift=$(grep '^goal swift ' "$WORK/levels/01-first-flight.lvl")
[[ "$swift" == "goal swift within 102 aim 88.9 speed 7.0 ticks 102 score 200" ]] ||
    fail "level 01's Swift goal is now: $swift (set the keys below to its shot)"
start_game
key Up Up Up Up Right
xdotool keydown Shift_L
sleep 0.2
key Right
sleep 0.2
xdotool keyup Shift_L
wait_for_text "$REGION_LAUNCH" 'Launch speed: +7\.0 .*Launch angle: +88\.9'
key space
wait_for_text "$REGION_BANNER" 'You ?won' 30
wait_for_text "$REGION_MEDAL_LINE" 'Medals: ?Landed, ?Quick, ?Swift'
key l
wait_for_text "$REGION_SELECT_ROWS" '01-first-flight .*3/3 ?medals .*02-long-throw .*0/3 ?medals'
wait_for_text "$REGION_SELECT_DETAIL" 'Every medal earned: ?Landed, ?Quick, ?Swift'
key Down
wait_for_text "$REGION_SELECT_DETAIL" 'Still open: ?Landed: ?land on the target planet; ?Quick: ?land within 257 ticks'
stop_game
[[ "$GAME_STATUS" == 0 ]] || fail "exit status $GAME_STATUS"
progress=$(cat "$XDG_DATA_HOME/velmora/progress.txt")
[[ "$progress" == $'velmora progress 3\n1 200 1 01-first-flight\nmedals landed,quick,swift 01-first-flight\nend 1' ]] ||
    fail "progress file: $progress"
replay="$XDG_DATA_HOME/velmora/replays/medal-swift-01-first-flight.replay"
[[ -f "$replay" ]] || fail "no replay kept for the Swift medal"
verdict=$(cd "$WORK" && "$VELMORA_LEVEL" replay "$replay" --goals) || fail "replay: $verdict"
grep -qx 'Swift: land within 102 ticks: reached' <<<"$verdict" || fail "replay --goals: $verdict"

# Kept: a new game shows the medals in the level select. The default aim is slower than
# the author's: once A is pressed, its gold ghost is ahead of the ship in flight.
start_game
key l
wait_for_text "$REGION_SELECT_ROWS" '01-first-flight .*3/3 ?medals'
key l
key space
before=$(most_gold)
((before == 0)) || fail "the author's ghost is drawn before A ($before gold pixels)"
wait_for_text "$REGION_BANNER" 'You ?won' 30
wait_for_text "$REGION_MEDAL_LINE" 'Medal: ?Landed'
key r a
sleep 0.5
key space
ahead=$(most_gold)
echo "gold pixels of the author's ghost in flight: $ahead"
((ahead > 20)) || fail "no author's ghost beside the attempt ($ahead gold pixels)"
wait_for_text "$REGION_BANNER" 'You ?won' 30
stop_game
[[ "$GAME_STATUS" == 0 ]] || fail "exit status $GAME_STATUS"
echo ok
