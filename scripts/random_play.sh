#!/usr/bin/env bash
# Random play of the real game, as a hostile tester's hands would: keys, clicks, drags and
# the wheel through XTEST at random, in the campaign, the editor or an endless run, under
# Xvfb. Meant for the clang ASan+UBSan build with the window on; any report of the
# sanitizers ends the run with the report. The game is started again whenever it ends (an
# Escape, a test of the editor's leaving). Prints the actions sent, the starts, the saves,
# and the game's resident memory every 15 seconds.
#
#   scripts/random_play.sh <game> <play|editor|endless> [seconds] [random seed]
set -euo pipefail

if [[ "${1:-}" != --inside ]]; then
    if [[ $# -lt 2 ]]; then
        echo "usage: $0 <game> <play|editor|endless> [seconds] [random seed]" >&2
        exit 2
    fi
    exec xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" "$0" --inside "$@"
fi
shift
game=$(realpath "$1")
mode=$2
seconds=${3:-300}
RANDOM=${4:-1}
source_dir=$(cd "$(dirname "$0")/.." && pwd)

work=$(mktemp -d "${TMPDIR:-/tmp}/velmora-random.XXXXXX")
game_pid=""
cleanup() {
    if [[ -n "$game_pid" ]] && kill -0 "$game_pid" 2>/dev/null; then
        kill "$game_pid" 2>/dev/null || true
        wait "$game_pid" 2>/dev/null || true
    fi
}
trap cleanup EXIT
mkdir -p "$work/data" "$work/config"
cp -r "$source_dir/levels" "$work/levels"
cp -r "$source_dir/shaders" "$work/shaders"
ln -s "$source_dir/gui" "$work/gui"
cp "$source_dir/levels/13-clockwork.lvl" "$work/edited.lvl"
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" ALSOFT_DRIVERS=null
export LP_NUM_THREADS=1
# Mesa's software renderer leaks a little at its unloading; the leak check stays off, every
# other check on and fatal.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=0:halt_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

starts=0
window=""
start() {
    local args=()
    case $mode in
        play) args=() ;;
        editor) args=(--edit edited.lvl) ;;
        endless) args=(--endless --seed $((RANDOM * 32768 + RANDOM))) ;;
    esac
    (cd "$work" && exec "$game" "${args[@]}" >>"$work/stdout" 2>>"$work/stderr" </dev/null) &
    game_pid=$!
    starts=$((starts + 1))
    window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Velmora$' | head -n 1) || true
    [[ -n "$window" ]] && xdotool windowfocus --sync "$window" 2>/dev/null || true
}

reported() {
    grep -qE 'ERROR: AddressSanitizer|runtime error:|ERROR: LeakSanitizer' "$work/stderr" 2>/dev/null
}

pick() {
    local choices=("$@")
    echo "${choices[RANDOM % ${#choices[@]}]}"
}

game_keys=(space space space Left Right Up Down shift+Left shift+Right shift+Up shift+Down p p
    r n t c o f g v bracketleft bracketright h l Return Up Down w s k m 1 2 3 e Tab F1 b)
editor_keys=(1 2 3 4 Delete k shift+k j o x Tab ctrl+z ctrl+z ctrl+shift+z ctrl+y ctrl+s
    ctrl+s ctrl+shift+s a b c Return BackSpace space Left Right Up Down Escape)

actions=0
rss_log="$work/rss"
began=$SECONDS
next_rss=0
start
while ((SECONDS - began < seconds)); do
    if reported; then
        break
    fi
    if ! kill -0 "$game_pid" 2>/dev/null; then
        wait "$game_pid" 2>/dev/null || true
        reported && break
        start
        continue
    fi
    if ((SECONDS - began >= next_rss)); then
        echo "$((SECONDS - began)) $(awk '/^VmRSS/ { print $2 }' "/proc/$game_pid/status" 2>/dev/null)" >>"$rss_log"
        next_rss=$((next_rss + 15))
    fi
    x=$((RANDOM % 1280))
    y=$((RANDOM % 720))
    roll=$((RANDOM % 100))
    {
        if ((roll < 45)); then
            if [[ $mode == editor ]]; then
                xdotool key --window "$window" "$(pick "${editor_keys[@]}")"
            else
                # Escape ends the game: rarely.
                if ((RANDOM % 200 == 0)); then
                    xdotool key --window "$window" Escape
                else
                    xdotool key --window "$window" "$(pick "${game_keys[@]}")"
                fi
            fi
        elif ((roll < 65)); then
            xdotool mousemove --window "$window" $x $y click 1
        elif ((roll < 75)); then
            xdotool mousemove --window "$window" $x $y mousedown 1 \
                mousemove --window "$window" $(((x + RANDOM % 200) % 1280)) $(((y + RANDOM % 200) % 720)) mouseup 1
        elif ((roll < 90)); then
            xdotool mousemove --window "$window" $x $y click --repeat $((1 + RANDOM % 20)) \
                $(pick 4 5)
        else
            xdotool keydown shift mousemove --window "$window" $x $y click --repeat \
                $((1 + RANDOM % 10)) $(pick 4 5) keyup shift
        fi
    } >/dev/null 2>&1 || true
    actions=$((actions + 1))
    sleep 0.0$((RANDOM % 10))
done
minutes=$(awk -v s=$((SECONDS - began)) 'BEGIN { printf "%.1f", s / 60 }')
saves=$(grep -c '^Saved' "$work/stdout" 2>/dev/null || true)
echo "$mode: $minutes min, $actions actions, $starts starts, ${saves:-0} saves"
echo "resident memory (seconds, KiB): $(tr '\n' ' ' <"$rss_log")"
if reported; then
    echo "SANITIZER REPORT:"
    grep -A40 -E 'ERROR: AddressSanitizer|runtime error:' "$work/stderr" | head -80
    echo "(kept in $work)"
    exit 1
fi
rm -rf "$work"
