#!/usr/bin/env bash
# The editor's shortcuts by their printed letters: on a French and a German keyboard, Ctrl
# and the key marked Z undo and Ctrl and the key marked Y redo, wherever those keys sit;
# the keys at the US places of Z and Y do neither. Each layout's result is read back from
# the saved file, through the level tool's own numbers.
source "$(dirname "$0")/lib.sh"
setup_workdir
mkdir "$WORK/mine"
readonly ORIGINAL="$SOURCE_DIR/levels/01-first-flight.lvl"
readonly REGION_EDITOR_PANEL='700x110+0+0'
readonly MOVED='25 40 0.93 0.66 0.34 800 560 0 0'
readonly IN_PLACE='25 40 0.93 0.66 0.34 640 590 0 0'
trap 'setxkbmap -display "$DISPLAY" us; cleanup' EXIT

SAVES=0
# save_and_expect LINE: Ctrl+S (S is the same key on every layout here), then the target's
# line of the saved file.
save_and_expect() {
    key ctrl+s
    local deadline=$((SECONDS + 15))
    while (($(grep -c '^Saved ' "$WORK/stdout" || true) <= SAVES)); do
        ((SECONDS <= deadline)) || fail "no save"
        sleep 0.1
    done
    SAVES=$((SAVES + 1))
    local target
    target=$(sed -n 4p "$WORK/mine/edit.lvl")
    [[ "$target" == "$1" ]] || fail "$2: target line $target"
}

# edit_on LAYOUT UNDO REDO NEITHER: the layout set before the game starts; UNDO and REDO
# are the keysyms of the keys marked Z and Y there, NEITHER a key at a US place of them
# that prints another letter.
edit_on() {
    setxkbmap -display "$DISPLAY" "$1"
    SAVES=0
    cp "$ORIGINAL" "$WORK/mine/edit.lvl"
    start_game --edit mine/edit.lvl
    wait_for_text "$REGION_EDITOR_PANEL" 'Editing ?edit'
    xdotool mousemove --sync $((WIN_X + 640)) $((WIN_Y + 130))
    sleep 0.2
    xdotool mousedown 1
    sleep 0.2
    for step in 1 2 3 4; do
        xdotool mousemove --sync $((WIN_X + 640 + 40 * step)) $((WIN_Y + 130 + 30 * step / 4))
        sleep 0.1
    done
    xdotool mouseup 1
    sleep 0.2
    key "ctrl+$4"
    save_and_expect "$MOVED" "$1: Ctrl+$4 (the US place of Z or Y) changed the level"
    key "ctrl+$2"
    save_and_expect "$IN_PLACE" "$1: Ctrl+$2 did not undo"
    key "ctrl+$3"
    save_and_expect "$MOVED" "$1: Ctrl+$3 did not redo"
    key Escape
    wait_for_exit 150 "the editor did not end after Escape"
    [[ "$GAME_STATUS" == 0 ]] || fail "$1: exit status $GAME_STATUS"
}

# French: Z sits at the US W, and the US Z prints W.
edit_on fr z y w
# German: Z and Y change places.
edit_on de z y y
