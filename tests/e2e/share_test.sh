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
    stop_game
    head -n 2 "$WORK/stdout" >"$WORK/daily-$run.txt"
done
cmp -s "$WORK/daily-1.txt" "$WORK/daily-2.txt" || fail "two daily skies: $(cat "$WORK"/daily-*.txt)"
grep -q '^Daily sky of 2027-01-03: velmora-sky-' "$WORK/daily-1.txt" || fail "$(cat "$WORK/daily-1.txt")"
echo "PASS"
