#!/usr/bin/env bash
# Sets up the machine, builds and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${PARVEX_BUILD_DIR:-$root/build}
"$root/scripts/deps.sh"
"$root/scripts/check-format.sh"
# A test run needs no debug info: without it the build is a twentieth of the size
# and links much faster.
"$root/scripts/build.sh" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG"
# The workbook reader's fuzz targets, each for a short while on the seed corpus.
PARVEX_FUZZ_DIR=${PARVEX_FUZZ_DIR:-$build-fuzz} "$root/scripts/fuzz.sh" build
PARVEX_FUZZ_DIR=${PARVEX_FUZZ_DIR:-$build-fuzz} "$root/scripts/fuzz.sh" run "${PARVEX_FUZZ_SECONDS:-15}"
cd "$build"
ctest --output-on-failure --parallel "${PARVEX_JOBS:-$(nproc)}" "$@"
