#!/usr/bin/env bash
# The player's comfort settings: white text where the file asks for it (and the overlays'
# texts in the chosen colour), the mute kept from one game to the next ("Sound off" at the
# next start), and a line the game cannot use said on the screen as well as on the terminal.
source "$(dirname "$0")/lib.sh"
setup_workdir
write_level alpha "$WINNING_LEVEL"
export XDG_CONFIG_HOME="$WORK/config"
mkdir -p "$XDG_CONFIG_HOME/velmora"
readonly SETTINGS="$XDG_CONFIG_HOME/velmora/settings.conf"
readonly REGION_SOUND_OFF='220x40+1060+70'
readonly REGION_BOTTOM='1000x56+270+600'

# white_pixels PICTURE: how many of its pixels are (near) white.
white_pixels() {
    convert "$1" -fuzz 10% -fill black +opaque white -fill white -opaque white \
        -format '%[fx:round(mean*w*h)]' info:
}

# colour_pixels PICTURE COLOUR: how many of its pixels are (near) that colour.
colour_pixels() {
    convert "$1" -fuzz 10% -fill black +opaque "$2" -fill white -opaque "$2" \
        -format '%[fx:round(mean*w*h)]' info:
}

# The overlays' texts follow the chosen colour too. Each row: the colour line, the keys that
# open the overlay, the region of its texts, the colour they must be drawn in and a text the
# region shows once the overlay is open.
overlay_cases=(
    'yellow|l|800x170+240+140|#ffe640|Endless'
)
for row in "${overlay_cases[@]}"; do
    IFS='|' read -r colour keys region drawn shown <<<"$row"
    printf 'ui.text-colour = %s\n' "$colour" >"$SETTINGS"
    start_game
    wait_for_text "$REGION_LAUNCH" 'Launch speed: +3\.0'
    key $keys
    wait_for_text "$region" "$shown"
    shot "$WORK/overlay-$colour.png" "$region"
    stop_game
    (($(colour_pixels "$WORK/overlay-$colour.png" "$drawn") > 300)) ||
        fail "the overlay opened by '$keys' is not drawn in $colour"
done
rm -f "$SETTINGS"

# The game's own green: no white in the launch lines.
start_game
wait_for_text "$REGION_LAUNCH" 'Launch speed: +3\.0'
shot "$WORK/green.png" "$REGION_LAUNCH"
stop_game
(($(white_pixels "$WORK/green.png") < 20)) || fail "white pixels in the green HUD"

printf '%s\n' '# mine' 'ui.text-colour = white' 'ui.panel-opacity = 500' >"$SETTINGS"
start_game
wait_for_text "$REGION_LAUNCH" 'Launch speed: +3\.0'
shot "$WORK/white.png" "$REGION_LAUNCH"
(($(white_pixels "$WORK/white.png") > 300)) || fail "the HUD's text is not white"
wait_for_text "$REGION_BOTTOM" 'Settings line 3: ui.panel.opacity'
shot "$WORK/told.png"
# M: "Sound off", and the file keeps it.
key m
wait_for_text "$REGION_SOUND_OFF" 'Sound off'
deadline=$((SECONDS + 10))
until grep -q '^sound.muted = yes$' "$SETTINGS"; do
    ((SECONDS < deadline)) || fail "the mute was not kept: $(cat "$SETTINGS")"
    sleep 0.1
done
stop_game
[[ "$GAME_STATUS" == 0 ]] || fail "exit status $GAME_STATUS"
grep -q '^Settings line 3: ui.panel-opacity = 500 is not allowed' "$WORK/stdout" ||
    fail "the terminal was not told of line 3"

# The next game starts without sound, and says so.
start_game
wait_for_text "$REGION_SOUND_OFF" 'Sound off'
shot "$WORK/muted.png"
stop_game
expected=$'# mine\nui.text-colour = white\nui.panel-opacity = 500\nsound.muted = yes'
[[ "$(cat "$SETTINGS")" == "$expected" ]] || fail "settings file: $(cat "$SETTINGS")"
echo "ok"
