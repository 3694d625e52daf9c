#!/usr/bin/env bash
# Sets up, builds and runs every test (headless).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/tools/build.sh"
build="${AURIVOX_BUILD_DIR:-$top/build}"
jobs=$(nproc 2>/dev/null || echo 2)
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$jobs" "$@"
