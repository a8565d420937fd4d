#!/usr/bin/env bash
# Fuzzes the workbook reader: one libFuzzer target per format (xlsx, xls, ods,
# csv), built with clang, AddressSanitizer and UBSan into build-fuzz/ (or
# $PARVEX_FUZZ_DIR), seeded with the files of tests/data and tests/data/workbooks.
#   scripts/fuzz.sh build
#   scripts/fuzz.sh run SECONDS [FORMAT...]   each target for SECONDS, one after the other
# Crashes are written to build-fuzz/crashes/FORMAT/; a found one fails the run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${PARVEX_FUZZ_DIR:-$root/build-fuzz}
formats=(xlsx xls ods csv)

build() {
  cmake -S "$root/tests/fuzz" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
  cmake --build "$out" --parallel "${PARVEX_JOBS:-$(nproc)}"
}

# The seeds of one format: the corpus files of its kind and the fixtures fuzzing found.
seeds() {
  local format=$1 dir="$out/seeds/$1"
  rm -rf "$dir"
  mkdir -p "$dir"
  # Seeds up to the longest input the targets are given.
  find "$root/tests/data" -type f -name "*.$format" -size -256k -exec cp {} "$dir/" \;
  if [ -d "$root/tests/data/workbooks/fuzz/$format" ]; then
    cp "$root/tests/data/workbooks/fuzz/$format"/* "$dir/"
  fi
  # Packages also with their parts stored: changed bytes then reach the XML, not only the unpacker.
  if [ "$format" = xlsx ] || [ "$format" = ods ]; then
    local seed work
    for seed in "$dir"/*."$format"; do
      work=$(mktemp -d)
      if (cd "$work" && unzip -q "$seed" 2>/dev/null && zip -q -0 -X -r "$seed.stored.$format" .); then :; fi
      rm -rf "$work"
    done
  fi
  echo "$dir"
}

run() {
  local seconds=$1
  shift
  local chosen=("$@")
  [ ${#chosen[@]} -gt 0 ] || chosen=("${formats[@]}")
  local failed=0
  for format in "${chosen[@]}"; do
    local corpus="$out/corpus/$format" crashes="$out/crashes/$format"
    mkdir -p "$corpus" "$crashes"
    local seed
    seed=$(seeds "$format")
    echo "fuzz: $format for ${seconds}s"
    # 2 GB: ASan's shadow and quarantine come on top of the reader's own budget.
    if ! "$out/fuzz_$format" "$corpus" "$seed" -max_total_time="$seconds" -max_len=262144 -timeout=20 \
      -rss_limit_mb=2048 -artifact_prefix="$crashes/" -print_final_stats=1 >"$out/fuzz_$format.log" 2>&1; then
      echo "fuzz: $format failed, see $out/fuzz_$format.log and $crashes/"
      tail -n 60 "$out/fuzz_$format.log"
      failed=1
    else
      grep -E "^stat::(number_of_executed_units|peak_rss_mb)" "$out/fuzz_$format.log" | tr '\n' ' '
      echo
    fi
  done
  return $failed
}

case "${1:-}" in
  build) build ;;
  run)
    [ $# -ge 2 ] || { echo "usage: $0 run SECONDS [FORMAT...]" >&2; exit 2; }
    shift
    run "$@"
    ;;
  *)
    echo "usage: $0 build | run SECONDS [FORMAT...]" >&2
    exit 2
    ;;
esac
