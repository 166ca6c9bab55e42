#!/usr/bin/env bash
# Codes end to end: a level's code from one game's folder opened by a second game with a
# data folder of its own, played and won there; the win's replay proves itself where no
# file of its level is, and its code is watched to the same banner; the daily sky of a
# fixed date is the same level in two runs.
source "$(dirname "$0")/lib.sh"
setup_workdir
VELMORA_LEVEL=$(realpath "$VELMORA_LEVEL")
write_level alpha "$WINNING_LEVEL"
code=$(cd "$WORK" && "$VELMORA_LEVEL" code levels/alpha.lvl) || fail "no code: $code"
[[ "$code" == velmora-level-1.* ]] || fail "not a level code: $code"
rm "$WORK/levels/alpha.lvl"
write_level beta "$WINNING_LEVEL
"

# The second game: another data folder, the level from its code alone.
export XDG_DATA_HOME="$WORK/other-data"
start_game --open "$code"
wait_for_text "$REGION_LEVEL_LINE" 'Level: ?shared-'
key space
wait_for_text "$REGION_BANNER" 'You ?won' 30
stop_game
[[ "$GAME_STATUS" == 0 ]] || fail "exit status $GAME_STATUS"
name=$(sed -n 's/^Loading level: \(shared-[0-9a-f]*\) (from a code)$/\1/p' "$WORK/stdout")
[[ -n "$name" ]] || fail "no level from the code"
best="$XDG_DATA_HOME/velmora/replays/best-$name.replay"
[[ -f "$best" ]] || fail "no best win kept: $(ls "$XDG_DATA_HOME/velmora/replays" 2>&1)"
[[ ! -e "$WORK/data" ]] || fail "the first data folder was written to"

# Proven in a folder with no level at all.
mkdir "$WORK/empty"
verdict=$(cd "$WORK/empty" && "$VELMORA_LEVEL" replay "$best") || fail "replay: $verdict"
[[ "$verdict" == *$'\n'matches ]] || fail "velmora-level replay printed: $verdict"

# The win's code, watched from a third data folder, matches.
flight=$(cd "$WORK/empty" && "$VELMORA_LEVEL" code "$best") || fail "no replay code: $flight"
((${#flight} <= 600)) || fail "a replay code of ${#flight} characters"
export XDG_DATA_HOME="$WORK/third-data"
start_game --open "$flight"
wait_for_text "$REGION_BANNER" 'You ?won' 30
stop_game
grep -qx "Replay of $name: result: won ticks: [0-9]* score: 200, matches" "$WORK/stdout" ||
    fail "the watched code did not match"

# A code cut short is one line and no window.
(cd "$WORK" && "$VELMORA" --open "${code:0:40}" >"$WORK/cut.txt") && fail "a cut code opened"
[[ "$(cat "$WORK/cut.txt")" == "Error: the level code is cut short" ]] ||
    fail "cut code: $(cat "$WORK/cut.txt")"

# The daily sky of a date: the same sky code and idea in two runs.
for run in 1 2; do
    start_game --daily 2027-01-03
    wait_for_text "$REGION_LEVEL_LINE" 'Level: ?daily-2027-01-03'
    # The date with the sky's idea, as a generated level names its idea.
    wait_for_text '1100x80+90+250' 'daily-2027-01-03 [A-Z][a-z]+'
    stop_game
    head -n 2 "$WORK/stdout" >"$WORK/daily-$run.txt"
done
cmp -s "$WORK/daily-1.txt" "$WORK/daily-2.txt" || fail "two daily skies: $(cat "$WORK"/daily-*.txt)"
grep -q '^Daily sky of 2027-01-03: velmora-sky-' "$WORK/daily-1.txt" || fail "$(cat "$WORK/daily-1.txt")"
# In the game: Ctrl+C in the level select puts the highlighted level's code on the X
# clipboard; a second game with a data folder of its own pastes it (Ctrl+V), the solver
# proves it, Ctrl+V again keeps it among that player's levels and plays it to a win; at the
# banner Ctrl+C copies the flight's replay code, which proves itself anywhere.
cp "$SOURCE_DIR/levels/01-first-flight.lvl" "$WORK/levels/"
export XDG_DATA_HOME="$WORK/copy-data"
start_game 01-first-flight
key l
wait_for_text '300x40+490+70' 'Levels'
key ctrl+c
sleep 0.5
copied=$(xclip -o -selection clipboard) || fail "nothing on the clipboard"
grep -qxF "Copied the code of 01-first-flight: $copied" "$WORK/stdout" || fail "clipboard: $copied"
stop_game

export XDG_DATA_HOME="$WORK/paste-data"
start_game beta
key l
wait_for_text '300x40+490+70' 'Levels'
printf '%s' "$copied" | xclip -i -selection clipboard
key ctrl+v
wait_for_text '1240x300+20+40' 'Proven: widest window' 30
key ctrl+v
wait_for_text "$REGION_LEVEL_LINE" 'Level: ?shared-' 15
kept=$(ls "$XDG_DATA_HOME/velmora/levels")
[[ "$kept" == shared-*.lvl ]] || fail "kept among the levels: $kept"
key space
wait_for_text "$REGION_BANNER" 'You ?won' 30
key ctrl+c
sleep 0.5
flight=$(xclip -o -selection clipboard)
stop_game
[[ "$flight" == velmora-replay-1.* ]] || fail "the banner copied: $flight"
verdict=$(cd "$WORK/empty" && "$VELMORA_LEVEL" decode "$flight" -o won.replay &&
    "$VELMORA_LEVEL" replay won.replay) || fail "the banner's code: $verdict"
[[ "$verdict" == *$'\n'matches ]] || fail "the banner's code: $verdict"
# The banner's code raced by a third player: verified in the level select, then its level
# (kept among their levels) flown with the friend's flight as a ghost beside the player's,
# its outcome and score under the banner once it has ended.
export XDG_DATA_HOME="$WORK/race-data"
start_game beta
key l
wait_for_text '300x40+490+70' 'Levels'
printf '%s' "$flight" | xclip -i -selection clipboard
key ctrl+v
wait_for_text '1240x300+20+40' 'Race this flight' 20
grep -q "^Replay of shared-[0-9a-f]* (yours): result: won ticks: [0-9]* score: 200, matches; " "$WORK/stdout" ||
    fail "the pasted flight was not verified"
key ctrl+v
wait_for_text "$REGION_LEVEL_LINE" 'Level: ?shared-' 15
key Left Left Left Left Left
key space
wait_for_text "$REGION_BANNER" 'You ?(won|lost)' 30
wait_for_text '900x200+190+380' "Friend.s flight: won, [0-9]+ ticks, score 200" 15
shot "$WORK/race.png"
stop_game

# The editor copies the level it edits (Ctrl+Shift+C): the same code as the level select's.
start_game --edit levels/01-first-flight.lvl
sleep 2
key ctrl+shift+c
sleep 0.5
edited=$(xclip -o -selection clipboard)
# A copy not saved yet: the first Escape asks, the second leaves.
key Escape
stop_game
[[ "$edited" == "$copied" ]] || fail "the editor copied: $edited"
echo "PASS"
