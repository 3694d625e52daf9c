#!/usr/bin/env bash
# Grabs the connection screen and the offline editor's frame of both models
# (design size and 1920 x 1080, large and middle fader, sends on fader, folded
# master) into a folder (default: <build>/screenshots). The application runs only inside a network
# namespace that has nothing but loopback, with a throw-away HOME.
#   tools/make-screenshots.sh [output folder]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="${AURIVOX_BUILD_DIR:-$top/build}"
out_arg="${1:-$build/screenshots}"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target window_screenshots >/dev/null
out=$(mkdir -p "$out_arg" && cd "$out_arg" && pwd)
grabber="$build/tests/qml/window_screenshots"

tmp=$(mktemp -d "${TMPDIR:-/tmp}/aurivox-shots.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/home" "$tmp/config" "$tmp/data" "$tmp/cache" "$tmp/runtime"
chmod 700 "$tmp/runtime"

run_isolated() {
  # $1: platform plugin, $2: file name prefix, $3: model, rest: optional wrapper
  local platform=$1 prefix=$2 model=$3
  shift 3
  unshare -n sh -c 'ip link set lo up; exec "$@"' sh \
    env HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" \
        XDG_CACHE_HOME="$tmp/cache" XDG_RUNTIME_DIR="$tmp/runtime" AURIVOX_NO_MULTICAST=1 \
        QT_QPA_PLATFORM="$platform" QT_QUICK_BACKEND=software \
        "$@" "$grabber" "$out" "$prefix" "$model"
}

for model in offline16 offline24; do
  run_isolated offscreen offscreen- "$model"
done
if command -v xvfb-run >/dev/null 2>&1; then
  for model in offline16 offline24; do
    run_isolated xcb xvfb- "$model" xvfb-run -a -s "-screen 0 2048x1200x24"
  done
else
  echo "xvfb-run not installed: offscreen grabs only" >&2
fi
# Review sheet of the display widgets; shapes draw only with a GPU scene graph,
# so the virtual-X grab leaves the software one.
run_isolated offscreen offscreen- offline16 env AURIVOX_SHOT_REVIEW=1
if command -v xvfb-run >/dev/null 2>&1; then
  run_isolated xcb xvfb- offline16 env -u QT_QUICK_BACKEND AURIVOX_SHOT_REVIEW=1 xvfb-run -a -s "-screen 0 1280x800x24"
fi
# Review sheet of the effect tiles, switches and channel-edit buttons.
run_isolated offscreen offscreen- offline16 env AURIVOX_SHOT_REVIEW=controls
if command -v xvfb-run >/dev/null 2>&1; then
  run_isolated xcb xvfb- offline16 env -u QT_QUICK_BACKEND AURIVOX_SHOT_REVIEW=controls xvfb-run -a -s "-screen 0 1280x800x24"
fi
# Review sheet of the overview's columns: knob arcs and EQ curves need OpenGL.
if command -v xvfb-run >/dev/null 2>&1; then
  run_isolated xcb xvfb-gl- offline16 env -u QT_QUICK_BACKEND QSG_RHI_BACKEND=opengl LIBGL_ALWAYS_SOFTWARE=1 \
    AURIVOX_SHOT_REVIEW=overview xvfb-run -a -s "-screen 0 1280x800x24"
fi
# Review sheet of the overview's insert, delay, fader, FX and bus columns, group rows and sends.
run_isolated offscreen offscreen- offline16 env AURIVOX_SHOT_REVIEW=overviewcols
if command -v xvfb-run >/dev/null 2>&1; then
  run_isolated xcb xvfb-gl- offline16 env -u QT_QUICK_BACKEND QSG_RHI_BACKEND=opengl LIBGL_ALWAYS_SOFTWARE=1 \
    AURIVOX_SHOT_REVIEW=overviewcols xvfb-run -a -s "-screen 0 1280x800x24"
fi
# The remote-mode application menu, logged in to the loopback test console.
run_isolated offscreen offscreen- online
if command -v xvfb-run >/dev/null 2>&1; then
  run_isolated xcb xvfb- online xvfb-run -a -s "-screen 0 2048x1200x24"
fi
# Home mini-graphs: their curves draw only with OpenGL (Mesa under virtual X).
if command -v xvfb-run >/dev/null 2>&1; then
  run_isolated xcb xvfb-gl- offline24 env -u QT_QUICK_BACKEND QSG_RHI_BACKEND=opengl LIBGL_ALWAYS_SOFTWARE=1 \
    AURIVOX_SHOT_MINIGRAPHS=1 xvfb-run -a -s "-screen 0 2048x1200x24"
fi
# The overview tab of both models; the graph thumbnails draw only with OpenGL.
for model in offline16 offline24; do
  run_isolated offscreen offscreen- "$model" env AURIVOX_SHOT_OVERVIEW=1
  if command -v xvfb-run >/dev/null 2>&1; then
    run_isolated xcb xvfb-gl- "$model" env -u QT_QUICK_BACKEND QSG_RHI_BACKEND=opengl LIBGL_ALWAYS_SOFTWARE=1 \
      AURIVOX_SHOT_OVERVIEW=1 xvfb-run -a -s "-screen 0 2048x1200x24"
  fi
done
ls -l "$out"
