#!/usr/bin/env bash
# Start-up and idle of one program under Xvfb: the time from launch to the name prompt on screen,
# the processor time used while idle with the clock ticking, and the peak memory.
#   bench/startup.sh [EDITION] [IDLE_SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
edition=${1:-Final}
idle=${2:-30}
program=build/ci/editions/$edition/$edition
scripts/install-packages.sh xvfb xauth xdotool time
[ -x "$program" ] || { echo "build first: cmake --preset ci && cmake --build --preset ci" >&2; exit 1; }
# Runs itself again inside a fresh X server.
[ -n "${ZARVO_UNDER_XVFB:-}" ] || ZARVO_UNDER_XVFB=1 exec xvfb-run -a -s '-screen 0 1024x768x24' "$0" "$@"

measure() {
  local log
  log=$(mktemp)
  local start
  start=$(date +%s%N)
  /usr/bin/time -v "$program" 2>"$log" &
  local timer=$!
  until xdotool search --onlyvisible --name 'Your name please~~' >/dev/null 2>&1; do sleep 0.005; done
  local shown
  shown=$(date +%s%N)
  echo "launch to name prompt: $(((shown - start) / 1000000)) ms"
  xdotool type --delay 20 'Bench'
  xdotool key Return
  sleep 2
  local pid
  pid=$(pgrep -P "$timer")
  local before after
  before=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  sleep "$idle"
  after=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  echo "idle for ${idle} s: $(((after - before) * 10)) ms of processor time ($(getconf CLK_TCK) ticks/s clock)"
  kill -TERM "$pid"
  wait "$timer" || true
  grep -E 'Maximum resident set size' "$log" | sed 's/^\s*/peak memory: /'
  rm -f "$log"
}
measure
