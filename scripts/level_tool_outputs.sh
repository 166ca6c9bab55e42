#!/usr/bin/env bash
# level_tool_outputs.sh TOOL OUTDIR [LEVEL...]: runs one velmora-level binary over the shipped
# levels and the guide's levels (or the levels given) and keeps everything it prints and draws:
# simulate over a fixed set of shots (plain, boosted, boxes fired, short tick limits), solve,
# and map (its line and its PNG). Run it for two builds and compare the folders with
# `diff -r`; the last line says how many outputs were written.
set -euo pipefail
tool=$1
out=$2
shift 2
cd "$(dirname "$0")/.."
if (($#)); then levels=("$@"); else levels=(levels/*.lvl docs/*.lvl); fi
mkdir -p "$out"
count=0
keep() { # keep NAME ARGS...: the command's output and exit status in NAME
  local name=$1
  shift
  { "$tool" "$@" 2>&1 || echo "exit status $?"; } >"$out/$name"
  count=$((count + 1))
}
for level in "${levels[@]}"; do
  base=$(basename "$level" .lvl)
  shots=()
  for angle in 0 17.5 41.2 66.6 90 112.3 135 158.9 180 203.7 225 249.1 270 291.4 315 338.8; do
    for speed in 1.4 3.3 5.8; do shots+=("--angle $angle --speed $speed"); done
  done
  for angle in 10.1 95.5 188.8 275.2; do
    shots+=("--angle $angle --speed 4.4 --boost-tick 40")
    shots+=("--angle $angle --speed 2.7 --boost-tick 150 --fire-ticks 20,90,160,230")
    shots+=("--angle $angle --speed 6.6 --fire-ticks 1,5,300")
    shots+=("--angle $angle --speed 3.9 --max-ticks 333")
  done
  i=0
  for shot in "${shots[@]}"; do
    # shellcheck disable=SC2086
    keep "$base.simulate.$i" simulate "$level" $shot
    i=$((i + 1))
  done
  keep "$base.solve" solve "$level"
  keep "$base.map" map "$level" -o "$out/$base.map.png"
  count=$((count + 1))
done
echo "$count outputs in $out"
