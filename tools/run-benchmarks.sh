#!/usr/bin/env bash
# Builds and runs the benchmarks; their numbers are shown, never asserted.
# Benchmarks that start the application run in a loopback-only network
# namespace (when the system allows one) and with a throw-away HOME.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/tools/build.sh"
build="${AURIVOX_BUILD_DIR:-$top/build}"
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software AURIVOX_NO_MULTICAST=1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/runtime" && chmod 700 "$home/runtime"
export HOME="$home" XDG_RUNTIME_DIR="$home/runtime"
isolated() {
  if unshare -rn true 2>/dev/null; then
    unshare -rn sh -c 'ip link set lo up 2>/dev/null; exec "$@"' sh "$@"
  else
    "$@"
  fi
}
for b in "$build"/bench/bench_*; do
  [ -f "$b" ] && [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  isolated "$b"
done
