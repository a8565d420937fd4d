#!/usr/bin/env bash
# Runs the benches on the bench data at 1x and at a larger scale (10x unless
# given), outside CI: scripts/bench-scale.sh [SCALE] [BUILD_DIR]
# Each scale's data is generated once and passed from bench to bench; each run's
# output is kept in BUILD_DIR/bench-<scale>x.log and its figures (the file
# PARVEX_BENCH_FIGURES names: program, name, unit, value, goal a line) in
# BUILD_DIR/bench-<scale>x.tsv. At the end the figures of both scales are printed
# side by side with their ratio and goal, also into BUILD_DIR/bench-scale.txt.
#   scripts/bench-scale.sh --table BASE.tsv SCALED.tsv [SCALE]
# prints that table for two such files (benches run by hand, PARVEX_BENCH_FIGURES set).
set -euo pipefail

table() {
  local base=$1 scaled=$2 scale=${3:-10}
  touch "$base" "$scaled"
  # A figure missing from a run shows "-"; the ratio is the scaled one over the base.
  awk -F'\t' -v scale="$scale" '
    function fmt(v) { return v == "" ? "-" : v }
    {
      key = $1 ": " $2 ($3 != "" ? " " $3 : "")
      if (!(key in seen)) { seen[key] = 1; order[++n] = key }
      if (FILENAME == ARGV[1]) one[key] = $4; else big[key] = $4
      if ($5 != "") goal[key] = $5
    }
    END {
      w = length("figure")
      for (i = 1; i <= n; ++i) if (length(order[i]) > w) w = length(order[i])
      printf "%-" w "s | %10s | %10s | %7s | %s\n", "figure", "1x", scale "x", "ratio", "goal"
      for (i = 1; i <= n; ++i) {
        k = order[i]
        r = (k in one) && (k in big) && one[k] + 0 != 0 ? sprintf("%.2f", big[k] / one[k]) : "-"
        printf "%-" w "s | %10s | %10s | %7s | %s\n", k, fmt(one[k]), fmt(big[k]), r, fmt(goal[k])
      }
    }' "$base" "$scaled"
}

if [ "${1:-}" = --table ]; then
  shift
  table "$@"
  exit 0
fi
scale="${1:-10}"
build="$(cd "${2:-$(dirname "$0")/../build}" && pwd)"
benches='^bench_(datagen|tracking|multisearch|delivery_inquiry|undelivered|pickups|rates|return_rates|statements|terminal|completion|freight|settlement)$'
# Generating the larger data takes that many times longer: the benches' timeout
# is raised for the run and put back after it.
cmake -DPARVEX_BENCH_DATA_TIMEOUT=$((900 * scale)) "$build" >/dev/null
trap 'cmake -DPARVEX_BENCH_DATA_TIMEOUT=900 "$build" >/dev/null' EXIT
cd "$build"
failed=0
for s in 1 "$scale"; do
  echo "=== bench data at ${s}x"
  rm -f "bench-${s}x.tsv"
  PARVEX_BENCH_SCALE="$s" PARVEX_BENCH_FIGURES="$build/bench-${s}x.tsv" \
    ctest -R "$benches" -L bench -V 2>&1 | tee "bench-${s}x.log" || failed=1
done
table bench-1x.tsv "bench-${scale}x.tsv" "$scale" | tee bench-scale.txt
exit "$failed"
