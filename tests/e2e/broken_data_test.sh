#!/usr/bin/env bash
# Missing run-time data never stops the game: without a shader file or the font it runs
# on (without text), and when its only level file breaks, a restart plays on with the level
# as it was loaded, after saying which file broke and why.
source "$(dirname "$0")/lib.sh"
setup_workdir
write_level alpha "$WINNING_LEVEL"
rm "$WORK/shaders/fGradient.fsh" "$WORK/gui"

start_game
# Still playing, with neither stars nor text: the ship flies off its planet.
expect_change '60x120+610+420' 0.01 key space

write_level alpha '0 1 10 30 1 1 1 640 200 0 0 0 0'
key r
for ((tries = 0; tries < 100; tries++)); do
    grep -qF "Playing on with the level 'alpha' as it was loaded" "$WORK/stdout" && break
    sleep 0.1
done
# Back on its planet after the restart, and it flies again.
expect_change '60x120+610+420' 0.01 key space
stop_game
[[ "$GAME_STATUS" == 0 ]] || fail "exit status $GAME_STATUS"

out=$(cat "$WORK/stdout")
# The driver's link log ends without a line end, so the font message may follow on its line.
for line in 'Could not open shaders/fGradient.fsh' 'ERROR::SHADER::fGradient::COMPILATION_FAILED' \
    'ERROR::SHADER::PROGRAM::LINKING_FAILED' 'ERROR::FREETYPE: Failed to load font' \
    'Error: Level needs at least 2 planets' "Error: level 'alpha' can no longer be played" \
    "Playing on with the level 'alpha' as it was loaded"; do
    grep -qF -- "$line" <<<"$out" || fail "no '$line'"
done
grep -qF "must contain" <<<"$out" && fail "the empty-catalogue message after a restart"
[[ "$(head -n 3 <<<"$out")" == $'Loaded levels: 1\nalpha\nLoading level: alpha' ]] ||
    fail "first lines"
echo "ok"
