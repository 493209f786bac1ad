#!/usr/bin/env bash
# Installs what is missing, builds the Release build and starts Velomar on
# its shipped default data.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh Release build/release -DVELOMAR_BUILD_TESTS=OFF
exec build/release/app/velomar "$@"
