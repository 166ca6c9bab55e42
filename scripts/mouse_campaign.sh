#!/usr/bin/env bash
# Plays every campaign level with the mouse alone, through real pointer input: the level
# tool's winning shot of each level is dragged from the ship (tenths, as mouse.snap = tenths
# sets it), the wheel finishes the speed where the pointer cannot reach it, a click on the
# ship launches. Prints one line per level: won, or what happened.
#
#   xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" \
#       env VELMORA=build/velmora VELMORA_LEVEL=build/tools/velmora-level SOURCE_DIR=$PWD \
#       bash scripts/mouse_campaign.sh
source "$SOURCE_DIR/tests/e2e/lib.sh"
source "$SOURCE_DIR/tests/e2e/mouse_drag.sh"
set +e
setup_workdir
cp "$SOURCE_DIR"/levels/*.lvl "$WORK/levels/"
export XDG_CONFIG_HOME="$WORK/config"
mkdir -p "$XDG_CONFIG_HOME/velmora"
echo "mouse.snap = tenths" >"$XDG_CONFIG_HOME/velmora/settings.conf"
VELMORA_LEVEL=$(realpath "$VELMORA_LEVEL")
AIM_TOOL="$SOURCE_DIR/tests/e2e/mouse_aim.py"
won=0
for file in "$WORK"/levels/*.lvl; do
    name=$(basename "$file" .lvl)
    read -r _ angle _ speed _ < <("$VELMORA_LEVEL" solve "$file")
    aim=$(awk -v a="$angle" 'BEGIN { printf "%d", a * 10 + 0.5 }')
    fast=$(awk -v s="$speed" 'BEGIN { printf "%d", s * 10 + 0.5 }')
    start_game "$name"
    wait_for_text "$REGION_LAUNCH" 'Launch speed: +3\.0'
    if ! plan=$(python3 "$AIM_TOOL" "$file" "$WIN_W" "$WIN_H" 900 "$aim" "$fast" tenths); then
        echo "$name: no pixel gives $angle / $speed"
        stop_game
        continue
    fi
    drag_along "$plan"
    read -r _ _ _ _ _ _ notches <<<"$plan"
    shown=$(printf '%d.%d' $((fast / 10)) $((fast % 10)))
    wait_for_text "$REGION_LAUNCH" "Launch speed: +${shown//./\\.}" 10 >/dev/null 2>&1 ||
        echo "$name: the HUD does not show speed $shown"
    read -r px py _ < <(python3 "$AIM_TOOL" "$file" "$WIN_W" "$WIN_H" "$aim" "$aim" "$fast" tenths)
    xdotool mousemove --window "$WINDOW" "$px" "$py" click 1
    if (wait_for_text "$REGION_BANNER" 'You ?won' 40) >/dev/null 2>&1; then
        echo "$name: won at $angle / $speed ($notches wheel notches), mouse only"
        won=$((won + 1))
    else
        shot "$WORK/$name.png"
        cp "$WORK/$name.png" "/tmp/mouse-campaign-$name.png"
        echo "$name: not won at $angle / $speed; picture in /tmp/mouse-campaign-$name.png"
    fi
    kill "$GAME_PID" 2>/dev/null
    wait "$GAME_PID" 2>/dev/null
    GAME_PID=
done
echo "won with the mouse alone: $won of $(ls "$WORK"/levels/*.lvl | wc -l)"
