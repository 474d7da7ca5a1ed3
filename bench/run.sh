#!/usr/bin/env bash
# The benchmarks of the real window (bench/run.py) under an Xvfb of their own, ended on exit.
#
#   [RUNS=5] [BENCH_ONLY=startup] [BENCH_KEEP=1] [BENCH_MIN_TIME=0.5] bench/run.sh [build-dir]
set -euo pipefail
here=$(dirname "$0")
command -v Xvfb >/dev/null || { echo "missing Xvfb" >&2; exit 2; }
XVFB_SCREEN=1280x1024x24 exec "$here/../tools/xvfb.sh" python3 "$here/run.py" "$@"
