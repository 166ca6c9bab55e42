#!/usr/bin/env bash
# Without a display: the window cannot be created, status -1 (255).
source "$(dirname "$0")/lib.sh"
setup_workdir
write_level alpha "$WINNING_LEVEL"

status=0
(cd "$WORK" && env -u DISPLAY -u WAYLAND_DISPLAY "$VELMORA" >"$WORK/stdout" 2>"$WORK/stderr" \
    </dev/null) || status=$?
[[ "$status" == 255 ]] || fail "exit status $status"
expected=$'Loaded levels: 1\nalpha\nLoading level: alpha\nFailed to create GLFW window'
[[ "$(cat "$WORK/stdout")" == "$expected" ]] || fail "standard output"
[[ ! -s "$WORK/stderr" ]] || fail "standard error: $(cat "$WORK/stderr")"
echo "ok"
