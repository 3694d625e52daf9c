#!/usr/bin/env bash
# Runs a Qt Quick Test executable whose test functions pass but make QML warn:
# passes only if the QML warning guard failed the run and named the warning.
#   expect-qml-warning-failure.sh <text of the warning> <command...>
set -u
expected=$1
shift
tmp=$(mktemp -d "${TMPDIR:-/tmp}/aurivox-guard.XXXXXX")
export HOME="$tmp" XDG_CONFIG_HOME="$tmp" XDG_DATA_HOME="$tmp" XDG_CACHE_HOME="$tmp"
"$@" >"$tmp/out" 2>"$tmp/err"
rc=$?
cat "$tmp/out" "$tmp/err"
ok=1
if [ $rc -ne 1 ]; then
  echo "expected exit code 1, got $rc" >&2; ok=0
fi
if ! grep -q ' 0 failed' "$tmp/out"; then
  echo "expected the test functions themselves to pass" >&2; ok=0
fi
if ! sed -n '/QML warning(s) during the test/,$p' "$tmp/err" | grep -qF -- "$expected"; then
  echo "expected the guard to list: $expected" >&2; ok=0
fi
rm -rf "$tmp"
[ $ok -eq 1 ]
