#!/usr/bin/env bash
# The editor with real input: a copy of a shipped level opened with --edit, its target
# dragged and saved (the level tool accepts the file, only the target moved), undone and
# saved back, a test flight won with the solver's shot, a failed save that loses nothing,
# Save As under a typed name, and the saved level played and edited from the level select.
source "$(dirname "$0")/lib.sh"
setup_workdir
LEVEL_TOOL=$(realpath "$LEVEL_TOOL")
mkdir "$WORK/mine"
cp "$SOURCE_DIR/levels/01-first-flight.lvl" "$WORK/mine/edit.lvl"
readonly ORIGINAL="$SOURCE_DIR/levels/01-first-flight.lvl"
readonly REGION_EDITOR_PANEL='700x110+0+0'

# same_numbers A B: the two levels' six lines hold the same numbers, line by line (a
# shipped level's goal lines after them are not the editor's to keep).
same_numbers() {
    awk 'NR == FNR { line[FNR] = $0; n = FNR; next }
         { split(line[FNR], a); m = split($0, b);
           if (m != length(a)) exit 1;
           for (i = 1; i <= m; ++i) if (a[i] + 0 != b[i] + 0) exit 1 }
         END { if (FNR != n) exit 1 }' <(head -n 6 "$1") <(head -n 6 "$2")
}

# wait_for_output PATTERN: polls the game's standard output for a line after the one the
# last wait found, so that a second "Saved" is not taken for the first.
OUTPUT_SEEN=0
wait_for_output() {
    local deadline=$((SECONDS + 15)) found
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

# An invalid file: the reader's lines, status 1, no window.
printf '0\n1\n20 30 0.3 0.6 0.7 640 110 0 0\n0\n0\n' >"$WORK/bad.lvl"
status=0
(cd "$WORK" && "$VELMORA" --edit bad.lvl >"$WORK/bad.out" </dev/null) || status=$?
[[ "$status" == 1 ]] || fail "--edit on an invalid file: status $status"
[[ "$(cat "$WORK/bad.out")" == "Error: Level needs at least 2 planets
Error: bad.lvl:2: the planet count is 1" ]] ||
    fail "--edit on an invalid file said: $(cat "$WORK/bad.out")"
# A pipe named like a level neither blocks nor opens: one "Error:" line, status 1.
mkfifo "$WORK/pipe.lvl"
status=0
(cd "$WORK" && timeout 10 "$VELMORA" --edit pipe.lvl >"$WORK/pipe.out" </dev/null) || status=$?
[[ "$status" == 1 ]] || fail "--edit on a pipe: status $status"
[[ "$(cat "$WORK/pipe.out")" == "Error: Could not open pipe.lvl" ]] ||
    fail "--edit on a pipe said: $(cat "$WORK/pipe.out")"

start_game --edit mine/edit.lvl
wait_for_text "$REGION_EDITOR_PANEL" 'Editing ?edit'

# drag X Y X2 Y2: the left button pressed at one point of the window and released at
# another, through a few moves between (window pixels, y downwards).
drag() {
    xdotool mousemove --sync $((WIN_X + $1)) $((WIN_Y + $2))
    sleep 0.2
    xdotool mousedown 1
    sleep 0.2
    for step in 1 2 3 4; do
        xdotool mousemove --sync $((WIN_X + $1 + ($3 - $1) * step / 4)) \
            $((WIN_Y + $2 + ($4 - $2) * step / 4))
        sleep 0.1
    done
    xdotool mouseup 1
    sleep 0.2
}

# The target planet from (640, 590) to (800, 560); the window's y runs downwards.
drag 640 130 800 160
wait_for_text "$REGION_EDITOR_PANEL" 'planet 1 \(target\)'
key ctrl+s
wait_for_output '^Saved mine/edit\.lvl$'
"$LEVEL_TOOL" check "$WORK/mine/edit.lvl" >/dev/null || fail "check refuses the saved file"
"$LEVEL_TOOL" solve "$WORK/mine/edit.lvl" >"$WORK/solve.out" || fail "solve finds no shot"
sed -n 4p "$WORK/mine/edit.lvl" | grep -qx '25 40 0.93 0.66 0.34 800 560 0 0' ||
    fail "target line: $(sed -n 4p "$WORK/mine/edit.lvl")"
sed '4s/.*/25 40 0.93 0.66 0.34 640 590 0 0/' "$WORK/mine/edit.lvl" >"$WORK/moved-back.lvl"
same_numbers "$ORIGINAL" "$WORK/moved-back.lvl" || fail "another body changed"

# Undone and saved: the original values again.
key ctrl+z
key ctrl+s
wait_for_output '^Saved mine/edit\.lvl$'
same_numbers "$ORIGINAL" "$WORK/mine/edit.lvl" || fail "undo and save: $(cat "$WORK/mine/edit.lvl")"

# A test flight with the solver's shot of the level (90.0 at speed 2.0): one step down.
key Tab
wait_for_text "$REGION_LAUNCH" 'Launch speed: +3\.0'
key Down
wait_for_text "$REGION_LAUNCH" 'Launch speed: +2\.0'
key space
wait_for_text "$REGION_BANNER" 'You ?won' 30
key Tab
wait_for_text "$REGION_EDITOR_PANEL" 'Editing ?edit'

# The folder becomes unwritable (for root, which may write anywhere, it stops being a
# folder): the save fails in one line and Save As keeps the edit in the player's folder.
drag 640 130 700 160
if [[ "$(id -u)" == 0 ]]; then
    mv "$WORK/mine" "$WORK/mine-aside"
    touch "$WORK/mine"
else
    chmod a-w "$WORK/mine"
fi
key ctrl+s
if [[ "$(id -u)" == 0 ]]; then
    # The file is gone from where it was read: replacing it is asked about first.
    wait_for_output '^Error: mine/edit\.lvl changed on disk since it was read'
    key ctrl+s
fi
wait_for_output '^Error: could not save mine/edit\.lvl: '
# Save As asks for a name, starting from the level's own: one that is no safe file name
# is refused in one line and can be mended.
xdotool keydown ctrl keydown shift
sleep 0.1
xdotool key s
sleep 0.1
xdotool keyup shift keyup ctrl
wait_for_text '700x220+0+0' 'Save as: ?edit_'
xdotool type --delay 60 '/x'
key Return
wait_for_output '^Error: a level name cannot hold a slash$'
key BackSpace BackSpace
xdotool type --delay 60 -- '-own'
key Return
readonly OWN_FOLDER="$XDG_DATA_HOME/velmora/levels"
wait_for_output "^Saved $OWN_FOLDER/edit-own\\.lvl\$"
sed -n 4p "$OWN_FOLDER/edit-own.lvl" | grep -qx '25 40 0.93 0.66 0.34 700 560 0 0' ||
    fail "saved copy: $(cat "$OWN_FOLDER/edit-own.lvl")"
[[ -d "$WORK/mine" ]] && chmod u+w "$WORK/mine"

stop_game
[[ "$GAME_STATUS" == 0 ]] || fail "exit status $GAME_STATUS"

# The game lists the player's level after the campaign, with its record; Enter plays it
# (Up from the first row wraps to the last, endless play; once more is the player's level)
# and E opens it in the editor where it lies.
cp "$ORIGINAL" "$WORK/levels/"
start_game
OUTPUT_SEEN=0
key l
wait_for_text '800x300+240+50' 'Your levels.*edit-own ?not tried'
key Up Up Return
wait_for_output "^Loading your level: $OWN_FOLDER/edit-own\\.lvl\$"
wait_for_text "$REGION_LEVEL_LINE" 'edit-own \(yours\)'
key e
wait_for_text "$REGION_EDITOR_PANEL" 'Editing ?edit-own'
key Escape
wait_for_text "$REGION_LEVEL_LINE" 'edit-own \(yours\)'
grep -q 'Loaded levels: 1$' "$WORK/stdout" || fail "the catalogue's count changed"
stop_game
[[ "$GAME_STATUS" == 0 ]] || fail "exit status $GAME_STATUS"
echo "ok"
