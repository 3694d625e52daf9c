#!/usr/bin/env bash
# Runs one test executable with a fresh, empty HOME and XDG folders, so that no
# test touches a real Documents folder or settings file; removes them after.
set -u
tmp=$(mktemp -d "${TMPDIR:-/tmp}/aurivox-test.XXXXXX")
mkdir -p "$tmp/home" "$tmp/config" "$tmp/data" "$tmp/cache" "$tmp/runtime"
chmod 700 "$tmp/runtime"
export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" \
       XDG_CACHE_HOME="$tmp/cache" XDG_RUNTIME_DIR="$tmp/runtime"
unset XDG_DOCUMENTS_DIR
"$@"
rc=$?
rm -rf "$tmp"
exit $rc
