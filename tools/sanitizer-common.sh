# Sourced by tools/run-fuzz.sh and tools/run-sanitizers.sh (with $top set).

# The clang build both scripts use (one build: on a shared machine it takes
# hours at two jobs): AURIVOX_SANITIZE_BUILD_DIR, or build-sanitize.
sanitized_build_dir() {
  echo "${AURIVOX_SANITIZE_BUILD_DIR:-$top/build-sanitize}"
}

# Configures a clang build with AddressSanitizer and UndefinedBehaviorSanitizer
# (undefined behaviour stops the run) in a folder of its own, once. Everything
# also carries libFuzzer's coverage instrumentation (without libFuzzer it calls
# empty hooks), so the fuzz targets and the test suite share one build.
#   configure_sanitized <build folder>
# Coverage leaves out the functions tools/fuzz-coverage-ignorelist.txt names
# (Qt's and the standard library's header code). Neither the compiler nor
# ccache tracks that file: its checksum in the flags makes a change of it
# reconfigure and rebuild. The list is named relative to the build folder
# (ninja compiles from there), so that builds in other clones share ccache
# entries; it goes in the build type's flags, which CMake's compiler checks
# (compiling elsewhere, without the build type) do not use.
configure_sanitized() {
  local build=$1
  local sanitize="-fsanitize=address,undefined -fno-sanitize-recover=undefined"
  local ignore="$top/tools/fuzz-coverage-ignorelist.txt"
  local coverage="-fsanitize=fuzzer-no-link -DAURIVOX_COVERAGE_IGNORE=$(sha1sum "$ignore" | cut -c1-12)"
  local flags="$sanitize $coverage -fno-omit-frame-pointer -O1 -gline-tables-only"
  local typeFlags
  typeFlags="-fsanitize-coverage-ignorelist=$(realpath -m --relative-to="$build" "$ignore")"
  # Configured once; again only when the flags changed (a build from before the
  # ignore list gets it, and rebuilds).
  if [ -f "$build/build.ninja" ] && grep -qxF "CMAKE_CXX_FLAGS:STRING=$flags" "$build/CMakeCache.txt" \
    && grep -qxF "CMAKE_CXX_FLAGS_SANITIZE:STRING=$typeFlags" "$build/CMakeCache.txt"; then
    return 0
  fi
  # A build type of its own: only these flags, quicker to build than RelWithDebInfo.
  CC=clang CXX=clang++ cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Sanitize \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_CXX_FLAGS_SANITIZE="$typeFlags" \
    -DCMAKE_EXE_LINKER_FLAGS="$sanitize" -DAURIVOX_BUILD_BENCHMARKS=OFF -DAURIVOX_FUZZ=ON
}

# Leak checking on, with the suppressions for leaks inside Qt, fontconfig and D-Bus.
export_sanitizer_options() {
  export ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=1:${ASAN_OPTIONS:-}"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
  export LSAN_OPTIONS="suppressions=$top/tools/lsan-suppressions.txt:print_suppressions=0:${LSAN_OPTIONS:-}"
}
