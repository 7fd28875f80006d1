#!/usr/bin/env bash
# Fails on any C or C++ source of the repository that differs from
# clang-format's output in the house style (.clang-format), naming each.
# To mend them: clang-format -i FILE...
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
mapfile -t files < <(git ls-files -- '*.c' '*.cpp' '*.h')
mapfile -t differing < <(clang-format --dry-run "${files[@]}" 2>&1 |
  sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: \(warning\|error\): .*/\1/p' | sort -u)
if [ ${#differing[@]} -gt 0 ]; then
  echo "check-format: not in the house style (clang-format -i to mend):" >&2
  printf '  %s\n' "${differing[@]}" >&2
  exit 1
fi
echo "check-format: ${#files[@]} files in the house style"
