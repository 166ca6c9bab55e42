#!/usr/bin/env bash
# Progress that cannot be trusted or saved never stops the game: a damaged file is told
# in one line, kept aside as it was and its intact record salvaged into the new file; a
# read-only data folder is told on screen, and the game plays on.
source "$(dirname "$0")/lib.sh"
setup_workdir
write_level alpha "$WINNING_LEVEL"
readonly REGION_SAVE_NOTE='720x40+560+629'
progress="$XDG_DATA_HOME/velmora/progress.txt"

mkdir -p "$(dirname "$progress")"
printf 'velmora progress 1\n1 200 1 alpha\n' >"$progress"
start_game
key space
wait_for_text "$REGION_BANNER" 'You ?won' 30
# The win's medal comes once the level's goals are set, in the background.
expected=$'velmora progress 3\n1 200 1 alpha\nmedals landed alpha\nend 1'
deadline=$((SECONDS + 10))
until [[ "$(cat "$progress")" == "$expected" ]]; do
    ((SECONDS <= deadline)) || fail "the damaged file was not rewritten: $(cat "$progress")"
    sleep 0.1
done
stop_game
told=$(grep -c '^Progress file' "$WORK/stdout" || true)
[[ "$told" == 1 ]] || fail "the damaged file was told $told times"
grep -qx "Progress file $progress is damaged (the end line is missing); kept as $progress\.damaged-[0-9]\{8\}-[0-9]\{6\}, 1 record salvaged" \
    "$WORK/stdout" || fail "the message for the damaged file: $(cat "$WORK/stdout")"
kept=("$progress".damaged-*)
[[ ${#kept[@]} == 1 && "$(cat "${kept[0]}")" == $'velmora progress 1\n1 200 1 alpha' ]] ||
    fail "the damaged file was not kept aside as it was"

# A data folder that cannot be written: mounted read-only for root, whom permission
# bits do not stop, else made read-only.
readonly_home="$WORK/readonly"
mkdir -p "$readonly_home/velmora"
export XDG_DATA_HOME="$readonly_home"
if [[ $(id -u) == 0 ]]; then
    unshare -m true 2>/dev/null || { echo "skipped the read-only part: no mount namespace"; echo ok; exit 0; }
    launcher=(unshare -m --propagation private sh -c
        'mount --bind "$1" "$1" && mount -o remount,bind,ro "$1" && shift && exec "$@"'
        sh "$readonly_home")
else
    chmod a-w "$readonly_home" "$readonly_home/velmora"
    launcher=()
fi
(cd "$WORK" && exec "${launcher[@]}" "$VELMORA" >"$WORK/stdout" 2>"$WORK/stderr" </dev/null) &
GAME_PID=$!
WINDOW=$(timeout 20 xdotool search --sync --onlyvisible --name '^Velmora$' | head -n 1) ||
    fail "no window titled Velmora"
read_geometry
xdotool windowfocus --sync "$WINDOW"
wait_for_text "$REGION_SAVE_NOTE" 'Progress cannot be saved'
key space
wait_for_text "$REGION_BANNER" 'You ?won' 30
grep -q "^Progress cannot be saved in $readonly_home/velmora (" "$WORK/stdout" ||
    wait_for_text "$REGION_SAVE_NOTE" 'Progress cannot be saved'
stop_game
chmod -R u+w "$readonly_home"
[[ "$GAME_STATUS" == 0 ]] || fail "exit status $GAME_STATUS"
[[ ! -e "$readonly_home/velmora/progress.txt" ]] || fail "a file appeared in the read-only folder"
grep -qx "Progress cannot be saved in $readonly_home/velmora (Read-only file system)" "$WORK/stdout" ||
    [[ $(id -u) != 0 ]] || fail "the failed save was not told"
echo "ok"
