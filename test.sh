#!/usr/bin/env bash
# Installs what is missing, builds the Debug build with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs the whole test suite through ctest.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh Debug build/debug -DVELOMAR_SANITIZE=ON
cd build/debug
ctest --output-on-failure --parallel "$(nproc)" --timeout 600 "$@"
