#!/usr/bin/env bash
# Builds and runs the benchmarks; their numbers are shown, never asserted.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/tools/build.sh"
build="${AURIVOX_BUILD_DIR:-$top/build}"
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software AURIVOX_NO_MULTICAST=1
for b in "$build"/bench/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b"
done
