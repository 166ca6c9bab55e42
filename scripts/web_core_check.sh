#!/usr/bin/env bash
# web_core_check.sh TOOL CHECK_JS: the core built for the page (CHECK_JS, run in node) against
# the desktop's level tool (TOOL): every campaign level's fixed set of shots and its solve
# must print the same lines, and a solve's replay written by either must verify on the other.
# Prints "N passed, N failed".
set -uo pipefail
tool=$(realpath "$1")
check=$(realpath "$2")
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0
failed=0
verdict() { # verdict NAME STATUS
  if [ "$2" -eq 0 ]; then passed=$((passed + 1)); else
    failed=$((failed + 1))
    echo "FAILED: $1"
  fi
}

# The same shots as scripts/level_tool_outputs.sh plays.
shots=()
for angle in 0 17.5 41.2 66.6 90 112.3 135 158.9 180 203.7 225 249.1 270 291.4 315 338.8; do
  for speed in 1.4 3.3 5.8; do shots+=("--angle $angle --speed $speed"); done
done
for angle in 10.1 95.5 188.8 275.2; do
  shots+=("--angle $angle --speed 4.4 --boost-tick 40")
  shots+=("--angle $angle --speed 2.7 --boost-tick 150 --fire-ticks 20,90,160")
  shots+=("--angle $angle --speed 6.6 --fire-ticks 1,5,300")
  shots+=("--angle $angle --speed 3.9 --max-ticks 333")
done

levels=(levels/*.lvl)
for level in "${levels[@]}"; do
  base=$(basename "$level" .lvl)
  i=0
  for shot in "${shots[@]}"; do
    # shellcheck disable=SC2086
    echo "$base.simulate.$i: $("$tool" simulate "$level" $shot 2>&1)"
    i=$((i + 1))
  done
  echo "$base.solve: $("$tool" solve "$level" 2>&1)"
done >"$work/desktop.txt"
node "$check" table "${levels[@]}" >"$work/page.txt" 2>&1
diff "$work/desktop.txt" "$work/page.txt" >"$work/table.diff"
status=$?
verdict "attempts and solves of $(wc -l <"$work/desktop.txt") lines differ:
$(head -20 "$work/table.diff")" $status

for level in levels/01-first-flight.lvl levels/05-slingshot.lvl levels/12-twin-holes.lvl; do
  base=$(basename "$level" .lvl)
  "$tool" solve "$level" --replay "$work/$base.desktop.vreplay" >/dev/null
  node "$check" replay "$work/$base.desktop.vreplay" "$level" >"$work/out" 2>&1
  status=$?
  grep -qx matches "$work/out" || status=1
  verdict "desktop replay of $base in the page: $(cat "$work/out")" $status
  node "$check" solve-replay "$level" "$work/$base.page.vreplay" &&
    "$tool" replay "$work/$base.page.vreplay" --level "$level" >"$work/out" 2>&1
  status=$?
  grep -qx matches "$work/out" || status=1
  verdict "page replay of $base on the desktop: $(cat "$work/out")" $status
done
echo "$passed passed, $failed failed"
((failed == 0))
