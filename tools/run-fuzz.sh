#!/usr/bin/env bash
# Builds the fuzz targets (tests/fuzz/) with clang, libFuzzer, AddressSanitizer
# and UndefinedBehaviorSanitizer in a build folder of their own, runs each for
# the given seconds over its committed corpus and prints one row per target:
# executions, executions per second, CPU seconds the target got (on a shared
# machine executions per CPU second tell the parser's cost), edges covered,
# features, crashes (crash, leak and time-out inputs). Each target runs without
# the per-input leak check, then once more over its grown corpus with it (the
# leak pass). Fuzz processes run at nice 10 (absolute: started under
# `nice -n 10` they stay at 10, not 19). A target's CMake line may name
# libFuzzer options of its own (OPTIONS -max_len=...). Not part of CI.
#   tools/run-fuzz.sh [seconds] [target regex]
# The build is the one tools/run-sanitizers.sh uses (AURIVOX_SANITIZE_BUILD_DIR,
# build-sanitize); AURIVOX_JOBS: build jobs (2);
# AURIVOX_FUZZ_PARALLEL: targets run at once (1).
# New corpus entries stay in <build>/fuzz-work/<target>/; crash, leak and
# time-out inputs in <build>/fuzz-crashes/<target>/. Minimise a crash input
# (the target binary with -minimize_crash=1) and commit it to the target's
# corpus with the fix, so the replay test guards it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
filter=${2:-.}
jobs=${AURIVOX_JOBS:-2}
parallel=${AURIVOX_FUZZ_PARALLEL:-1}
bash "$top/tools/install-deps.sh"

source "$top/tools/sanitizer-common.sh"
build=$(sanitized_build_dir)
configure_sanitized "$build"
cmake --build "$build" --parallel "$jobs" --target fuzz_targets

targets=()
for t in "$build"/tests/fuzz/fuzz_*; do
  [ -f "$t" ] && [ -x "$t" ] || continue
  name=$(basename "$t")
  [[ $name =~ $filter ]] && targets+=("$name")
done
[ ${#targets[@]} -gt 0 ] || { echo "no fuzz target matches '$filter'" >&2; exit 1; }

corpusOf() {
  # The corpus folder the target's CMake line names.
  sed -n "s/^aurivox_fuzz_target($1 .*CORPUS \([a-z0-9_]*\).*/\1/p" "$top/tests/fuzz/CMakeLists.txt"
}

optionsOf() {
  # The libFuzzer options the target's CMake line names (OPTIONS ..., on that one line), if any.
  sed -n "s/^aurivox_fuzz_target($1 .*OPTIONS \(-[^)]*\)).*/\1/p" "$top/tests/fuzz/CMakeLists.txt"
}

# The increment that brings the fuzz processes to niceness 10 from where the script runs.
niceBy=$((10 - $(nice)))
[ "$niceBy" -ge 0 ] || niceBy=0

export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software AURIVOX_NO_MULTICAST=1
export_sanitizer_options

runOne() {
  local name=$1 corpus work crashes home log options
  corpus=$(corpusOf "$name")
  read -r -a options <<<"$(optionsOf "$name")"
  work="$build/fuzz-work/$name"
  crashes="$build/fuzz-crashes/$name"
  log="$build/fuzz-logs/$name.log"
  mkdir -p "$work" "$crashes" "$(dirname "$log")"
  # In memory where the system has a tmpfs: targets that write files per input
  # (the unpacker's archive and sandbox) would otherwise spend their time on disk.
  home=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
  mkdir -p "$home/runtime" "$home/tmp" && chmod 700 "$home/runtime"
  (
    cd "$home"
    export HOME="$home" XDG_RUNTIME_DIR="$home/runtime" XDG_CONFIG_HOME="$home/config" \
      XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" TMPDIR="$home/tmp"
    TIMEFORMAT='%U %S'
    # The long run without the leak check after each input: with a data
    # manager's heap in the process that scan, not the parser, took most of
    # the time.
    { time nice -n "$niceBy" "$build/tests/fuzz/$name" -max_total_time="$seconds" -timeout=30 \
      -rss_limit_mb=4096 -detect_leaks=0 "${options[@]}" -print_final_stats=1 \
      -artifact_prefix="$crashes/" "$work" "$top/tests/fuzz/corpus/$corpus" \
      >"$log" 2>&1 || true; } 2>"$build/fuzz-logs/$name.cpu"
    # Then the leak pass: every input of the grown corpus once, with the leak
    # check after each.
    nice -n "$niceBy" "$build/tests/fuzz/$name" -runs=0 -timeout=30 -rss_limit_mb=4096 -detect_leaks=1 \
      "${options[@]}" -artifact_prefix="$crashes/" "$work" "$top/tests/fuzz/corpus/$corpus" \
      >"$build/fuzz-logs/$name.leaks.log" 2>&1 || true
  )
  rm -rf "$home"
}

# Crash, leak, time-out and out-of-memory inputs of a target. libFuzzer keeps
# its slowest unit there too (slow-unit-*): that one is not counted, a unit
# over the time limit is a time-out.
failureInputs() {
  find "$build/fuzz-crashes/$1" -type f ! -name 'slow-unit-*' | wc -l
}

loadBefore=$(cut -d' ' -f1-3 /proc/loadavg)
running=0
for name in "${targets[@]}"; do
  echo "fuzzing $name for ${seconds} s"
  mkdir -p "$build/fuzz-crashes/$name"
  before=$(failureInputs "$name")
  echo "$before" >"$build/.crashes-before-$name"
  runOne "$name" &
  running=$((running + 1))
  if [ "$running" -ge "$parallel" ]; then
    wait -n || true
    running=$((running - 1))
  fi
done
wait || true

echo "load average (1, 5, 15 min) before: $loadBefore, after: $(cut -d' ' -f1-3 /proc/loadavg)"
status=0
printf '\n%-24s %12s %8s %8s %10s %8s %8s %8s\n' target executions exec/s cpu-s exec/cpu-s edges \
  features crashes
for name in "${targets[@]}"; do
  log="$build/fuzz-logs/$name.log"
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  cpu=$(awk '{printf "%.0f", $1 + $2}' "$build/fuzz-logs/$name.cpu" 2>/dev/null || true)
  percpu='?'
  if [ -n "$execs" ] && [ "${cpu:-0}" -gt 0 ]; then percpu=$((execs / cpu)); fi
  # libFuzzer's last status line: "#N DONE cov: <edges> ft: <features> ...".
  edges=$(sed -n 's/^#[0-9]*[[:space:]].* cov: \([0-9]*\) ft: .*/\1/p' "$log" | tail -1)
  features=$(sed -n 's/^#[0-9]*[[:space:]].* ft: \([0-9]*\) .*/\1/p' "$log" | tail -1)
  before=$(cat "$build/.crashes-before-$name")
  after=$(failureInputs "$name")
  new=$((after - before))
  printf '%-24s %12s %8s %8s %10s %8s %8s %8s\n' "$name" "${execs:-?}" "${rate:-?}" "${cpu:-?}" \
    "$percpu" "${edges:-?}" "${features:-?}" "$new"
  if [ "$new" -gt 0 ] || [ -z "$execs" ]; then
    status=1
  fi
done
if [ "$status" -ne 0 ]; then
  echo
  echo "Crash inputs: $build/fuzz-crashes/<target>/; logs: $build/fuzz-logs/"
fi
exit $status
