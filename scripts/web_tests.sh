#!/usr/bin/env bash
# web_tests.sh BUILD WEB_BUILD: the page's tests, after `make web`: the core built for the
# page against the desktop's (in node).
set -euo pipefail
build=$1
web=$2
cd "$(dirname "$0")/.."
echo "The core in node against the desktop's level tool:"
bash scripts/web_core_check.sh "$build/tools/velmora-level" "$web/velmora-core-check.js"
echo "Numbers as text in the page's library against the desktop's:"
numbers="$web/number-text"
mkdir -p "$numbers"
g++ -std=c++20 -O2 web/test/number_text.cpp -o "$numbers/desktop"
NODE_PATH=/usr/share/nodejs em++ -std=c++20 -O2 -sWASM_ASYNC_COMPILATION=0 \
  -include web/compat/page_compat.hpp web/test/number_text.cpp -o "$numbers/page.js"
"$numbers/desktop" >"$numbers/desktop.txt"
node "$numbers/page.js" >"$numbers/page.txt"
if cmp -s "$numbers/desktop.txt" "$numbers/page.txt" && grep -qx 'round trips failed: 0' "$numbers/page.txt"; then
  echo "1 passed, 0 failed"
else
  diff "$numbers/desktop.txt" "$numbers/page.txt" | head -n 6
  echo "0 passed, 1 failed"
  exit 1
fi
echo "The page in headless chromium:"
bash scripts/web_page_test.sh "$build" "$web"
