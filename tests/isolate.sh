#!/usr/bin/env bash
# Runs one test executable with a fresh, empty HOME and XDG folders, so that no
# test touches a real Documents folder or settings file; removes them after.
# A QML warning anywhere in the output fails the test, whatever the test itself
# reported (Qt Test prints warnings it was not told to ignore as QWARN lines).
set -u
# AURIVOX_KEEP_HOME names a folder to use (and keep) instead, for runs that
# follow each other in one HOME.
if [ -n "${AURIVOX_KEEP_HOME:-}" ]; then
  tmp=$AURIVOX_KEEP_HOME
else
  tmp=$(mktemp -d "${TMPDIR:-/tmp}/aurivox-test.XXXXXX")
fi
mkdir -p "$tmp/home" "$tmp/config" "$tmp/data" "$tmp/cache" "$tmp/runtime"
chmod 700 "$tmp/runtime"
export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" \
       XDG_CACHE_HOME="$tmp/cache" XDG_RUNTIME_DIR="$tmp/runtime"
unset XDG_DOCUMENTS_DIR
export AURIVOX_NO_MULTICAST=1 # console discovery never multicasts from a test
out="$tmp/output.txt"
"$@" 2>&1 | tee "$out"
rc=${PIPESTATUS[0]}
qml_warnings=$(grep -E '^(QWARN|QCRITICAL|QFATAL)[[:space:]]*:.*(\.qml|[[:space:]]qml:|QML[[:space:]])|^(file|qrc):[^[:space:]]*\.qml:[0-9]+' "$out")
[ -n "${AURIVOX_KEEP_HOME:-}" ] || rm -rf "$tmp"
if [ -n "$qml_warnings" ]; then
  echo "FAIL: QML warnings during the test:" >&2
  echo "$qml_warnings" >&2
  [ $rc -ne 0 ] || rc=1
fi
exit $rc
