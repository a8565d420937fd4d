#!/usr/bin/env bash
# Configures and builds into build/ (or $PARVEX_BUILD_DIR).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${PARVEX_BUILD_DIR:-$root/build}
generator=()
if command -v ninja >/dev/null 2>&1 && [ ! -f "$build/Makefile" ]; then
  generator=(-G Ninja)
fi
cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=${PARVEX_BUILD_TYPE:-RelWithDebInfo} "$@"
cmake --build "$build" --parallel "${PARVEX_JOBS:-$(nproc)}"
