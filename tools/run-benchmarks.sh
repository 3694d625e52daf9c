#!/usr/bin/env bash
# Builds and runs the benchmarks; their numbers are shown, never asserted. Each
# figure is one line with its goal and the ratio to it. Benchmarks that start the
# application run in a loopback-only network namespace (when the system allows
# one) and with a throw-away HOME; those the user waits for run again on a
# virtual X server.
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
if command -v xvfb-run >/dev/null 2>&1; then
  for name in bench_startup bench_window bench_frames bench_chedit; do
    b="$build/bench/$name"
    [ -x "$b" ] || continue
    echo "== $name (xcb on a virtual X server)"
    QT_QPA_PLATFORM=xcb isolated xvfb-run -a -s "-screen 0 1280x800x24 -nolisten tcp" "$b"
  done
fi
# The overview redraw with the OpenGL scene graph (Mesa) on a virtual X server.
if command -v xvfb-run >/dev/null 2>&1 && [ -x "$build/bench/bench_overviewtab" ]; then
  echo "== bench_overviewtab (xcb, OpenGL on a virtual X server)"
  (
    unset QT_QUICK_BACKEND
    export QT_QPA_PLATFORM=xcb QSG_RHI_BACKEND=opengl LIBGL_ALWAYS_SOFTWARE=1
    isolated xvfb-run -a -s "-screen 0 1280x800x24 -nolisten tcp" "$build/bench/bench_overviewtab"
  )
fi
# The channel-edit entry-panel view changes on a virtual X server too.
if command -v xvfb-run >/dev/null 2>&1 && [ -x "$build/bench/bench_cheditpanels" ]; then
  echo "== bench_cheditpanels (xcb on a virtual X server)"
  QT_QPA_PLATFORM=xcb isolated xvfb-run -a -s "-screen 0 1280x800x24 -nolisten tcp" "$build/bench/bench_cheditpanels"
fi
