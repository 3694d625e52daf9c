#!/usr/bin/env bash
# Builds everything with clang, AddressSanitizer and UndefinedBehaviorSanitizer
# (undefined behaviour stops the test) in a build folder of its own and runs
# the whole ctest suite with leak checking on. Leaks allocated inside Qt, fontconfig
# or D-Bus are suppressed by tools/lsan-suppressions.txt. Not part of CI.
#   tools/run-sanitizers.sh [ctest arguments...]
# The fuzz targets' replay tests run each corpus under libFuzzer, with the leak
# check after every input. The build is the one tools/run-fuzz.sh uses.
# AURIVOX_SANITIZE_BUILD_DIR: build folder (build-sanitize); AURIVOX_JOBS: build
# jobs (2); AURIVOX_TEST_JOBS: tests at once (AURIVOX_JOBS).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=${AURIVOX_JOBS:-2}
bash "$top/tools/install-deps.sh"

source "$top/tools/sanitizer-common.sh"
build=$(sanitized_build_dir)
configure_sanitized "$build"
cmake --build "$build" --parallel "$jobs"

# Whole allocation stacks, so that suppressions can name Qt's own functions.
export ASAN_OPTIONS="fast_unwind_on_malloc=0:${ASAN_OPTIONS:-}"
export_sanitizer_options
cd "$build"
# Sanitized tests run several times slower (the whole-stack unwinding above
# most of all): every test's own time limit, once per generated test file,
# times AURIVOX_TIMEOUT_FACTOR (5). Tests read it to scale their own longest waits.
factor=${AURIVOX_TIMEOUT_FACTOR:-5}
export AURIVOX_TIMEOUT_FACTOR=$factor
# Tests that allocate millions of times and load neither Qt Quick nor OpenGL
# unwind by frame pointers instead: whole stacks would take them hours (Qt
# Test's watchdog ends a function first). That hides no leak: a shorter stack
# only lets fewer suppressions match, so every leak is still reported, with
# fewer frames where Qt's code (no frame pointers) is on the way. Being the
# longest, they start first.
quick_unwind=(tst_riffimages)
find . -name CTestTestfile.cmake -print0 | while IFS= read -r -d '' f; do
  grep -q '^# time limits scaled' "$f" && continue
  perl -pi -e 's/ TIMEOUT "(\d+)"/ TIMEOUT "@{[$1 * '"$factor"']}"/g' "$f"
  for t in "${quick_unwind[@]}"; do
    grep -qF "add_test([=[$t]=]" "$f" || continue
    if grep -F "set_tests_properties([=[$t]=]" "$f" | grep -q ENVIRONMENT_MODIFICATION; then
      echo "$t has an environment modification of its own: give it frame-pointer unwinding there" >&2
      exit 1
    fi
    echo "set_tests_properties([=[$t]=] PROPERTIES COST 100000 ENVIRONMENT_MODIFICATION \"ASAN_OPTIONS=string_append::fast_unwind_on_malloc=1\")" >>"$f"
  done
  echo "# time limits scaled by $factor" >>"$f"
done
# Qt Test's own watchdog ends a test function after 300 s: scaled alike.
export QTEST_FUNCTION_TIMEOUT=${QTEST_FUNCTION_TIMEOUT:-$((300000 * factor))}
# Tests at once: the build jobs unless AURIVOX_TEST_JOBS says otherwise.
ctest --output-on-failure --parallel "${AURIVOX_TEST_JOBS:-$jobs}" --timeout 1800 "$@"
