#!/usr/bin/env bash
# Fails when a C++ source is not formatted as .clang-format says (clang-format 14, Debian 12's).
set -euo pipefail
cd "$(dirname "$0")/.."
# Another version formats some constructs otherwise: a check against it would fail on clean code.
version=$(clang-format --version 2>/dev/null | sed -n 's/.*clang-format version \([0-9]*\)\..*/\1/p')
if [ "$version" != 14 ]; then
  echo "scripts/check-format.sh: needs clang-format 14 (Debian 12's clang-format); found: ${version:-none}" >&2
  exit 1
fi
find core ui editions tests bench -name '*.cpp' -o -name '*.h' | sort | xargs clang-format --dry-run -Werror
