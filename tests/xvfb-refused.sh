#!/usr/bin/env bash
# tests/xvfb.sh where unshare is refused: the test must be skipped (77) with a
# message, and the command must not run at all.
set -u
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d "${TMPDIR:-/tmp}/aurivox-xvfb.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/bin"
printf '#!/bin/sh\nexit 1\n' >"$tmp/bin/unshare"
printf '#!/bin/sh\ntouch "%s/ran"\n' "$tmp" >"$tmp/bin/Xvfb"
chmod +x "$tmp/bin/unshare" "$tmp/bin/Xvfb"
PATH="$tmp/bin:$PATH" bash "$here/xvfb.sh" touch "$tmp/ran" 2>"$tmp/err"
rc=$?
fail=0
[ $rc -eq 77 ] || { echo "FAIL: exit code $rc, expected 77"; fail=1; }
[ ! -e "$tmp/ran" ] || { echo "FAIL: the command ran without a namespace"; fail=1; }
grep -q '^SKIP: no loopback-only network namespace' "$tmp/err" || { echo "FAIL: no skip message"; cat "$tmp/err"; fail=1; }
[ $fail -eq 0 ] && echo "PASS"
exit $fail
