#!/usr/bin/env bash
# A settings file gives restart the key K: K restarts and R does nothing. The settings
# overlay changes a value in the file, and the player's own lines stay as they were.
source "$(dirname "$0")/lib.sh"
setup_workdir
write_level alpha "$WINNING_LEVEL"
export XDG_CONFIG_HOME="$WORK/config"
mkdir -p "$XDG_CONFIG_HOME/velmora"
readonly SETTINGS="$XDG_CONFIG_HOME/velmora/settings.conf"
printf '%s\n' '# my keys' 'key.restart = K   # R is too near T' '' 'motion.reduced = no  # for now' \
    >"$SETTINGS"

start_game
wait_for_text "$REGION_STATUS" 'Paused'
loads() { grep -c '^Loading level: alpha$' "$WORK/stdout"; }
# R, then Up: once Up shows, R had its turn and did nothing.
key r Up
wait_for_text "$REGION_LAUNCH" 'speed: *4\.0'
[[ "$(loads)" == 1 ]] || fail "R restarted the level"
key k
deadline=$((SECONDS + 10))
until [[ "$(loads)" == 2 ]]; do
    ((SECONDS < deadline)) || fail "K did not restart the level"
    sleep 0.1
done

# The third row, one step: reduced motion on.
key s Down Down Right
deadline=$((SECONDS + 10))
until grep -q 'motion.reduced = yes' "$SETTINGS"; do
    ((SECONDS < deadline)) || fail "the settings file did not change: $(cat "$SETTINGS")"
    sleep 0.1
done
wait_for_text '680x200+300+150' 'Reduced motion yes'
shot "$WORK/settings.png"
stop_game
[[ "$GAME_STATUS" == 0 ]] || fail "exit status $GAME_STATUS"
expected=$'# my keys\nkey.restart = K   # R is too near T\n\nmotion.reduced = yes  # for now'
[[ "$(cat "$SETTINGS")" == "$expected" ]] || fail "settings file: $(cat "$SETTINGS")"
expected=$'Loaded levels: 1\nalpha\nLoading level: alpha\nLoading level: alpha'
[[ "$(cat "$WORK/stdout")" == "$expected" ]] || fail "standard output"
echo "ok"
