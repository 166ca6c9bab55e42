#!/usr/bin/env bash
# Endless play: the run's first level is the one the level tool generates for the seed,
# its published shot wins in the game, N moves on to the next generated level, E in its
# flight opens a copy of that sky in the editor and Escape comes back to it, and the win is
# kept as the run's record, not as a level's.
source "$(dirname "$0")/lib.sh"
setup_workdir
readonly REGION_ENDLESS='520x40+760+96'

"$VELMORA_LEVEL" generate --seed 7 --difficulty 1 -o "$WORK/sky.lvl"
shot_line=$(tail -n 1 "$WORK/sky.lvl")
read -r _ angle _ speed _ <<<"$shot_line"
echo "published: $shot_line"
# From the aim the ship starts with (90.0 degrees, speed 3.0): whole steps, then tenths.
tenths=$(awk -v a="$angle" 'BEGIN { printf "%d", a * 10 + 0.5 }')
speed_tenths=$(awk -v s="$speed" 'BEGIN { printf "%d", s * 10 + 0.5 }')
turn=$((tenths - 900))
turn_key=Left
whole_angle=$((tenths / 10))
if ((turn < 0)); then
    turn=$((-turn))
    turn_key=Right
    whole_angle=$(((tenths + 9) / 10))
fi
speed_step=$((speed_tenths - 30))
speed_key=Up
if ((speed_step < 0)); then
    speed_step=$((-speed_step))
    speed_key=Down
fi
# press_times COUNT KEY: the key COUNT times. A frame takes the Shift of its last press for
# all its taps, so whole and fine steps go in groups, each waited for.
press_times() {
    local keys=()
    for ((i = 0; i < $1; ++i)); do keys+=("$2"); done
    if (($1 > 0)); then
        xdotool key --delay 40 "${keys[@]}"
    fi
}
start_game --endless --seed 7
wait_for_text "$REGION_LEVEL_LINE" 'Level: endless-7-1' 60
wait_for_text "$REGION_ENDLESS" 'Seed ?7 +Difficulty ?1'
press_times $((turn / 10)) "$turn_key"
wait_for_text "$REGION_LAUNCH" "Launch angle: ${whole_angle}\.0"
press_times $((turn % 10)) "shift+$turn_key"
press_times $((speed_step / 10)) "$speed_key"
press_times $((speed_step % 10)) "shift+$speed_key"
wait_for_text "$REGION_LAUNCH" "Launch angle: ${angle//./\\.}"
wait_for_text "$REGION_LAUNCH" "Launch speed: +${speed//./\\.}"
# Four times the game's speed: the flight is the same, tick for tick.
key bracketright bracketright space
wait_for_text "$REGION_BANNER" 'You ?won' 40
wait_for_text "$REGION_ENDLESS" 'Run ?1'

key n
wait_for_text "$REGION_LEVEL_LINE" 'Level: endless-8-1' 60
wait_for_text "$REGION_ENDLESS" 'Seed ?8 +Difficulty ?1'

# A generated sky has no file in the levels folder: E edits a copy of it, and the run
# goes on with the same sky from its start.
key space e
wait_for_text '700x110+0+0' 'Editing ?endless-8-1'
# A copy never saved: the second Escape leaves it.
key Escape
sleep 0.3
key Escape
wait_for_text "$REGION_LEVEL_LINE" 'Level: endless-8-1'
wait_for_text "$REGION_ENDLESS" 'Seed ?8 +Difficulty ?1'

stop_game
[[ "$GAME_STATUS" == 0 ]] || fail "exit status $GAME_STATUS"
expected=$'Endless run: seed 7, difficulty 1\nLoading level: endless-7-1\nLoading level: endless-8-1\nLoading level: endless-8-1'
[[ "$(cat "$WORK/stdout")" == "$expected" ]] || fail "standard output"
record=$(cat "$WORK/data/velmora/endless.txt")
[[ "$record" == $'velmora endless 1\nlongest-run 1\nhighest-difficulty 1' ]] ||
    fail "endless record: $record"
if grep -q endless "$WORK/data/velmora/progress.txt" 2>/dev/null; then
    fail "a generated level among the level records"
fi
# One lock for the replays folder, never one more for each generated level won. The replay
# of its medal is there only when its goals, set in the background, came before the next sky.
replays=$(ls -A "$WORK/data/velmora/replays" | grep -v '^medal-landed-endless-7-1\.replay$' | tr '\n' ' ')
[[ "$replays" == ".replays.lock best-endless-7-1.replay last.replay " ]] ||
    fail "replays folder: $replays"
echo "ok"
