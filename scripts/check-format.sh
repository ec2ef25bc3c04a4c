#!/usr/bin/env bash
# Fails when a C++ source is not formatted as .clang-format says (clang-format 14, Debian 12's).
set -euo pipefail
cd "$(dirname "$0")/.."
find core ui editions tests bench -name '*.cpp' -o -name '*.h' | sort | xargs clang-format --dry-run -Werror
