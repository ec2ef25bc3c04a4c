#!/usr/bin/env bash
# Installs what is missing, checks the formatting, then configures, builds and runs every test with
# warnings as errors, and again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
scripts/install-packages.sh "${test_packages[@]}"

echo "== format"
scripts/check-format.sh
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}
for preset in ci sanitize; do
  echo "== $preset"
  cmake --workflow --preset "$preset"
done
scripts/skipped-tests.py build/ci build/sanitize
