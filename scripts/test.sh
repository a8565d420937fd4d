#!/usr/bin/env bash
# Sets up the machine, builds and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${PARVEX_BUILD_DIR:-$root/build}
"$root/scripts/deps.sh"
"$root/scripts/check-format.sh"
"$root/scripts/build.sh"
cd "$build"
ctest --output-on-failure --parallel "${PARVEX_JOBS:-$(nproc)}" "$@"
