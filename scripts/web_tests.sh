#!/usr/bin/env bash
# web_tests.sh BUILD WEB_BUILD: the page's tests, after `make web`: the core built for the
# page against the desktop's (in node).
set -euo pipefail
build=$1
web=$2
cd "$(dirname "$0")/.."
echo "The core in node against the desktop's level tool:"
bash scripts/web_core_check.sh "$build/tools/velmora-level" "$web/velmora-core-check.js"
echo "The page in headless chromium:"
bash scripts/web_page_test.sh "$build" "$web"
