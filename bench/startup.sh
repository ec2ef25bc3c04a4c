#!/usr/bin/env bash
# Start-up of every program against the start-up floor (a bare window with a menu bar and a
# ten-by-ten grid of push buttons), under Xvfb: launch to the first window mapped, read from the X
# server's MapNotify, and the peak memory two seconds later, over ROUNDS rounds in alternating
# order, with each program's median, range and ratio to the floor. Other Reversi games installed
# on the machine, on PATH or in /usr/games, where Debian puts games, get a line each; the script
# says which it measured and which it did not find.
#   bench/startup.sh [ROUNDS] [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-15}
build=${2:-build/ci}
scripts/install-packages.sh xvfb python3
[ -x "$build/bench/launch_timer" ] || { echo "build first: cmake --preset ci && cmake --build --preset ci" >&2; exit 1; }

subjects=("floor=$build/bench/startup_floor")
for edition in Final Preview3 Preview2 Preview1; do subjects+=("$edition=$(cat "$build/programs/$edition")"); done
found=() missing=()
for peer in iagno kreversi; do
  path=$(PATH="$PATH:/usr/games" command -v "$peer" || true)
  if [ -n "$path" ]; then subjects+=("$peer=$path"); found+=("$peer"); else missing+=("$peer"); fi
done
echo "Peer games measured: ${found[*]:-none}; not found: ${missing[*]:-none}"
# A display of the script's own (tests/support/x_session.py), ended by its id.
read -r display server < <(python3 tests/support/x_session.py display)
trap 'kill "$server"' EXIT
DISPLAY=$display "$build/bench/launch_timer" "$rounds" "${subjects[@]}"
