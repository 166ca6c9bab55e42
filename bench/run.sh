#!/bin/sh
# Runs every benchmark built in a build directory: bench/run.sh <build-dir> [benchmark options]
# Benchmarks that open a window (they link GLFW) run under Xvfb.
set -eu

if [ $# -lt 1 ] || [ ! -d "$1/bench" ]; then
    echo "usage: $0 <build-dir> [benchmark options]" >&2
    exit 2
fi
build=$(cd "$1" && pwd)
shift
# The window benchmarks read shaders/ and gui/ from the repository root.
cd "$(dirname "$0")/.."

status=0
for benchmark in $(find "$build/bench" -type f -perm -u+x -name '*_bench' | sort); do
    echo "== $(basename "$benchmark")"
    if ldd "$benchmark" | grep -q 'libglfw'; then
        xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" "$benchmark" "$@" || status=1
    else
        "$benchmark" "$@" || status=1
    fi
done
exit $status
