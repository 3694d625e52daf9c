#!/usr/bin/env bash
# Instruction counts of one benchmark's measured changes: runs its child under
# callgrind (instrumented only around the measured changes, see
# bench/benchcallgrind.h) offscreen, loopback only, with a throw-away HOME, and
# prints each dump's label and instructions. Wall-clock figures are noisy on a
# shared machine; these are not.
#   tools/callgrind-bench.sh bench_chedit [child arguments]   (default: --child)
# A child that measures a whole start (bench_startup --app / --bare) is counted
# from the process's first instruction, dynamic linking included, after one
# uncounted run that leaves the HOME as a user's second start finds it:
#   AURIVOX_CALLGRIND_FROM_START=1 tools/callgrind-bench.sh bench_startup --app
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="${AURIVOX_BUILD_DIR:-$top/build}"
# Another build's benchmarks (say, of the commit before a change): AURIVOX_BENCH_DIR.
benches="${AURIVOX_BENCH_DIR:-$build/bench}"
name=${1:?benchmark name}
shift
args=("$@")
[ ${#args[@]} -gt 0 ] || args=(--child)
out="${AURIVOX_CALLGRIND_DIR:-$(mktemp -d)}"
mkdir -p "$out"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/runtime" && chmod 700 "$home/runtime"
export HOME="$home" XDG_RUNTIME_DIR="$home/runtime" XDG_CONFIG_HOME="$home/.config"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" QT_QUICK_BACKEND="${QT_QUICK_BACKEND:-software}"
export AURIVOX_NO_MULTICAST=1
at=no
[ -z "${AURIVOX_CALLGRIND_FROM_START:-}" ] || at=yes
run=(valgrind --tool=callgrind "--instr-atstart=$at" "--collect-atstart=$at"
     "--callgrind-out-file=$out/callgrind.out.%p" "$benches/$name" "${args[@]}")
isolated() {
  if unshare -rn true 2>/dev/null; then
    unshare -rn sh -c 'ip link set lo up 2>/dev/null; exec "$@"' sh "$@"
  else
    "$@"
  fi
}
[ "$at" = no ] || isolated "$benches/$name" "${args[@]}" >/dev/null 2>&1 || true
isolated "${run[@]}" 2>"$out/valgrind.log" || true
# Each dump: its trigger label and its total; dumps of one label are summed.
for f in "$out"/callgrind.out.*; do
  awk '/^desc: Trigger: Client Request: /{sub(/^desc: Trigger: Client Request: /, ""); label=$0}
       /^totals: /{if (label != "") print label "\t" $2}' "$f"
done | awk -F'\t' '{sum[$1] += $2; n[$1]++} END {for (l in sum) printf "%s: %d dumps, %.1f M instructions in all\n", l, n[l], sum[l] / 1e6}' | sort
echo "(dumps in $out)"
