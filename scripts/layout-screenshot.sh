#!/bin/sh
# Draws the main window under a real X server (Xvfb) and saves it as PNG files, to check by eye
# that every control of the page sits in its place with its whole caption: the English page into
# the file named (build/layout.png by default), the German and the Czech pages beside it with
# "-de" and "-cz" added to the name.
# Usage: scripts/layout-screenshot.sh [output.png]   (after building with the default preset)
set -eu
out=$(realpath -m "${1:-build/layout.png}")
cd "$(dirname "$0")/.."
base="${out%.png}"
for shot in "0:$out" "1:$base-de.png" "2:$base-cz.png"; do
  PELMOX_SCREENSHOT="${shot#*:}" PELMOX_SCREENSHOT_LANGUAGE="${shot%%:*}" QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1280x1100x24" \
    build/test_mainwindow --gtest_filter='LayoutScreenshot.*' >/dev/null
  echo "${shot#*:}"
done
