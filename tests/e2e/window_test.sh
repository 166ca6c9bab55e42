#!/usr/bin/env bash
# The window: 1280 x 720, titled Velmora, the HUD of a fresh game, the speed and FPS
# lines, Escape ends with 0.
source "$(dirname "$0")/lib.sh"
setup_workdir
write_level alpha "$WINNING_LEVEL"

start_game
[[ "$(xdotool getwindowname "$WINDOW")" == "Velmora" ]] || fail "window title"
[[ "${WIN_W}x${WIN_H}" == "1280x720" ]] || fail "window size ${WIN_W}x${WIN_H}"

wait_for_text "$REGION_LAUNCH" 'Launch angle: 90\.0'
wait_for_text "$REGION_LAUNCH" 'Launch speed: +3\.0'
wait_for_text "$REGION_LEVEL_LINE" 'Level: alpha'
wait_for_text "$REGION_SCORE" 'Score: 0'
wait_for_text "$REGION_STATUS" 'Paused'

# The speed line for two seconds, and the FPS line above the status line.
key bracketright
wait_for_brief_text "$REGION_STATUS" 'Speed: 2\.00x'
key d
wait_for_text "$REGION_STATUS" 'FPS: [1-9][0-9]*'
wait_for_text '300x36+0+94' 'Speed: 2\.00x|Paused'
wait_for_text '300x36+0+94' 'Paused'

stop_game
[[ "$GAME_STATUS" == 0 ]] || fail "exit status $GAME_STATUS after Escape"
expected=$'Loaded levels: 1\nalpha\nLoading level: alpha'
[[ "$(cat "$WORK/stdout")" == "$expected" ]] || fail "standard output"
[[ ! -s "$WORK/stderr" ]] || fail "standard error: $(cat "$WORK/stderr")"
echo "ok"
