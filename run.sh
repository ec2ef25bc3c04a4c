#!/usr/bin/env bash
# Installs what is missing, builds every program incrementally and starts one: ./run.sh [EDITION],
# where EDITION names a folder under editions/ (Final by default). The release tree then holds all
# four programs, ready for `cmake --install build/release`.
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
cmake --build --preset release
exec "$(cat "build/release/programs/$edition")"
