#!/usr/bin/env bash
# Runs a test inside a private D-Bus session with a fresh, unlocked gnome-keyring
# (its files go to the test's temporary XDG_DATA_HOME, see tests/isolate.sh).
# Without dbus-run-session or gnome-keyring the test still runs and skips itself.
set -u
if ! command -v dbus-run-session >/dev/null || ! command -v gnome-keyring-daemon >/dev/null; then
  exec "$@"
fi
exec dbus-run-session -- bash -c '
  export AURIVOX_PRIVATE_KEYRING=1
  echo -n aurivox-test | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1
  exec "$@"' keychain-session "$@"
