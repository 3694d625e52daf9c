#!/usr/bin/env bash
# Runs one test against a virtual X server (the xcb platform, as on a desktop),
# inside a network namespace that has only loopback. Where the system refuses
# such a namespace the test is skipped (exit 77): it never runs on the host's
# network, where the application could reach a real interface.
set -u
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "xvfb-run is missing: tools/install-deps.sh installs it" >&2
  exit 1
fi
if ! unshare -rn true 2>/dev/null; then
  echo "SKIP: no loopback-only network namespace here (unshare -rn was refused); not running $*" >&2
  exit 77
fi
export QT_QPA_PLATFORM=xcb
exec unshare -rn sh -c 'ip link set lo up 2>/dev/null; exec "$@"' sh \
  xvfb-run -a -s "-screen 0 1280x800x24 -nolisten tcp" "$@"
