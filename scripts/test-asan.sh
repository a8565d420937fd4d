#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/ (or $PARVEX_BUILD_DIR) and runs the suite there. Any report fails
# its test. Arguments go to ctest (e.g. -R tst_tktgrid). Not part of CI: the
# second full build and the slower run do not fit its time.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export PARVEX_BUILD_DIR=${PARVEX_BUILD_DIR:-$root/build-asan}
jobs=${PARVEX_JOBS:-4}
# Line tables only: the reports name file and line while the build stays small.
launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
flags="-O1 -g1 -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=undefined"
PARVEX_JOBS=$jobs "$root/scripts/build.sh" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$flags" -DCMAKE_C_FLAGS_RELWITHDEBINFO="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DPARVEX_TEST_TIMEOUT_SCALE=4 "${launcher[@]}"
# Leaks are not checked: Qt's and fontconfig's process-lifetime caches would
# bury the reports that matter. A small quarantine handed back to the system at
# once keeps the memory bounds the server's tests measure.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1:quarantine_size_mb=8:allocator_release_to_os_interval_ms=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
cd "$PARVEX_BUILD_DIR"
# The benchmarks time release code; under the sanitizers they measure nothing.
ctest --output-on-failure --parallel "$jobs" -E '^bench_' "$@"
