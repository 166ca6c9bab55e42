#!/usr/bin/env bash
# A level author at work with real keys and mouse: level 05's sky built from a new file by
# typed values alone, saved and compared with the shipped level number by number (colours
# aside: the new bodies take the palette's); zoomed out to reach the planet left of the
# screen; a box round two planets duplicated and undone; H opens the list of every key;
# W flies the solver's widest shot and wins; and a shipped level given to --edit is
# edited as a copy.
source "$(dirname "$0")/lib.sh"
setup_workdir
LEVEL_TOOL=$(realpath "$VELMORA_LEVEL")
mkdir "$WORK/mine"
readonly SHIPPED="$SOURCE_DIR/levels/05-slingshot.lvl"
readonly NEW="$WORK/mine/new05.lvl"

OUTPUT_SEEN=0
wait_for_output() {
    local deadline=$((SECONDS + 20)) found
    while ((SECONDS <= deadline)); do
        found=$(tail -n +$((OUTPUT_SEEN + 1)) "$WORK/stdout" | grep -Enm1 -- "$1" | cut -d: -f1 || true)
        if [[ -n "$found" ]]; then
            OUTPUT_SEEN=$((OUTPUT_SEEN + found))
            return 0
        fi
        sleep 0.1
    done
    fail "expected /$1/ on standard output"
}

# click X Y: the left button at a point of the window (pixels, y downwards).
click() {
    xdotool mousemove --sync $((WIN_X + $1)) $((WIN_Y + $2))
    sleep 0.2
    xdotool click 1
    sleep 0.2
}

# values V...: Enter opens the selected body's values, each typed over its field with Tab
# between, Enter applies them as one step, Escape leaves.
values() {
    key Return
    local first=1 v
    for v in "$@"; do
        ((first)) || key Tab
        first=0
        xdotool type --delay 40 -- "$v"
    done
    key Return Escape
}

# planets FILE: the planets' records without their colours, one a line.
planets() {
    awk 'NR == 2 { n = $1 } NR > 2 && NR <= 2 + n { print $1, $2, $6, $7, $8, $9 }' "$1"
}

start_game --edit mine/new05.lvl
wait_for_text '700x110+0+0' 'Editing ?new'
# The new level's start planet at (200, 360) and target at (1080, 360).
click 200 360
values 300 170 30 40
click 1080 360
values 300 560 22 10
# Each new planet is added at the cursor, on empty space, then typed where it goes.
xdotool mousemove --sync $((WIN_X + 640)) $((WIN_Y + 640))
key 1
values 1000 365 60 1000
for x in -210 -100 10 120 230 340 450; do
    key 1
    values "$x" 370 40 30
done
key ctrl+s
wait_for_output '^Saved mine/new05\.lvl$'
[[ "$(planets "$NEW")" == "$(planets "$SHIPPED")" ]] ||
    fail "the planets built differ from level 05's: $(planets "$NEW")"
"$LEVEL_TOOL" check "$NEW" | grep -qx '.*new05.lvl: valid' || fail "check: $("$LEVEL_TOOL" check "$NEW")"

# The target typed onto the start planet: the save is refused in one line naming both, the
# file stays as it was; undone, the level is as built again. The level tool still calls
# such a file valid, with a remark.
click 300 160
values 300 200
key ctrl+s
wait_for_output '^Error: not saved: planet 1 \(target\) overlaps planet 0 \(start\)$'
[[ "$(planets "$NEW")" == "$(planets "$SHIPPED")" ]] || fail "a refused save wrote the file"
key ctrl+z
sed '4s/.*/10 22 0.9 0.6 0.5 300 200 0 0/' "$NEW" >"$WORK/over.lvl"
status=0
"$LEVEL_TOOL" check "$WORK/over.lvl" >"$WORK/check.out" || status=$?
[[ "$status" == 0 && "$(sed -n 2p "$WORK/check.out")" == *"over.lvl: remark: planet 1 (target) overlaps planet 0 (start)" ]] ||
    fail "check on overlapping bodies ($status): $(cat "$WORK/check.out")"

# Zoomed out twice (0.64 about the middle), the planet at x = -210 is on the screen at
# (96, 354): selected there and deleted, the saved file has nine planets; undone, ten.
key minus minus
click 96 354
key Delete ctrl+s
wait_for_output '^Saved mine/new05\.lvl$'
[[ "$(sed -n 2p "$NEW")" == 9 ]] || fail "deleting the far planet left $(sed -n 2p "$NEW") planets"
grep -q '^30 40 .* -210 370 0 0$' "$NEW" && fail "the planet at -210 is still there"
key ctrl+z ctrl+s
wait_for_output '^Saved mine/new05\.lvl$'
[[ "$(planets "$NEW")" == "$(planets "$SHIPPED")" ]] || fail "undo did not bring it back"
key equal equal

# A box round the planets at x = 340 and 450, duplicated: two more planets, 90 right and
# 90 below, clear of the others; undone, the level as built.
xdotool mousemove --sync $((WIN_X + 290)) $((WIN_Y + 300))
xdotool mousedown 1
for step in 1 2 3 4; do
    xdotool mousemove --sync $((WIN_X + 290 + 55 * step)) $((WIN_Y + 300 + 30 * step))
    sleep 0.1
done
xdotool mouseup 1
sleep 0.2
key ctrl+d ctrl+s
wait_for_output '^Saved mine/new05\.lvl$'
[[ "$(sed -n 2p "$NEW")" == 12 ]] || fail "duplicate: $(sed -n 2p "$NEW") planets"
grep -q ' 430 280 0 0$' "$NEW" && grep -q ' 540 280 0 0$' "$NEW" ||
    fail "the copies are not beside their planets: $(cat "$NEW")"
key ctrl+z ctrl+s
wait_for_output '^Saved mine/new05\.lvl$'
[[ "$(planets "$NEW")" == "$(planets "$SHIPPED")" ]] || fail "undoing the duplicate"
click 700 80

# H lists every key of the editor, Escape closes the list.
key h
wait_for_text "${WIN_W}x${WIN_H}+0+0" 'The editor.s keys.*widest shot'
key Escape

# Once the solver has played every aim, W flies its widest shot, shown on the HUD, and
# wins; the next test flight starts at that aim and speed.
wait_for_text '700x200+0+0' 'every aim' 60
key w
wait_for_text "$REGION_LAUNCH" 'Launch speed: \+?5\.5'
wait_for_text "$REGION_BANNER" 'You ?won' 40
key Tab
key Tab
wait_for_text "$REGION_LAUNCH" 'Launch speed: \+?5\.5'
key Tab
stop_game
[[ "$GAME_STATUS" == 0 ]] || fail "exit status $GAME_STATUS"

# A shipped level given to --edit: a copy among the player's levels, said on the terminal.
cp "$SHIPPED" "$WORK/levels/"
OUTPUT_SEEN=0
start_game --edit levels/05-slingshot.lvl
wait_for_output "^Editing a copy of levels/05-slingshot\\.lvl: it saves as $XDG_DATA_HOME/velmora/levels/05-slingshot\\.lvl"
key ctrl+s
wait_for_output "^Saved $XDG_DATA_HOME/velmora/levels/05-slingshot\\.lvl\$"
cmp -s "$SHIPPED" "$WORK/levels/05-slingshot.lvl" || fail "the shipped file changed"
stop_game
