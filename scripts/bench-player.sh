#!/usr/bin/env bash
# Prints the recorder's and the player's figures: the time to load and check a recording of
# 6,000 events (target below 50 ms) and the processor time of the program while it plays one,
# beyond the idle program (target below 1 % of one core). The first argument is the length of
# each measured phase in seconds (default 10). Always exits 0 once the figures are printed.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset default >/dev/null
cmake --build --preset default --target pelmox-bench-player >/dev/null
build/pelmox-bench-player "${1:-10}" || echo "the benchmark run failed"
exit 0
