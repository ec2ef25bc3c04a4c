#!/usr/bin/env bash
# Installs what is missing, builds incrementally and starts one program: ./run.sh [EDITION]
set -euo pipefail
cd "$(dirname "$0")"

edition=${1:-Final}
case "$edition" in
  Final | Preview3 | Preview2 | Preview1) ;;
  *)
    echo "usage: ./run.sh [Final|Preview3|Preview2|Preview1]" >&2
    exit 2
    ;;
esac

source scripts/packages.sh
scripts/install-packages.sh "${build_packages[@]}"
cmake --preset release >/dev/null
cmake --build --preset release --target "$edition"
exec "build/release/editions/$edition/$edition"
