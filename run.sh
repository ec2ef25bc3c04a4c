#!/usr/bin/env bash
# Installs what is missing, builds incrementally and starts one program: ./run.sh [EDITION], where
# EDITION names a folder under editions/ (Final by default).
set -euo pipefail
cd "$(dirname "$0")"

edition=${1:-Final}
if [[ ! "$edition" =~ ^[A-Za-z0-9]+$ || ! -d "editions/$edition" ]]; then
  echo "usage: ./run.sh [EDITION], one of: $(ls editions | tr '\n' ' ')" >&2
  exit 2
fi

source scripts/packages.sh
scripts/install-packages.sh "${build_packages[@]}"
cmake --preset release >/dev/null
cmake --build --preset release --target "$edition"
exec "build/release/editions/$edition/$edition"
