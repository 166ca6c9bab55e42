#!/usr/bin/env bash
# Builds the Debian package from a build folder and checks it as a player's machine would
# see it: the file name, every file in its place, Depends naming the package of every
# library the programs load, lintian without errors, and the game started through the
# packaged launcher from an unpacked copy, from an unrelated folder, under its own X
# server. Nothing is installed on this machine.
#   package_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$(realpath "$1")
source_dir=$(realpath "$2")

work=$(mktemp -d "${TMPDIR:-/tmp}/velmora-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; echo "FAIL: cpack" >&2; exit 1; }
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
deb="$work/out/velmora_${version}_$(dpkg --print-architecture).deb"
[[ -f "$deb" ]] || { ls "$work/out" >&2; echo "FAIL: no $(basename "$deb")" >&2; exit 1; }
echo "built $(basename "$deb")"

field() { dpkg-deb --field "$deb" "$1"; }
[[ "$(field Package)" == velmora ]] || fail "Package: $(field Package)"
[[ "$(field Section)" == games ]] || fail "Section: $(field Section)"
echo "Depends: $(field Depends)"

# Every file in its place, as its kind: f a file, x an executable, l a link.
root="$work/root"
dpkg-deb --extract "$deb" "$root"
expect() {
    local kind=$1 path=$2
    case $kind in
        f) [[ -f "$root$path" && ! -L "$root$path" ]] ;;
        x) [[ -f "$root$path" && -x "$root$path" ]] ;;
        l) [[ -L "$root$path" ]] ;;
    esac || fail "missing ($kind) $path"
}
expect x /usr/games/velmora
expect x /usr/games/velmora-level
expect x /usr/libexec/velmora/velmora
expect f /usr/share/applications/org.velmora.Velmora.desktop
expect f /usr/share/metainfo/org.velmora.Velmora.metainfo.xml
expect f /usr/share/icons/hicolor/scalable/apps/org.velmora.Velmora.svg
expect f /usr/share/man/man6/velmora.6.gz
expect f /usr/share/man/man6/velmora-level.6.gz
expect f /usr/share/doc/velmora/copyright
expect f /usr/share/doc/velmora/changelog.gz
expect l /usr/share/games/velmora/gui/nasaliza.ttf
data=/usr/share/games/velmora
for file in "$source_dir"/levels/*.lvl "$source_dir"/shaders/*.[vf]sh; do
    relative=${file#"$source_dir"/}
    cmp -s "$file" "$root$data/$relative" || fail "$data/$relative differs from the source"
done
# Nothing outside the places Debian keeps a game in; owned by root.
outside=$(dpkg-deb --contents "$deb" |
    awk '{ print $6 }' | grep -Ev '^\./(usr/?|usr/(games|libexec|share)(/.*)?)$' || true)
[[ -z "$outside" ]] || fail "files outside /usr/games, /usr/libexec and /usr/share: $outside"
owners=$(dpkg-deb --contents "$deb" | awk '$2 != "root/root"' || true)
[[ -z "$owners" ]] || fail "not owned by root: $owners"
[[ "$(zcat "$root/usr/share/doc/velmora/changelog.gz" | sed -n 1p)" == "velmora ($version) "* ]] ||
    fail "the changelog's newest entry is not $version"
desktop-file-validate "$root/usr/share/applications/org.velmora.Velmora.desktop" ||
    fail "desktop entry"

# Depends: the font, and for each library a program loads, the package that holds it.
# The names alone, one a line: "libc6 (>= 2.35), fonts-play" gives libc6 and fonts-play.
depends=$(field Depends | tr ',|' '\n\n' | awk 'NF { print $1 }')
grep -Fxq fonts-play <<<"$depends" || fail "Depends lacks fonts-play"
for program in /usr/games/velmora-level /usr/libexec/velmora/velmora; do
    [[ "$(file -b "$root$program")" == *', stripped'* ]] || fail "$program is not stripped"
    for soname in $(objdump -p "$root$program" | awk '$1 == "NEEDED" { print $2 }'); do
        library=$(ldconfig -p | awk -v n="$soname" '$1 == n && !found { print $NF; found = 1 }')
        [[ -n "$library" ]] || { fail "$soname of $program not found on this machine"; continue; }
        owner=$(dpkg-query --search "$(realpath "$library")" 2>/dev/null | sed -n '1s/:.*//p') ||
            true
        [[ -n "$owner" ]] || owner=$(dpkg-query --search "$library" | sed -n '1s/:.*//p')
        grep -Fxq "$owner" <<<"$depends" ||
            fail "Depends lacks $owner (for $soname of $program)"
    done
done

# lintian: no errors. Warnings and notes are printed for the reader.
lintian --info --fail-on error "$deb" || fail "lintian reports errors"

# The packaged launcher from an unrelated folder finds the game and its data. The font
# comes from fonts-play, a dependency: the unpacked tree gets this machine's copy of it.
font_link=$(readlink "$root$data/gui/nasaliza.ttf")
[[ "$font_link" != /* ]] || fail "the font link is absolute: $font_link"
font=$(realpath -m "$root$data/gui/$font_link")
mkdir -p "$(dirname "$font")"
ln -s "${font#"$root"}" "$font"
tree_before=$(cd "$root" && find . | LC_ALL=C sort)
mkdir "$work/elsewhere"
cd "$work/elsewhere"
version_line=$("$root/usr/games/velmora" --version)
[[ "$version_line" == *"$version"* ]] || fail "velmora --version: $version_line"

levels=$(cd "$source_dir/levels" && ls *.lvl | LC_ALL=C sort | sed 's/\.lvl$//')
expected="Loaded levels: $(wc -l <<<"$levels")"$'\n'"$levels"$'\n'"Loading level: $(head -n 1 <<<"$levels")"

export GAME="$root/usr/games/velmora" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" ALSOFT_DRIVERS=null
export LP_NUM_THREADS=1
xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" bash -c '
  set -u
  "$GAME" >game.out 2>game.err </dev/null &
  pid=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --name "^Velmora$" | head -n 1)
  if [ -z "$window" ]; then echo "no Velmora window appeared" >&2; kill "$pid"; exit 1; fi
  xdotool key --window "$window" Escape
  timeout 20 tail --pid="$pid" -f /dev/null || { echo "no exit after Escape" >&2; kill "$pid"; exit 1; }
  wait "$pid"
' || fail "the packaged game did not start and quit cleanly"
[[ "$(cat game.out)" == "$expected" ]] ||
    fail "game output:"$'\n'"$(cat game.out)"$'\n'"expected:"$'\n'"$expected"
[[ ! -s game.err ]] || fail "game errors: $(cat game.err)"

# Paths as the player typed them, from their own folder: the installed tool finds a replay's
# level in the installed campaign, the game watches that replay by its relative path, and
# the editor opens and saves a relative level file where the player is, not in the data.
mkdir shots
tool="$root/usr/games/velmora-level"
"$tool" solve "$root$data/levels/01-first-flight.lvl" --replay shots/first.replay >tool.out ||
    fail "velmora-level solve --replay: $(cat tool.out)"
verdict=$("$tool" replay shots/first.replay 2>&1) || fail "velmora-level replay: $verdict"
[[ "$verdict" == *$'\n'matches ]] || fail "velmora-level replay printed: $verdict"
cp "$source_dir/levels/02-long-throw.lvl" mine.lvl
chmod u+w mine.lvl
xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" bash -c '
  set -u
  # press PID KEY UNTIL: KEY in the game window of PID, again each second until UNTIL holds
  # (a window found while it is being made may not take the key yet).
  press() {
    local pid=$1 key=$2 until=$3 window
    for _ in $(seq 30); do
      window=$(xdotool search --onlyvisible --name "^Velmora" 2>/dev/null | head -n 1)
      [ -n "$window" ] && xdotool windowfocus --sync "$window" key "$key" 2>/dev/null
      sleep 1
      eval "$until" && return 0
      kill -0 "$pid" 2>/dev/null || return 1
    done
    return 1
  }
  "$GAME" --replay shots/first.replay >replay.out 2>&1 </dev/null &
  pid=$!
  press $pid Escape "! kill -0 $pid 2>/dev/null" || { echo "--replay: no exit on Escape" >&2; kill $pid; }
  "$GAME" --edit mine.lvl >edit.out 2>&1 </dev/null &
  pid=$!
  press $pid ctrl+s "grep -q \"^Saved \" edit.out" || echo "--edit: nothing saved" >&2
  kill $pid 2>/dev/null
  wait $pid 2>/dev/null
  true
' || fail "the packaged game with relative paths"
grep -qx 'Loading level: 01-first-flight' replay.out ||
    fail "velmora --replay with a relative path said: $(cat replay.out)"
grep -qx "Saved $work/elsewhere/mine.lvl" edit.out ||
    fail "velmora --edit with a relative path said: $(cat edit.out)"
"$tool" check mine.lvl >/dev/null || fail "the saved mine.lvl is not a level"
[[ ! -e "$root$data/mine.lvl" ]] || fail "the editor saved into the data folder"

[[ "$(cd "$root" && find . | LC_ALL=C sort)" == "$tree_before" ]] ||
    fail "the game changed its installed files"

if ((failures)); then
    echo "$failures failures" >&2
    exit 1
fi
echo "package $(basename "$deb") checked"
