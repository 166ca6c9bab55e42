# Helpers for the end-to-end tests: a scratch working directory with levels, shaders and
# the font, the game started in it, keys through XTEST, screenshots and OCR.
# Sourced by each test with VELMORA (the executable) and SOURCE_DIR set.

set -euo pipefail

# The game's software renderer takes every core it finds; the screenshots and OCR of the
# test then crawl. One thread each keeps both responsive on a small machine.
export LP_NUM_THREADS=${LP_NUM_THREADS:-1}
export OMP_THREAD_LIMIT=1
export MAGICK_THREAD_LIMIT=1

# The game's sound goes to OpenAL Soft's silent output: a test machine without a sound card
# would otherwise add the game's no-audio line to every output compared, and one with a
# card would play the effects aloud. The sound test chooses its own output.
export ALSOFT_DRIVERS=null

# The game runs in another directory.
VELMORA=$(realpath "$VELMORA")

fail() {
    echo "FAIL: $*" >&2
    if [[ -n "${WORK:-}" && -f "$WORK/stdout" ]]; then
        echo "--- game output:" >&2
        cat "$WORK/stdout" >&2
    fi
    exit 1
}

# A fresh working directory, removed again when the test ends.
setup_workdir() {
    WORK=$(mktemp -d "${TMPDIR:-/tmp}/velmora-e2e.XXXXXX")
    mkdir "$WORK/levels"
    cp -r "$SOURCE_DIR/shaders" "$WORK/shaders"
    ln -s "$SOURCE_DIR/gui" "$WORK/gui"
    # The game keeps progress under the data home and reads its settings under the config
    # home: never the real ones in a test, whose contents would change what the game prints.
    export XDG_DATA_HOME="$WORK/data" XDG_CONFIG_HOME="$WORK/config"
    trap cleanup EXIT
}

cleanup() {
    if [[ -n "${GAME_PID:-}" ]] && kill -0 "$GAME_PID" 2>/dev/null; then
        kill "$GAME_PID" 2>/dev/null || true
        wait "$GAME_PID" 2>/dev/null || true
    fi
    if [[ -n "${KEEP_WORK:-}" ]]; then
        echo "work directory kept: $WORK" >&2
    else
        rm -rf "$WORK"
    fi
}

# write_level NAME TEXT
write_level() {
    printf '%s\n' "$2" >"$WORK/levels/$1.lvl"
}

# The start planet below the target planet, both at rest: a straight-up launch lands on
# the target. Colours on the 0 to 1 scale.
readonly WINNING_LEVEL='0
2
10 30 0.2 0.5 1.0 640 200 0 0
100 30 1.0 0.4 0.2 640 500 0 0
0
0'

# start_game [ARGS...]: runs the game in the work directory, waits for its window.
start_game() {
    (cd "$WORK" && exec "$VELMORA" "$@" >"$WORK/stdout" 2>"$WORK/stderr" </dev/null) &
    GAME_PID=$!
    # Only a mapped window can take the input focus.
    WINDOW=$(timeout 20 xdotool search --sync --onlyvisible --name '^Velmora$' | head -n 1) ||
        fail "no window titled Velmora"
    read_geometry
    xdotool windowfocus --sync "$WINDOW"
}

# read_geometry: WIN_X, WIN_Y, WIN_W and WIN_H of the game window as it is now.
read_geometry() {
    local geometry
    geometry=$(xdotool getwindowgeometry --shell "$WINDOW")
    WIN_X=$(sed -n 's/^X=//p' <<<"$geometry")
    WIN_Y=$(sed -n 's/^Y=//p' <<<"$geometry")
    WIN_W=$(sed -n 's/^WIDTH=//p' <<<"$geometry")
    WIN_H=$(sed -n 's/^HEIGHT=//p' <<<"$geometry")
}

# wait_for_geometry WxH+X+Y: polls until the window has that size and position.
wait_for_geometry() {
    local deadline=$((SECONDS + 10))
    while ((SECONDS <= deadline)); do
        read_geometry
        [[ "${WIN_W}x${WIN_H}+${WIN_X}+${WIN_Y}" == "$1" ]] && return 0
        sleep 0.1
    done
    fail "window at ${WIN_W}x${WIN_H}+${WIN_X}+${WIN_Y}, expected $1"
}

# key KEY...: each key pressed and released through XTEST, into the focused window.
key() {
    xdotool key --delay 60 "$@"
}

# stop_game: Escape, then waits for the game to end (fails after 15 s) and sets
# GAME_STATUS to its exit status.
stop_game() {
    key Escape
    wait_for_exit 150 "the game did not end after Escape"
}

# wait_for_exit TENTHS MESSAGE: waits up to TENTHS tenths of a second for the game to end,
# failing with MESSAGE if it does not, and sets GAME_STATUS to its exit status.
wait_for_exit() {
    local waited=0
    while kill -0 "$GAME_PID" 2>/dev/null; do
        ((waited++ < $1)) || fail "$2"
        sleep 0.1
    done
    GAME_STATUS=0
    wait "$GAME_PID" || GAME_STATUS=$?
    GAME_PID=
}

# shot FILE [REGION]: the game window's picture, or a WxH+X+Y region of it (window
# pixels from its top-left corner). Only that region is read from the screen.
shot() {
    local region=${2:-${WIN_W}x${WIN_H}+0+0}
    local size=${region%%+*} offset=${region#*+}
    local x=$((${offset%%+*} + WIN_X)) y=$((${offset#*+} + WIN_Y))
    import -window root -crop "${size}+${x}+${y}" +repage "$1"
}

# read_text PICTURE: OCR of a picture of light text on a dark background.
read_text() {
    convert "$1" -resize 300% -colorspace Gray -negate -threshold 60% "$WORK/ocr.pgm"
    tesseract "$WORK/ocr.pgm" - --psm 6 2>/dev/null | tr -s ' \n' ' '
}

# wait_for_text REGION PATTERN [SECONDS]: polls the region until its OCR matches the
# extended regular expression; fails with the last reading.
wait_for_text() {
    local region=$1 pattern=$2 seconds=${3:-15}
    local deadline=$((SECONDS + seconds)) text=""
    while ((SECONDS <= deadline)); do
        shot "$WORK/poll.ppm" "$region"
        text=$(read_text "$WORK/poll.ppm")
        if grep -Eq -- "$pattern" <<<"$text"; then
            return 0
        fi
        sleep 0.1
    done
    fail "expected /$pattern/ in $region, read '$text'"
}

# wait_for_brief_text REGION PATTERN [SECONDS]: for a line that stands only a moment (the
# speed line's two seconds). The region is captured as fast as the machine allows, and read
# only afterwards, each distinct picture once: on a busy machine one OCR reading can take
# longer than the line stands, so polling with a reading per capture can miss it. Capturing
# stops once the region has changed and come back to its first picture, or after SECONDS.
wait_for_brief_text() {
    local region=$1 pattern=$2 seconds=${3:-8}
    local deadline=$((SECONDS + seconds)) count=0 first="" sum="" changed=0 text="" seen=" "
    rm -rf "$WORK/brief" && mkdir "$WORK/brief"
    while ((SECONDS <= deadline)); do
        shot "$WORK/brief/$count.ppm" "$region"
        sum=$(md5sum <"$WORK/brief/$count.ppm")
        count=$((count + 1))
        if [[ -z "$first" ]]; then
            first=$sum
        elif [[ "$sum" != "$first" ]]; then
            changed=1
        elif ((changed)); then
            break
        fi
    done
    local i
    for ((i = 0; i < count; i++)); do
        sum=$(md5sum <"$WORK/brief/$i.ppm")
        [[ "$seen" == *" $sum "* ]] && continue
        seen+="$sum "
        text=$(read_text "$WORK/brief/$i.ppm")
        if grep -Eq -- "$pattern" <<<"$text"; then
            return 0
        fi
    done
    fail "expected /$pattern/ in $region at some moment of $count captures, read '$text'"
}

# difference A B: mean absolute difference of two pictures of one size (0 to 1).
difference() {
    # compare exits 1 when the pictures differ, which is what is measured here.
    { compare -metric MAE "$1" "$2" null: 2>&1 || true; } | sed -n 's/.*(\(.*\)).*/\1/p'
}

# expect_change REGION THRESHOLD COMMAND...: runs the command (a key, a click) and polls
# until the region's picture differs from the one before by more than THRESHOLD.
expect_change() {
    local region=$1 threshold=$2
    shift 2
    shot "$WORK/before.ppm" "$region"
    "$@"
    local deadline=$((SECONDS + 10)) change=0
    while ((SECONDS <= deadline)); do
        shot "$WORK/after.ppm" "$region"
        change=$(difference "$WORK/before.ppm" "$WORK/after.ppm")
        if greater "$change" "$threshold"; then
            echo "$*: $change"
            return 0
        fi
        sleep 0.1
    done
    fail "'$*' changed $region by only $change"
}

# greater A B: true when the number A is greater than the number B.
greater() {
    awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'
}

# Regions of the window (pixels from the top-left corner).
readonly REGION_LEVEL_PANEL='300x130+0+0'
readonly REGION_SCORE='300x36+0+34'
readonly REGION_LEVEL_LINE='300x36+0+4'
readonly REGION_STATUS='300x36+0+64'
readonly REGION_LAUNCH='300x70+0+650'
readonly REGION_BANNER='420x90+430+320'
