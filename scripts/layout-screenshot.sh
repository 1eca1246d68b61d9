#!/bin/sh
# Draws the main window under a real X server (Xvfb) and saves it as a PNG, to check by eye that
# every control of the page sits in its place with a readable caption.
# Usage: scripts/layout-screenshot.sh [output.png]   (after building with the default preset)
set -eu
out=$(realpath -m "${1:-build/layout.png}")
cd "$(dirname "$0")/.."
PELMOX_SCREENSHOT="$out" QT_QPA_PLATFORM=xcb \
  xvfb-run -a -s "-screen 0 1280x1100x24" \
  build/test_mainwindow --gtest_filter='LayoutScreenshot.*'
echo "$out"
