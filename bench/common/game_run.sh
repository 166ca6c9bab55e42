# shellcheck shell=bash disable=SC2154
# Sourced by the benchmarks that run the real game under Xvfb: a work folder the game starts
# in, with data and settings of its own so no player's file changes a figure, and the CPU and
# frame counters the benchmarks read.
#
#   game_work NAME       makes $work (removed at exit, the game stopped first) with the shaders
#   start_game ARGS...   runs "$game" ARGS... in $work; sets game_pid and window (focused)
#   count_frames         before start_game: llvmpipe dumps a frames-a-second figure each half
#                        second into $work/hud/fps (GALLIUM_HUD, kept invisible)
#   cpu_ticks            the game's CPU time so far, in clock ticks (every thread)
#   frame_figures        how many figures llvmpipe has dumped so far
#
# The benchmark sets game (the program) and source_dir (the repository) before it calls these.

game_pid=""
game_work() {
    work=$(mktemp -d "${TMPDIR:-/tmp}/velmora-$1.XXXXXX")
    trap game_cleanup EXIT
    mkdir -p "$work/data" "$work/config"
    cp -r "$source_dir/shaders" "$work/shaders"
    ln -s "$source_dir/gui" "$work/gui"
}
game_cleanup() {
    if [[ -n "$game_pid" ]] && kill -0 "$game_pid" 2>/dev/null; then
        kill "$game_pid" 2>/dev/null || true
        wait "$game_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
count_frames() {
    mkdir -p "$work/hud"
    export GALLIUM_HUD=fps GALLIUM_HUD_VISIBLE=false GALLIUM_HUD_DUMP_DIR="$work/hud"
    export GALLIUM_HUD_PERIOD=0.5
}
start_game() {
    (
        cd "$work" || exit
        export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" ALSOFT_DRIVERS=null
        exec "$game" "$@" >"$work/stdout" 2>&1 </dev/null
    ) &
    game_pid=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Velmora$' | head -n 1)
    xdotool windowfocus --sync "$window"
}
cpu_ticks() {
    awk '{ print $14 + $15 }' "/proc/$game_pid/stat"
}
frame_figures() {
    if [[ -f "$work/hud/fps" ]]; then wc -l <"$work/hud/fps"; else echo 0; fi
}
