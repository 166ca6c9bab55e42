# shellcheck shell=bash
# Sourced where a shot is aimed with the mouse through real pointer input (the mouse test, the
# mouse campaign script), so both drag as a player's hand does.
#
# drag_along PLAN: PLAN is mouse_aim.py's line; presses on the ship, drags through the middle
# to where the game gives the shot and lets go there, then turns the wheel by the notches the
# speed still needs (up for more).
drag_along() {
    local px py tx ty notches
    read -r px py tx ty _ _ notches <<<"$1"
    xdotool mousemove --window "$WINDOW" "$px" "$py"
    sleep 0.1
    xdotool mousedown 1
    xdotool mousemove --window "$WINDOW" $(((px + tx) / 2)) $(((py + ty) / 2))
    sleep 0.05
    xdotool mousemove --window "$WINDOW" "$tx" "$ty"
    sleep 0.1
    xdotool mouseup 1
    if ((notches > 0)); then
        xdotool click --repeat "$notches" --delay 30 4
    elif ((notches < 0)); then
        xdotool click --repeat $((-notches)) --delay 30 5
    fi
}
