#!/usr/bin/env bash
# Sets up, builds and starts Vantrel Aurivox Control.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/tools/build.sh"
exec "${AURIVOX_BUILD_DIR:-$top/build}/src/AurivoxControl" "$@"
