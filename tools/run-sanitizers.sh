#!/usr/bin/env bash
# Builds everything with clang, AddressSanitizer and UndefinedBehaviorSanitizer
# (undefined behaviour stops the test) in a build folder of its own and runs
# the whole ctest suite with leak checking on. Leaks allocated inside Qt, Mesa
# or D-Bus are suppressed by tools/lsan-suppressions.txt. Not part of CI.
#   tools/run-sanitizers.sh [ctest arguments...]
# AURIVOX_SANITIZE_BUILD_DIR: build folder (build-sanitize); AURIVOX_JOBS: jobs (4).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${AURIVOX_SANITIZE_BUILD_DIR:-$top/build-sanitize}
jobs=${AURIVOX_JOBS:-4}
bash "$top/tools/install-deps.sh"

# A build type of its own: only the flags below, quicker to build than RelWithDebInfo.
sanitize="-fsanitize=address,undefined -fno-sanitize-recover=undefined"
if [ ! -f "$build/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Sanitize \
    -DCMAKE_CXX_FLAGS="$sanitize -fno-omit-frame-pointer -O1 -gline-tables-only" \
    -DCMAKE_EXE_LINKER_FLAGS="$sanitize" -DAURIVOX_BUILD_BENCHMARKS=OFF
fi
cmake --build "$build" --parallel "$jobs"

export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=0:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
export LSAN_OPTIONS="suppressions=$top/tools/lsan-suppressions.txt:print_suppressions=0:${LSAN_OPTIONS:-}"
cd "$build"
# Sanitized tests run a few times slower; keep the parallelism of the normal runs.
ctest --output-on-failure --parallel "$jobs" --timeout 1800 "$@"
