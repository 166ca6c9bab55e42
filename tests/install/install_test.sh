#!/usr/bin/env bash
# Installs the build into a temporary prefix, checks the desktop integration files, and starts
# the installed launcher from an unrelated directory under its own X server, then quits it.
set -euo pipefail
build=$(cd "$1" && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"

cmake --install "$build" --prefix "$prefix" >/dev/null

desktop-file-validate "$prefix/share/applications/org.velmora.Velmora.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/org.velmora.Velmora.metainfo.xml" >/dev/null
test -f "$prefix/share/icons/hicolor/scalable/apps/org.velmora.Velmora.svg"
test -f "$prefix/share/man/man6/velmora.6"
test -x "$prefix/bin/velmora-level"
test -L "$prefix/share/velmora/gui/nasaliza.ttf"
ls "$prefix/share/velmora/levels/"*.lvl >/dev/null
ls "$prefix/share/velmora/shaders/"*.fsh >/dev/null

version=$("$prefix/bin/velmora" --version)
case "$version" in
  *[0-9].[0-9]*) ;;
  *) echo "unexpected --version output: $version" >&2; exit 1 ;;
esac

mkdir "$work/elsewhere"
cd "$work/elsewhere"
export VELMORA_PREFIX="$prefix"
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" bash -c '
  set -u
  "$VELMORA_PREFIX/bin/velmora" > game.out 2>&1 &
  pid=$!
  window=$(timeout 30 xdotool search --sync --name "^Velmora$" | head -n 1)
  if [ -z "$window" ]; then
    echo "no Velmora window appeared" >&2; cat game.out >&2; kill "$pid"; exit 1
  fi
  xdotool key --window "$window" Escape
  status=0
  timeout 20 tail --pid="$pid" -f /dev/null || { echo "the game did not quit on Escape" >&2; kill "$pid"; exit 1; }
  wait "$pid" || status=$?
  cat game.out
  if [ "$status" -ne 0 ]; then echo "exit status $status" >&2; exit 1; fi
  grep -q "^Loading level: " game.out
'
echo "installed game started from another directory and quit cleanly"
