#!/usr/bin/env python3
"""What the board costs a blind player, in keys and in speech, with Orca on the project's own
silent speech server (tests/screen_reader/): three tasks after 6, 15 and 30 of the player's moves
in the Final program, each done the way the program allowed before its board keys and the way
it allows now, in the same run.

  know the whole board   cell by cell with the arrows, each cell heard whole; or row by row with
                         H, a Down between rows, whose cell name the next H cuts
  find one legal move    by trial: the arrows to the next empty cell in reading order and Space,
                         until Space is no "Not a move."; or N, once
  hear the reply again   after S: R, which says the reply

Keys are every key pressed; speech is every character the voice said, key echoes included, as
seconds at a listener's 15 characters a second. The voice runs at --rate characters a second (15
by default; a faster one takes less time and cuts the Down's cell name at the same character).

  bench/by_ear.py [--rate N] [BUILD_DIR]
"""
import argparse
import os
import re
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "screen_reader"))
from orca_game_test import REPLY, ROW, Player, arrows, hear, heard_since, set_up_lists, until_said  # noqa: E402
from orca_session import Stack  # noqa: E402

LISTENER = 15.0
CELL = re.compile(r"(Empty|Black|White)(, a move)?, row (\d+), column (\d+) push button$")


class Task:
    def __init__(self, stack):
        self.stack, self.keys = stack, 0

    def __enter__(self):
        self.stack.quiet(1.0)
        self.begun = time.monotonic()
        return self

    def press(self, *keys):
        self.keys += len(keys)
        self.stack.key(*keys)

    def hear(self, pattern):
        """The next phrase like the pattern, once the voice has said it."""
        found = hear(self.stack, pattern)
        until_said(self.stack, found.group(0), self.begun)
        return found

    def __exit__(self, *problem):
        self.speech = heard_since(self.stack, self.begun) / LISTENER


def cell_of(found):
    return (int(found.group(3)) - 1) * 10 + int(found.group(4)) - 1


def walk(player, cell):
    """The focus to a cell with the arrows, whatever it holds; not counted in any task."""
    if cell != player.cell:
        player.stack.key(*arrows(player.cell, cell))
        while cell_of(hear(player.stack, CELL)) != cell:
            pass
        player.cell = cell


def whole_board_cell_by_cell(player):
    stack = player.stack
    walk(player, 0)  # where the walk starts
    with Task(stack) as task:
        for row in range(10):
            if row:
                task.press("Down")
                task.hear(CELL)
            for _ in range(9):
                task.press("Left" if row % 2 else "Right")
                task.hear(CELL)
    player.cell = 90
    return task


def whole_board_by_rows(player, gap):
    stack = player.stack
    walk(player, 0)
    with Task(stack) as task:
        for row in range(10):
            if row:
                task.press("Down")
                time.sleep(gap)
            task.press("h")
            task.hear(ROW)
    player.cell = 90
    return task


def find_move_by_trial(player, empty):
    stack = player.stack
    with Task(stack) as task:
        for cell in [c for c in range(player.cell + 1, 100) if c in empty] + [c for c in range(player.cell + 1) if c in empty]:
            task.press(*arrows(player.cell, cell))
            while cell_of(task.hear(CELL)) != cell:
                pass
            player.cell = cell
            task.press("space")
            said = task.hear(REPLY).group(0)
            if not said.startswith("Not a move"):
                break
    return task


def find_move_by_n(player):
    stack = player.stack
    with Task(stack) as task:
        task.press("n")
        player.cell = cell_of(task.hear(CELL))
    stack.key("space")
    hear(stack, REPLY)
    return task


def reply_again(player):
    stack = player.stack
    with Task(stack) as task:
        task.press("s")
        task.hear(re.compile(r"Black \d+, white \d+\. You to play$"))
        task.press("r")
        task.hear(REPLY)
    return task


def empty_cells(player):
    """The empty cells, read off the rows with H: not counted in any task."""
    stack = player.stack
    walk(player, player.cell % 10)
    empty = set()
    for row in range(10):
        stack.quiet()
        stack.key("h")
        found = hear(stack, ROW)
        column = 0
        for run in found.group(2).split(", "):
            count, content = re.match(r"(?:(\d+) )?(empty|black|white)$", run).groups()
            for _ in range(int(count or 1)):
                if content == "empty":
                    empty.add(row * 10 + column)
                column += 1
        if row < 9:
            stack.key("Down")
            hear(stack, CELL)
    player.cell = 90 + player.cell % 10
    return empty


def play_to(player, moves, played):
    """The player's moves found with N and played with Space, up to `moves` in all."""
    stack = player.stack
    while played < moves:
        stack.quiet()
        stack.key("n")
        player.cell = cell_of(hear(stack, CELL))
        stack.key("space")
        said = hear(stack, REPLY).group(0)
        assert not said.startswith("Not a move"), said
        played += 1
    return played


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--rate", type=float, default=15.0)
    parser.add_argument("build", nargs="?", default="build/ci")
    options = parser.parse_args()
    os.environ["ZARVO_SPEECH_RATE"] = str(options.rate)
    program = open(os.path.join(options.build, "programs", "Final")).read().strip()
    gap = 0.3 * LISTENER / options.rate
    rows = []
    with tempfile.TemporaryDirectory(prefix="zarvo-by-ear-") as work:
        with Stack("by-ear", work, timeout=60) as stack:
            stack.launch(program)
            player = Player(stack)
            player.give_name("Ann")
            set_up_lists(player, [("Down", "Black")], "Single", [("Down", "Ann", "Click to play NOW !")])
            player.step("Enter", ["Return"], "← Ann, play NOW !")
            player.step("Tab", ["Tab"], "Date read only text")
            player.enter_board(1)
            played = 0
            for moves in (6, 15, 30):
                played = play_to(player, moves - 1, played)
                by_cells = whole_board_cell_by_cell(player)
                by_rows = whole_board_by_rows(player, gap)
                empty = empty_cells(player)
                by_trial = find_move_by_trial(player, empty)
                played += 1
                by_n = find_move_by_n(player)
                played += 1
                again = reply_again(player)
                rows.append((moves, by_cells, by_rows, by_trial, by_n, again))
    print(f"\nVoice at {options.rate:g} characters a second; speech as seconds at {LISTENER:g}.")
    print("| After | Whole board, cell by cell | Whole board, H and the arrows | A legal move by trial "
          "| A legal move with N | The reply again after S |")
    print("|---|---|---|---|---|---|")
    for moves, *tasks in rows:
        print(f"| {moves} moves | " + " | ".join(f"{task.keys} key{'s' if task.keys != 1 else ''}, {task.speech:.0f} s" for task in tasks) + " |")


if __name__ == "__main__":
    main()
