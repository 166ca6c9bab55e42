#!/usr/bin/env bash
# web_page_test.sh BUILD WEB_BUILD: the page in Debian's chromium, headless, served on
# 127.0.0.1 and driven by web/test/page_test.mjs (puppeteer-core from npm, the system's
# browser), then held against the desktop: level 01's first frame against the desktop game's
# screenshot under Xvfb, the page's replay of its win verified by the desktop's level tool.
# Also the page's weight as a host serves it (gzip). Prints "N passed, N failed".
set -uo pipefail
build=$(realpath "$1")
web=$(realpath "$2")
cd "$(dirname "$0")/.."
top=$(pwd)
tool="$build/tools/velmora-level"
driver="$web/page-test"
out="$driver/out"
serve="$driver/serve"
passed=0
failed=0
verdict() { # verdict NAME STATUS
  if [ "$2" -eq 0 ]; then
    passed=$((passed + 1))
    echo "ok: $1"
  else
    failed=$((failed + 1))
    echo "FAILED: $1"
  fi
}

# The test driver from npm, once per build folder, at the versions of the lock file.
mkdir -p "$driver"
if ! cmp -s web/test/package-lock.json "$driver/package-lock.json" || ! [ -d "$driver/node_modules" ]; then
  cp web/test/package.json web/test/package-lock.json "$driver/"
  (cd "$driver" && npm ci --no-audit --no-fund --loglevel=error >/dev/null) || {
    echo "FAILED: npm ci of the page's test driver"
    exit 1
  }
fi
cp web/test/page_test.mjs "$driver/"

rm -rf "$out" "$serve"
mkdir -p "$out" "$serve"
for file in "$web"/page/*; do ln -s "$file" "$serve/"; done
"$tool" solve levels/01-first-flight.lvl --replay "$serve/desktop.replay" >/dev/null

# The page's weight: every file as a host sends it, gzip-compressed.
weight=0
for file in "$web"/page/*; do
  weight=$((weight + $(gzip -9 -c "$file" | wc -c)))
done
echo "page weight: $weight bytes compressed ($(du -cb "$web"/page/* | tail -n 1 | cut -f1) bytes as built)"
((weight <= 4 * 1024 * 1024))
status=$?
verdict "the page weighs at most 4 MB compressed" $status

port=$((20000 + RANDOM % 20000))
python3 -m http.server "$port" --bind 127.0.0.1 --directory "$serve" >"$driver/server.log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null' EXIT
for _ in $(seq 50); do
  curl -sf "http://127.0.0.1:$port/index.html" >/dev/null && break
  sleep 0.1
done

node "$driver/page_test.mjs" "http://127.0.0.1:$port" "$out" "$("$tool" code levels/05-slingshot.lvl)" |
  tee "$out/driver.log"
page_failed=$(grep -c '^FAILED' "$out/driver.log")
page_passed=$(grep -c '^ok' "$out/driver.log")
passed=$((passed + page_passed))
failed=$((failed + page_failed))

# Level 01 in the desktop game under Xvfb, at about the same moment after its first frame.
xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" bash -c '
  cd "$1" && "$2/velmora" 01-first-flight >/dev/null 2>&1 &
  game=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name "^Velmora$" | head -n 1)
  sleep 1.5
  import -window "$window" "$3/desktop-first-frame.png"
  kill "$game"
' sh "$top" "$build" "$out" 2>/dev/null
if [ -f "$out/desktop-first-frame.png" ] && [ -f "$out/first-frame.png" ]; then
  # Pixels that differ by more than a quarter of the range in any channel: the stars twinkle
  # and the target's flag turns between the two moments, antialiasing differs at edges.
  differing=$(compare -metric AE -fuzz 25% "$out/desktop-first-frame.png" "$out/first-frame.png" \
    "$out/first-frame-difference.png" 2>&1 >/dev/null | cut -d' ' -f1)
  echo "first frame: $differing of 921600 pixels differ from the desktop's by more than 25 %"
  [[ "$differing" =~ ^[0-9]+$ ]] && ((differing <= 921600 / 100))
  status=$?
  verdict "level 01's first frame matches the desktop's within 1 % of its pixels" $status
else
  verdict "level 01's first frame taken on the desktop and in the page" 1
fi

"$tool" replay "$out/page.replay" >"$out/page-replay.txt" 2>&1
grep -qx matches "$out/page-replay.txt"
status=$?
verdict "the page's replay verifies on the desktop: $(tr '\n' ' ' <"$out/page-replay.txt")" $status

echo "$passed passed, $failed failed"
((failed == 0))
