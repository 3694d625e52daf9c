#!/usr/bin/env bash
# The offline editor's state across restarts: three starts of the real window
# in one throw-away HOME (save, discard, check), each a process of its own.
#   resume-roundtrip.sh <tst_window>
set -u
here=$(cd "$(dirname "$0")/.." && pwd)
tmp=$(mktemp -d "${TMPDIR:-/tmp}/aurivox-resume.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
for step in save discard check; do
  echo "== $step"
  AURIVOX_KEEP_HOME="$tmp" AURIVOX_RESUME_STEP=$step "$here/isolate.sh" "$1" resumeRoundTrip || exit 1
done
