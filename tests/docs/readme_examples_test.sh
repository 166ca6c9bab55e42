#!/usr/bin/env bash
# Every example session of the README ("$ velmora-level ..." followed by its output) runs
# as shown from a fresh clone's top folder, with the level tool just built.
#   readme_examples_test.sh SOURCE_DIR TOOL_DIR
set -euo pipefail
source_dir=$(realpath "$1")
export PATH="$(realpath "$2"):$PATH"
# In a copy of the files the examples read, so what they write stays out of the tree.
scratch=$(mktemp -d "${TMPDIR:-/tmp}/velmora-readme.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
cp -r "$source_dir/docs" "$source_dir/levels" "$scratch/"
cd "$scratch"

examples=0
failures=0
check() {
    local command=$1 expected=$2 actual
    actual=$(bash -c "$command" 2>&1) || true
    examples=$((examples + 1))
    if [[ "$actual" != "$expected" ]]; then
        failures=$((failures + 1))
        printf 'FAIL: $ %s\n--- expected:\n%s\n--- got:\n%s\n' "$command" "$expected" "$actual" >&2
    fi
}

# Inside fenced blocks, a line "$ command" starts an example; the lines up to the next
# command or the end of the block are its output.
in_block=0
command=""
expected=""
while IFS= read -r line || [[ -n "$line" ]]; do
    if [[ "$line" == '```'* ]]; then
        if ((in_block)) && [[ -n "$command" ]]; then
            check "$command" "$expected"
        fi
        in_block=$((1 - in_block))
        command=""
        expected=""
    elif ((in_block)) && [[ "$line" == '$ velmora-level'* ]]; then
        [[ -n "$command" ]] && check "$command" "$expected"
        command=${line#'$ '}
        expected=""
    elif ((in_block)) && [[ -n "$command" ]]; then
        expected+="${expected:+$'\n'}$line"
    fi
done <"$source_dir/README.md"

((examples > 0)) || { echo "FAIL: no example found in README.md" >&2; exit 1; }
((failures == 0)) || exit 1
echo "ok: $examples examples"
