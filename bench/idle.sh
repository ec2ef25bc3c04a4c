#!/usr/bin/env bash
# Idle cost of the programs left in the states a person leaves them in, against the idle floor (a
# bare window whose one-second timer rewrites two labels): processor time and wake-ups over
# SECONDS, each subject on an X display of its own, all measured at once; then each subject alone
# in its state, for its memory with the main window shown: the resident size and the proportional
# set size (Pss), which counts a page shared with other processes by the share it has. Processor time is read in nanoseconds from
# /proc/PID/task/*/schedstat; a wake-up is a voluntary context switch of any of the program's
# threads (a sleep that something ended), preemptions by other processes left out.
#
# The programs are driven with the keyboard alone, as the controls' tab order and the arrow keys
# lead, and each step that should change the window is checked to have changed it on the screen
# before the sampling starts. Only the X servers and programs started here are ended, by their ids.
#   bench/idle.sh [SECONDS] [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=${2:-build/ci}
scripts/install-packages.sh xvfb xdotool imagemagick python3
program() { cat "$build/programs/$1"; }
work=$(mktemp -d)

servers=()
pids=()
names=()
cleanup() {
  for pid in "${pids[@]}" "${servers[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

session=tests/support/x_session.py

# The window as it is drawn now.
shot() { import -window root "$work/$1.png"; }
# Stops unless the window changed between two shots: the step did not reach its state.
changed() {
  local differing
  differing=$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 || true)
  if [ "${differing%% *}" = 0 ]; then
    echo "bench/idle.sh: ${names[-1]}: $3 changed nothing on the screen" >&2
    exit 1
  fi
}
# Keys as a person presses them, and a chord such as alt+a held as a person holds it.
key() { python3 "$session" keys --gap 0.15 "$@"; sleep 0.3; }
# The arrow keys from the board's first focus stop, cell 99, to cell 46 (row 5, column 7).
toCell46() { key Up Up Up Up Up Left Left Left; }

# start NAME COMMAND: a display of its own (x_session.py), the program on it, the name typed at its prompt and the main
# window given the keyboard, as there is no window manager to do it.
start() {
  local name=$1 command=$2 display server
  read -r display server < <(python3 "$session" display)
  servers+=("$server")
  export DISPLAY=$display
  "$command" >/dev/null 2>&1 &
  pids+=("$!")
  names+=("$name")
  if [ "$name" != "idle floor" ]; then
    xdotool search --sync --onlyvisible --name 'Your name please~~' >/dev/null
    xdotool type --delay 5 Ann
    xdotool key Return
    xdotool windowfocus --sync "$(xdotool search --sync --onlyvisible --name 'Zarvo Chess by' | head -1)"
    sleep 0.5
    if xdotool search --onlyvisible --name 'Your name please~~' >/dev/null; then
      echo "bench/idle.sh: $name: the name prompt stayed open" >&2
      exit 1
    fi
  fi
}

# The released game's three lists with the Down key, then Enter for the start button: the focus
# stays in the last list, whose caret blinks.
keyboardSetUp() { shot before; key Down Tab Down Tab Down Return; shot after; changed before after "the set-up"; }
# Then on to the board, the focus on a cell, as after a set-up with the mouse.
onToTheBoard() { key Tab Tab; }
playAMove() { shot before; toCell46; key space; shot after; changed before after "the move"; }
# The option button for black, Enter, and on to the board.
previewSetUp() {
  shot before
  key "$@" space Return
  shot after
  changed before after "the set-up"
}

# The subjects, each started and brought to its state.
subject() {
  case $1 in
  0) start "idle floor" "$build/bench/idle_floor" ;;
  1) start "Final, set up, focus on the board" "$(program Final)"; keyboardSetUp; onToTheBoard ;;
  2) start "Final, set up with the keyboard" "$(program Final)"; keyboardSetUp ;;
  3) start "Final, mid-game" "$(program Final)"; keyboardSetUp; onToTheBoard; playAMove ;;
  4) start "Final, About box open" "$(program Final)"; keyboardSetUp; onToTheBoard
     shot before; key alt+a Return; shot after; changed before after "the About command"
     xdotool search --sync --onlyvisible --name 'About ...' >/dev/null ;;
  5) start "Preview3, set up with the keyboard" "$(program Preview3)"; keyboardSetUp ;;
  6) start "Preview2, mid-game" "$(program Preview2)"; previewSetUp Tab Tab; key Tab Tab Tab Tab; playAMove ;;
  7) start "Preview1, set up, focus on the board" "$(program Preview1)"; previewSetUp Tab Tab Tab; key Tab ;;
  esac
}
subjectCount=8

for index in $(seq 0 $((subjectCount - 1))); do subject "$index"; done
sleep 2

# Per thread: "tid cpu-ns switches"; a thread pool's idle threads end and new ones begin, so the
# sums below take each thread's growth over the window.
sample() {
  for task in /proc/"$1"/task/*; do
    echo "${task##*/} $(cut -d' ' -f1 "$task"/schedstat) $(awk '/^voluntary_ctxt_switches/ {print $2}' "$task"/status)"
  done 2>/dev/null
}
memory() { awk '/^(Rss|Pss):/ {printf "%.1f MiB ", $2 / 1024} END {print ""}' /proc/"$1"/smaps_rollup; }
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

# Each subject alone, two seconds after it reached its state.
endAll() {
  for pid in "${pids[@]}" "${servers[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  pids=() servers=() names=()
}
endAll
echo
echo "| Program and state, alone | Resident | Proportional (Pss) |"
echo "|---|---|---|"
for index in $(seq 0 $((subjectCount - 1))); do
  subject "$index"
  sleep 2
  read -r rss _ pss _ < <(memory "${pids[0]}")
  echo "| ${names[0]} | $rss MiB | $pss MiB |"
  endAll
done
