#!/usr/bin/env bash
# Runs one test against a virtual X server (the xcb platform, as on a desktop),
# inside a network namespace that has only loopback. Where the system refuses
# such a namespace the test is skipped (exit 77): it never runs on the host's
# network, where the application could reach a real interface.
#
# Each run holds its own display number (a lock in /tmp) and tells the server
# to report when it is ready (-displayfd): tests started at the same moment
# never share a display, as `xvfb-run -a` let them.
set -u
if [ -z "${AURIVOX_XVFB_INSIDE:-}" ]; then
  if ! command -v Xvfb >/dev/null 2>&1; then
    echo "Xvfb is missing: tools/install-deps.sh installs it" >&2
    exit 1
  fi
  if ! unshare -rn true 2>/dev/null; then
    echo "SKIP: no loopback-only network namespace here (unshare -rn was refused); not running $*" >&2
    exit 77
  fi
  export AURIVOX_XVFB_INSIDE=1
  # With a mount namespace as well, the server's socket folder is private: two
  # tests at once can never reach each other's server through it.
  if unshare -rnm true 2>/dev/null; then
    exec unshare -rnm sh -c 'ip link set lo up 2>/dev/null; mount -t tmpfs tmpfs /tmp/.X11-unix 2>/dev/null; exec "$@"' sh bash "$0" "$@"
  fi
  exec unshare -rn sh -c 'ip link set lo up 2>/dev/null; exec "$@"' sh bash "$0" "$@"
fi
unset AURIVOX_XVFB_INSIDE
export QT_QPA_PLATFORM=xcb
# Under AddressSanitizer with whole-stack unwinding on every allocation (the
# sanitizer script's setting), Mesa's JIT registers unwind tables and libgcc's
# unwinder then allocates while holding its own lock: the render thread
# deadlocks. So a test that renders with OpenGL unwinds by frame pointers, which
# never enters libgcc; the software GL driver is then loaded from the start and
# never unloaded, so that its own allocations stay reachable and named instead
# of "<unknown module>" leaks. Qt Quick's software renderer (QPainter) runs no
# JIT: those tests keep whole stacks, which the suppressions of Qt Quick's
# caches need (frame-pointer stacks end at the first Qt frame).
preload=
case ${ASAN_OPTIONS:-} in
*fast_unwind_on_malloc=0*)
  if [ "${QT_QUICK_BACKEND:-}" != software ]; then
    export ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=1"
    for driver in /usr/lib/*/dri/swrast_dri.so; do
      [ -f "$driver" ] && preload=$driver
    done
  fi
  ;;
esac
tmp=$(mktemp -d "${TMPDIR:-/tmp}/aurivox-xvfb.XXXXXX")
# A display number of our own while this script runs: servers of tests started
# at the same moment must not share one, as the keymap each compiles goes to a
# file in /tmp named by it.
number=
for n in $(seq 100 999); do
  exec 4>"/tmp/.aurivox-xvfb-$n.lock" || continue
  if flock -n 4; then
    number=$n
    break
  fi
done
if [ -z "$number" ]; then
  echo "no free display number for Xvfb" >&2
  exit 1
fi
# A cookie keeps other local users off the server's socket.
export XAUTHORITY="$tmp/auth"
: >"$XAUTHORITY"
xauth -q -f "$XAUTHORITY" add ":$number" . "$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')"
# -noreset: the server would reset whenever the last client leaves, and a test
# starting its next application at that moment finds no display.
Xvfb ":$number" -displayfd 3 -noreset -auth "$XAUTHORITY" -screen 0 1280x800x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/log" &
server=$!
stop_server() {
  kill "$server" 2>/dev/null
  wait "$server" 2>/dev/null
  rm -rf "$tmp"
}
trap stop_server EXIT
# Xvfb writes the display number once it accepts connections.
for _ in $(seq 1 200); do
  [ -s "$tmp/display" ] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.05
done
display=$(tr -dc '0-9' <"$tmp/display")
if [ -z "$display" ]; then
  echo "Xvfb did not start:" >&2
  cat "$tmp/log" >&2
  exit 1
fi
export DISPLAY=":$display"
if [ -n "$preload" ]; then
  LD_PRELOAD="$preload${LD_PRELOAD:+:$LD_PRELOAD}" "$@" 4>&-
else
  "$@" 4>&-
fi
