#!/usr/bin/env bash
# Makes the pictures of docs/screenshots/ (shown by the README and the user
# manual data/manual.html) from the end-to-end run of the real program under
# Xvfb: task page, flooded plant with a line selected, series page with
# results, component panel, single-component page, safety-valve page, report
# pages 1 and 2.
#     tools/make_screenshots.sh [build-dir]     (default build/debug)
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(realpath "${1:-$top/build/debug}")
cmake --build "$build" --target velomar velomar_shot
out=$top/docs/screenshots
mkdir -p "$out"
export LSAN_OPTIONS="suppressions=$top/tests/lsan.supp"
SHOTS=$out bash "$top/tests/pages/workflow_xvfb_test.sh" --xvfb \
    "$build/app/velomar" "$build/tests/velomar_shot"
ls "$out"
