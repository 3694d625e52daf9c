#!/usr/bin/env bash
# Runs one test against a virtual X server (the xcb platform, as on a desktop),
# inside a network namespace with only loopback where the system allows one.
set -u
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "xvfb-run is missing: tools/install-deps.sh installs it" >&2
  exit 1
fi
export QT_QPA_PLATFORM=xcb
run=(xvfb-run -a -s "-screen 0 1280x800x24 -nolisten tcp" "$@")
if unshare -rn true 2>/dev/null; then
  exec unshare -rn sh -c 'ip link set lo up 2>/dev/null; exec "$@"' sh "${run[@]}"
fi
exec "${run[@]}"
