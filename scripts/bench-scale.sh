#!/usr/bin/env bash
# Runs the benches on the bench data at 1x and at a larger scale (10x unless
# given), outside CI: scripts/bench-scale.sh [SCALE] [BUILD_DIR]
# Each scale's data is generated once and passed from bench to bench; each run's
# output is kept in BUILD_DIR/bench-<scale>x.log.
set -euo pipefail
scale="${1:-10}"
build="$(cd "${2:-$(dirname "$0")/../build}" && pwd)"
benches='^bench_(datagen|tracking|multisearch|delivery_inquiry|undelivered|pickups|rates|return_rates|statements|terminal|completion|freight|settlement)$'
# Generating the larger data takes that many times longer: the benches' timeout
# is raised for the run and put back after it.
cmake -DPARVEX_BENCH_DATA_TIMEOUT=$((900 * scale)) "$build" >/dev/null
trap 'cmake -DPARVEX_BENCH_DATA_TIMEOUT=900 "$build" >/dev/null' EXIT
cd "$build"
for s in 1 "$scale"; do
  echo "=== bench data at ${s}x"
  PARVEX_BENCH_SCALE="$s" ctest -R "$benches" -L bench -V 2>&1 | tee "bench-${s}x.log"
done
