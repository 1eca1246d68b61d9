#!/usr/bin/env bash
# Prints the curve control's painting figures: the median and the 99th percentile of one redraw
# of the window's control (1101 x 403, both curves) into its off-screen picture with the table
# alone and with the 2D graph, of one relayout and redraw, and of one step of a point dragged in
# the 2D graph (move, order, redraw), over 1,000 runs each (target: each below a twentieth of
# the 55 ms tick, 2.75 ms). Not a test: it prints the figures and exits 0.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset default >/dev/null
cmake --build --preset default --target pelmox-bench-curve >/dev/null
build/pelmox-bench-curve || echo "the benchmark run failed"
exit 0
