#!/usr/bin/env bash
# Fails when a tracked C or C++ file does not match .clang-format; --fix rewrites them.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h' '*.c')
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
if ! clang-format --dry-run --Werror "${files[@]}" 2>/tmp/parvex-format.$$; then
  grep -E '^[^ ]+:[0-9]+:[0-9]+: (warning|error)' /tmp/parvex-format.$$ | cut -d: -f1 | sort -u | sed 's/^/unformatted: /'
  rm -f /tmp/parvex-format.$$
  echo "format: run scripts/check-format.sh --fix" >&2
  exit 1
fi
rm -f /tmp/parvex-format.$$
echo "format: all files match .clang-format"
