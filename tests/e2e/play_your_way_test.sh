#!/usr/bin/env bash
# Keys changed in the game and an aim that is typed: restart bound to K in the settings
# overlay works at once and is in the file; "328.8 5.6" typed into the aim field flies as
# velmora-level simulate flies the same numbers.
source "$(dirname "$0")/lib.sh"
setup_workdir
cp "$SOURCE_DIR/docs/harbour.lvl" "$WORK/levels/harbour.lvl"
mkdir -p "$XDG_CONFIG_HOME/velmora"
readonly SETTINGS="$XDG_CONFIG_HOME/velmora/settings.conf"
printf '%s\n' '# mine' 'motion.reduced = no' >"$SETTINGS"
loads() { grep -c '^Loading level: harbour$' "$WORK/stdout"; }

start_game harbour
wait_for_text "$REGION_LAUNCH" 'Launch speed: +3\.0'
# The settings, down to the restart's row (ten settings, then aim-left, aim-right,
# type-aim, speed-up, speed-down, launch, pause, faster, slower, restart), Enter, then K.
key s
for _ in $(seq 19); do key Down; done
key Return k
deadline=$((SECONDS + 10))
until grep -q '^key.restart = K$' "$SETTINGS"; do
    ((SECONDS < deadline)) || fail "the binding is not in the file: $(cat "$SETTINGS")"
    sleep 0.1
done
shot "$WORK/bound.png"
# T is the preview's: said, and nothing moves.
key Return t
wait_for_text '1280x160+0+560' 'T is already the key of preview'
key s
# At once: K restarts, R does not.
key r Up
wait_for_text "$REGION_LAUNCH" 'speed: *4\.0'
[[ "$(loads)" == 1 ]] || fail "R still restarted the level"
key k
deadline=$((SECONDS + 10))
until [[ "$(loads)" == 2 ]]; do
    ((SECONDS < deadline)) || fail "K did not restart the level"
    sleep 0.1
done

# The typed aim: a wrong one is refused in a line, the right one set exactly.
key Tab
xdotool type --delay 60 '328.85 5.6'
key Return
wait_for_text '700x160+290+200' 'One decimal at most'
key BackSpace BackSpace BackSpace BackSpace BackSpace
xdotool type --delay 60 ' 5.6'
key Return
wait_for_text "$REGION_LAUNCH" 'speed: +5\.6.*angle: +328\.8'
shot "$WORK/typed.png"
key bracketright bracketright space
wait_for_text "$REGION_BANNER" 'You ?won' 60
stop_game
[[ "$GAME_STATUS" == 0 ]] || fail "exit status $GAME_STATUS"
expected=$(cd "$WORK" && "$VELMORA_LEVEL" simulate levels/harbour.lvl --angle 328.8 --speed 5.6)
# Read whole, then its first line: a reader that stops early would cut the tool off.
flown=$(cd "$WORK" && "$VELMORA_LEVEL" replay "$XDG_DATA_HOME/velmora/replays/last.replay" \
    --level levels/harbour.lvl)
flown=${flown%%$'\n'*}
[[ "$flown" == "$expected" ]] || fail "typed aim flew '$flown', simulate '$expected'"
[[ "$(cat "$SETTINGS")" == $'# mine\nmotion.reduced = no\nkey.restart = K' ]] ||
    fail "settings file: $(cat "$SETTINGS")"
echo "ok"
