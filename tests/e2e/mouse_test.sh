#!/usr/bin/env bash
# Aiming with the mouse through real pointer input: a drag from the ship sets the HUD's exact
# numbers, which fly as the level tool's simulate flies them; the right button and Escape
# cancel a drag; the wheel steps the speed; a click on a planet still shows its disc; a
# letterboxed window drags as exactly; a double click in the level select plays level 05, which
# is won with a drag and a click on the ship; the editor's test flight drags as the game.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/mouse_drag.sh"
setup_workdir
cp "$SOURCE_DIR/levels/01-first-flight.lvl" "$SOURCE_DIR/levels/05-slingshot.lvl" "$WORK/levels/"
VELMORA_LEVEL=$(realpath "$VELMORA_LEVEL")
AIM_TOOL="$(dirname "$0")/mouse_aim.py"
replays="$XDG_DATA_HOME/velmora/replays"
AIM=900

# drag_to LEVEL AIM SPEED whole|tenths: presses on the ship and drags to where the game gives
# that shot (Shift held for tenths), then the wheel's notches the speed still needs.
drag_to() {
    local plan
    plan=$(python3 "$AIM_TOOL" "$WORK/levels/$1.lvl" "$WIN_W" "$WIN_H" "$AIM" "$2" "$3" "$4") ||
        fail "no pixel gives aim $2 speed $3"
    [[ "$4" == tenths ]] && xdotool keydown shift
    drag_along "$plan"
    [[ "$4" == tenths ]] && xdotool keyup shift
    AIM=$2
}

tenths() {
    printf '%d.%d' $(($1 / 10)) $(($1 % 10))
}

expect_shot() {
    wait_for_text "$REGION_LAUNCH" "Launch speed: +${2//./\\.}"
    wait_for_text "$REGION_LAUNCH" "Launch angle: +${1//./\\.}"
}

start_game
wait_for_text "$REGION_LAUNCH" 'Launch speed: +3\.0'

# A drag in whole steps, then one in tenths with Shift.
drag_to 01-first-flight 880 40 whole
expect_shot 88.0 4.0
drag_to 01-first-flight 913 52 tenths
expect_shot 91.3 5.2

# Cancelled with the right button while dragging: the shot from before the drag is back.
plan=$(python3 "$AIM_TOOL" "$WORK/levels/01-first-flight.lvl" "$WIN_W" "$WIN_H" "$AIM" 600 60 whole)
read -r px py tx ty _ <<<"$plan"
xdotool mousemove --window "$WINDOW" "$px" "$py" mousedown 1
xdotool mousemove --window "$WINDOW" "$tx" "$ty"
expect_shot 60.0 6.0
xdotool click 3
xdotool mouseup 1
expect_shot 91.3 5.2
# And with Escape, which then does not quit.
xdotool mousemove --window "$WINDOW" "$px" "$py" mousedown 1
xdotool mousemove --window "$WINDOW" "$tx" "$ty"
expect_shot 60.0 6.0
key Escape
xdotool mouseup 1
expect_shot 91.3 5.2
sleep 0.3
kill -0 "$GAME_PID" 2>/dev/null || fail "Escape during a drag ended the game"

# The wheel: a whole step, a tenth with Shift.
xdotool mousemove --window "$WINDOW" 900 400
xdotool click 5
expect_shot 91.3 4.2
xdotool keydown shift click 4 keyup shift
expect_shot 91.3 4.3

# A click on the target planet still shows its influence disc, a second one hides it.
readonly REGION_TARGET='260x260+510+0'
shot "$WORK/plain.ppm" "$REGION_TARGET"
expect_change "$REGION_TARGET" 0.01 xdotool mousemove --window "$WINDOW" 640 130 click 1
expect_change "$REGION_TARGET" 0.01 xdotool click 1
shot "$WORK/hidden.ppm" "$REGION_TARGET"
left=$(difference "$WORK/plain.ppm" "$WORK/hidden.ppm")
greater 0.01 "$left" || fail "the second click left the disc: $left"
expect_shot 91.3 4.3

# A click on the ship launches the shot the HUD shows; it flies as simulate flies it.
drag_to 01-first-flight 890 70 whole
expect_shot 89.0 7.0
plan=$(python3 "$AIM_TOOL" "$WORK/levels/01-first-flight.lvl" "$WIN_W" "$WIN_H" "$AIM" 890 70 whole)
read -r px py _ <<<"$plan"
xdotool mousemove --window "$WINDOW" "$px" "$py" click 1
wait_for_text "$REGION_BANNER" 'You ?(won|lost)' 30
stop_game
grep -qx 'aim 89.0' "$replays/last.replay" || fail "replay: $(cat "$replays/last.replay")"
grep -qx 'speed 7.0' "$replays/last.replay" || fail "replay: $(cat "$replays/last.replay")"
# Read whole, then its first line: head leaving early would end the tool by SIGPIPE, and
# with pipefail the script with it, silently.
flown=$(cd "$WORK" && "$VELMORA_LEVEL" replay "$replays/last.replay")
flown=${flown%%$'\n'*}
simulated=$("$VELMORA_LEVEL" simulate "$WORK/levels/01-first-flight.lvl" --angle 89.0 --speed 7.0)
[[ "$flown" == "$simulated" ]] || fail "flown '$flown', simulate '$simulated'"
echo "flown as simulated: $flown"

# A letterboxed window, taller than the playfield: the drag is as exact.
AIM=890
start_game
xdotool windowsize --sync "$WINDOW" 1000 1000
wait_for_geometry "1000x1000+${WIN_X}+${WIN_Y}"
sleep 0.3
drag_to 01-first-flight 874 33 tenths
plan=$(python3 "$AIM_TOOL" "$WORK/levels/01-first-flight.lvl" "$WIN_W" "$WIN_H" "$AIM" 874 33 tenths)
read -r px py _ <<<"$plan"
sleep 0.2
xdotool mousemove --window "$WINDOW" "$px" "$py" click 1
sleep 2
stop_game
grep -qx 'aim 87.4' "$replays/last.replay" || fail "letterboxed: $(cat "$replays/last.replay")"
grep -qx 'speed 3.3' "$replays/last.replay" || fail "letterboxed: $(cat "$replays/last.replay")"

# Level 05, chosen in the level select with a double click (a single click only moves the
# cursor), won with the mouse: the level tool's winning shot, dragged in tenths.
read -r _ angle _ speed _ < <("$VELMORA_LEVEL" solve "$WORK/levels/05-slingshot.lvl")
aim=$(awk -v a="$angle" 'BEGIN { printf "%d", a * 10 + 0.5 }')
fast=$(awk -v s="$speed" 'BEGIN { printf "%d", s * 10 + 0.5 }')
AIM=900
start_game
key l
wait_for_text '300x40+490+70' 'Levels'
xdotool mousemove --window "$WINDOW" 340 150 click 1
sleep 0.8
wait_for_text "$REGION_LEVEL_LINE" 'Level: ?01-first-flight'
xdotool click --repeat 2 --delay 80 1
wait_for_text "$REGION_LEVEL_LINE" 'Level: ?05-slingshot'
drag_to 05-slingshot "$aim" "$fast" tenths
expect_shot "$(tenths "$aim")" "$(tenths "$fast")"
plan=$(python3 "$AIM_TOOL" "$WORK/levels/05-slingshot.lvl" "$WIN_W" "$WIN_H" "$AIM" "$aim" "$fast" tenths)
read -r px py _ <<<"$plan"
xdotool mousemove --window "$WINDOW" "$px" "$py" click 1
wait_for_text "$REGION_BANNER" 'You ?won' 40
stop_game
[[ "$GAME_STATUS" == 0 ]] || fail "exit status $GAME_STATUS"

# The editor's test flight aims as the game does.
AIM=900
start_game --edit levels/01-first-flight.lvl
sleep 0.5
key Tab
wait_for_text "$REGION_LAUNCH" 'Launch speed: +3\.0'
drag_to 01-first-flight 880 40 whole
expect_shot 88.0 4.0
echo "ok"
