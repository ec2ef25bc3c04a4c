#!/usr/bin/env bash
# Idle cost of the programs left in the states a person leaves them in, against the idle floor (a
# bare window whose one-second timer rewrites two labels): processor time and wake-ups over
# SECONDS, each subject on an X display of its own, all measured at once. Processor time is read in
# nanoseconds from /proc/PID/task/*/schedstat; a wake-up is a voluntary context switch of any of
# the program's threads (a sleep that something ended), preemptions by other processes left out.
#   bench/idle.sh [SECONDS] [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=${2:-build/ci}
scripts/install-packages.sh xvfb xauth xdotool
program() { cat "$build/programs/$1"; }

displays=()
pids=()
names=()
cleanup() {
  kill "${pids[@]}" 2>/dev/null || true
  for display in "${displays[@]}"; do pkill -f "Xvfb $display " 2>/dev/null || true; done
}
trap cleanup EXIT

# start NAME COMMAND: a fresh display, the program on it, the name typed at its prompt.
start() {
  local name=$1 command=$2 display=":$((70 + ${#displays[@]}))"
  Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  displays+=("$display")
  sleep 0.5
  DISPLAY=$display "$command" >/dev/null 2>&1 &
  pids+=("$!")
  names+=("$name")
  export DISPLAY=$display
  if [ "$name" != "idle floor" ]; then
    xdotool search --sync --onlyvisible --name 'Your name please~~' >/dev/null
    xdotool type --delay 5 Ann
    xdotool key Return
    # There is no window manager to give the window the keyboard focus, as a desktop would.
    xdotool windowfocus --sync "$(xdotool search --sync --onlyvisible --name 'Zarvo Chess by' | head -1)"
    sleep 0.5
  fi
}
click() { xdotool mousemove "$1" "$2" click 1; sleep 0.3; }
key() { xdotool key "$@"; sleep 0.3; }
# The released game's window, from the top-left corner of its client area with the menu bar.
mouseSetUp() { click 557 76; click 470 94; click 557 108; click 470 126; click 557 140; click 470 158; click 508 223; }
keyboardSetUp() { key Down; key Tab; key Down; key Tab; key Down; key Return; }
previewSetUp() { click 470 80; click 508 178; }

start "idle floor" "$build/bench/idle_floor"
start "Final, set up with the mouse" "$(program Final)"; mouseSetUp
start "Final, set up with the keyboard" "$(program Final)"; keyboardSetUp
start "Final, mid-game" "$(program Final)"; mouseSetUp; click 272 232
start "Final, About box open" "$(program Final)"; mouseSetUp; key alt+a; key Return
start "Preview3, set up with the keyboard" "$(program Preview3)"; keyboardSetUp
start "Preview2, mid-game" "$(program Preview2)"; previewSetUp; click 272 232
start "Preview1, set up with the mouse" "$(program Preview1)"; previewSetUp
sleep 2

# Per thread: "tid cpu-ns switches"; a thread pool's idle threads end and new ones begin, so the
# sums below take each thread's growth over the window.
sample() {
  for task in /proc/"$1"/task/*; do
    echo "${task##*/} $(cut -d' ' -f1 "$task"/schedstat) $(awk '/^voluntary_ctxt_switches/ {print $2}' "$task"/status)"
  done 2>/dev/null
}
declare -a before
for i in "${!pids[@]}"; do before[i]=$(sample "${pids[i]}"); done
sleep "$seconds"
echo "| Program and state | Processor time | Ratio | Wake-ups per second | Ratio |"
echo "|---|---|---|---|---|"
for i in "${!pids[@]}"; do
  read -r used woke < <(awk 'NR == FNR {cpu[$1] = $2; sw[$1] = $3; next}
                             {u += $2 - cpu[$1]; w += $3 - sw[$1]} END {print u, w}' \
    <(echo "${before[i]}") <(sample "${pids[i]}"))
  [ "$i" -eq 0 ] && { floorUsed=$used; floorWoke=$woke; }
  awk -v n="${names[i]}" -v u="$used" -v w="$woke" -v s="$seconds" -v fu="$floorUsed" -v fw="$floorWoke" \
    'BEGIN { printf "| %s | %.3f %% of a core | %.2f | %.2f | %.2f |\n", n, u / s / 1e7, u / fu, w / s, w / fw }'
done
echo
echo "Over $seconds s, all subjects at once, each on its own Xvfb display."
