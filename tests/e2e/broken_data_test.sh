#!/usr/bin/env bash
# Missing run-time data never stops the game: without gui/ it reads the system's font and
# shows its HUD; without a shader file or any font at all it runs on (without text), and
# when its only level file breaks, a restart plays on with the level as it was loaded,
# after saying which file broke and why.
source "$(dirname "$0")/lib.sh"
setup_workdir
write_level alpha "$WINNING_LEVEL"
rm "$WORK/gui"

# No gui/ here: the font comes from where fonts-play installs it.
start_game
wait_for_text "$REGION_LEVEL_LINE" 'Level: ?alpha'
stop_game
grep -q FREETYPE "$WORK/stdout" && fail "font messages with the system's font at hand"

# No font anywhere: the folder fonts-play installs into is hidden from the game, in a mount
# namespace of its own (where this machine allows one).
fonts=/usr/share/fonts/truetype/play
if unshare -rm sh -c "mount -t tmpfs none $fonts" 2>/dev/null; then
    cat >"$WORK/no-font" <<WRAP
#!/bin/sh
exec unshare -rm sh -c 'mount -t tmpfs none $fonts && exec "\$0" "\$@"' "$VELMORA" "\$@"
WRAP
    chmod +x "$WORK/no-font"
    VELMORA="$WORK/no-font"
    no_font=1
else
    echo "no mount namespace here: the game runs without its shader only"
    no_font=0
fi
rm "$WORK/shaders/fGradient.fsh"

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
expected=('Could not open shaders/fGradient.fsh' 'ERROR::SHADER::fGradient::COMPILATION_FAILED'
    'ERROR::SHADER::PROGRAM::LINKING_FAILED' 'Error: Level needs at least 2 planets'
    "Error: level 'alpha' can no longer be played"
    "Playing on with the level 'alpha' as it was loaded")
if ((no_font)); then
    expected+=('ERROR::FREETYPE: Failed to load font'
        "No text can be drawn: no font at gui/nasaliza.ttf or $fonts/Play-Bold.ttf (the Debian package fonts-play provides it)")
fi
for line in "${expected[@]}"; do
    grep -qF -- "$line" <<<"$out" || fail "no '$line'"
done
grep -qF "must contain" <<<"$out" && fail "the empty-catalogue message after a restart"
[[ "$(head -n 3 <<<"$out")" == $'Loaded levels: 1\nalpha\nLoading level: alpha' ]] ||
    fail "first lines"
echo "ok"
