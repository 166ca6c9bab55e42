#!/usr/bin/env bash
# No playable level: the two messages, a wait for Enter, status 0, no window.
source "$(dirname "$0")/lib.sh"
setup_workdir
write_level broken '0 1 10 30 1 1 1 640 200 0 0 0 0'

mkfifo "$WORK/stdin"
(cd "$WORK" && exec env -u DISPLAY "$VELMORA" >"$WORK/stdout" 2>&1 <"$WORK/stdin") &
GAME_PID=$!
exec 3>"$WORK/stdin"
sleep 0.5
kill -0 "$GAME_PID" 2>/dev/null || fail "ended before Enter"
echo >&3
exec 3>&-
status=0
wait "$GAME_PID" || status=$?
GAME_PID=
[[ "$status" == 0 ]] || fail "exit status $status"
expected="Error: Level needs at least 2 planets
Error: levels/broken.lvl:1: the planet count is 1
Loaded levels: 0
Directory 'level' must contain at least 1 valid level with file extension '.lvl'
Press Enter to exit
Levels in the folder 'levels': broken"
[[ "$(cat "$WORK/stdout")" == "$expected" ]] || fail "standard output"
echo "ok"
