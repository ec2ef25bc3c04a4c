#!/usr/bin/env python3
# One game of a program as a blind player plays it: the keyboard alone, with Orca running, and after
# every step what Orca said. Run as: orca_game_test.py EDITION PROGRAM WORK_FOLDER
import os
import shutil
import subprocess
import sys

from orca_session import Stack

MAIN_WINDOW = "Zarvo Chess by"


def cell_phrase(cell, content):
    row, column = divmod(cell, 10)
    return f"Row {row + 1}, column {column + 1}, {content} push button"


class Player:
    """Plays through the real stack, one step at a time, and checks what Orca said after each."""

    def __init__(self, stack):
        self.stack = stack
        self.cell = None  # the cell with the focus, once the board has it

    def step(self, description, keys, *says):
        print(f"-- {description}", flush=True)
        self.stack.key(*keys)
        heard = self.stack.expect(*says)
        print(f"   Orca said: {heard}", flush=True)

    def give_name(self, name):
        self.stack.expect("Your name please~~ dialog")
        self.stack.type(name)
        self.stack.key("Return")

    def focus(self, *says):
        """Gives the main window the keyboard, as a window manager does when a box has closed."""
        print("-- the main window gets the keyboard", flush=True)
        self.stack.focus_window(MAIN_WINDOW)
        print(f"   Orca said: {self.stack.expect(*says)}", flush=True)

    def enter_board(self, tabs):
        self.step("Tab onto the board", ["Tab"] * tabs, cell_phrase(99, "empty"))
        self.cell = 99

    def go(self, cell, content):
        """Walks the focus to a cell with the arrow keys, row first."""
        row, column = divmod(self.cell, 10)
        to_row, to_column = divmod(cell, 10)
        keys = (["Up"] * (row - to_row) + ["Down"] * (to_row - row)
                + ["Left"] * (column - to_column) + ["Right"] * (to_column - column))
        self.step(f"arrows to cell {cell}", keys, cell_phrase(cell, content))
        self.cell = cell

    def play(self, cell, content, *says):
        if cell != self.cell:
            self.go(cell, content)
        self.step(f"Space on cell {cell}", ["space"], *says)

    def ends(self):
        status = self.stack.program_ended()
        print(f"-- the program ended with status {status}", flush=True)
        assert status == 0, f"the program did not end cleanly: {status}"


def set_up_lists(player, colour, players, first):
    """Picks from the three lists with the Down key: each pick is heard as it is made."""
    player.focus("Colour you play editable combo box")
    for key, said in colour:
        player.step("a colour", [key], said)
    player.step("Tab to the players list", ["Tab"], "Number of players editable combo box")
    player.step("one player", ["Down"], players)
    player.step("Tab to the who-first list", ["Tab"], "Who moves first editable combo box")
    for key, *said in first:
        player.step("who moves first", [key], *said)


def final(player):
    player.give_name("Ann")
    set_up_lists(player, [("Down", "Black")], "Single", [("Down", "Ann", "Click to play NOW !")])
    player.step("Enter presses the start button", ["Return"], "← Ann, play NOW !")
    player.step("Tab to the date", ["Tab"], "Date read only text")
    player.enter_board(1)
    player.play(56, "empty", "Not a move.")
    player.play(46, "empty", "You played row 5, column 7, turning 1. Computer played row 4, column 5, "
                "turning 1. Black 3, white 3.")
    player.play(43, "empty", "You played row 5, column 4, turning 1. Computer played row 6, column 7, "
                "turning 2. Black 3, white 5.")
    player.play(43, "black", "Not a move.")

    # A game between two players that white loses whole, to hear the end.
    player.step("the Game menu", ["alt+g"], "New")
    player.step("New", ["n"], cell_phrase(43, "empty"))
    player.step("the Players menu", ["alt+p"], "Single Player (1) checked")
    player.step("Two Players", ["2"], "Senond Player's name please~~ dialog")
    player.stack.type("Bob")
    player.step("the second name", ["Return"], "Click to play NOW !")
    player.focus(cell_phrase(43, "empty"))
    moves = [
        (35, "Ann played row 4, column 6, turning 1. Black 4, white 1. Bob to play white."),
        (34, "Bob played row 4, column 5, turning 1. Black 3, white 3. Ann to play black."),
        (23, "Ann played row 3, column 4, turning 1. Black 5, white 2. Bob to play white."),
        (26, "Bob played row 3, column 7, turning 1. Black 4, white 4. Ann to play black."),
        (25, "Ann played row 3, column 6, turning 1. Black 6, white 3. Bob to play white."),
        (36, "Bob played row 4, column 7, turning 1. Black 5, white 5. Ann to play black."),
        (53, "Ann played row 6, column 4, turning 2. Black 8, white 3. Bob to play white."),
        (24, "Bob played row 3, column 5, turning 1. Black 7, white 5. Ann to play black."),
    ]
    for cell, said in moves:
        player.play(cell, "empty", said)
    player.play(27, "empty", "Ann played row 3, column 8, turning 5. Black 13, white 0. Bob to play white.",
                "alert Congratulations !!!", "Ann, you win !", "OK push button")
    player.step("OK", ["Return"], "alert Play again ?", "Yes push button")
    player.step("Tab to No", ["Tab"], "No push button")
    player.step("No", ["space"], "alert See You~", "bye!", "OK push button")
    player.stack.key("Return")
    player.ends()


def preview3(player):
    player.give_name("Ann")
    set_up_lists(player, [("Down", "Black"), ("Down", "White")], "Single",
                 [("Down", "Ann", "Click to play NOW !"), ("Down", "Computer")])
    player.step("Enter: the computer opens", ["Return"],
                "Computer played row 4, column 6, turning 1. ← Ann, play NOW !")
    player.step("Tab to the date", ["Tab"], "Date read only text")
    player.enter_board(1)
    player.play(45, "black", "Not a move.")
    player.play(36, "empty", "You played row 4, column 7, turning 1. Computer played row 4, column 8, "
                "turning 1. Black 5, white 2.")


def preview2(player):
    player.give_name("Ann")
    player.focus("Date and time read only text")
    player.step("Tab to white", ["Tab"], "Play as WHITE (Computer First)")
    player.step("Tab to black", ["Tab"], "Play as BLACK (You First)")
    player.step("Space chooses black", ["space"], "selected", "Ann, Click to play NOW !")
    player.stack.key("Return")
    player.step("Tab past the lists", ["Tab", "Tab"], "Play first or second editable combo box")
    player.enter_board(2)
    player.play(56, "empty", "Not a move.")
    player.play(46, "empty", "Black played row 5, column 7, turning 1. Black 4, white 1.")
    player.step("the Players menu", ["alt+p"], "Single Player (1)")
    player.step("Two Players: turns alternate", ["2"], cell_phrase(46, "black"))
    player.play(45, "black", "Not a move. White to play.")
    player.play(56, "empty", "White played row 6, column 7, turning 1. Black 3, white 3. Black to play.")


def preview1(player):
    player.give_name("Ann")
    player.focus("Time read only text")
    player.step("Tab to black", ["Tab", "Tab", "Tab"], "Play as BLACK (You First)")
    player.step("Space chooses black", ["space"], "selected", "Ann, Click to play NOW !")
    player.stack.key("Return")
    player.enter_board(1)
    player.play(99, "empty", "Not a move.")
    player.play(46, "empty", "alert Draft1", "Index_loop : 45 xy : -1", "OK push button")
    player.step("OK ends the walk", ["Return"], "Black played row 5, column 7, turning 1. Black 4, white 1.")


SCENARIOS = {"Final": final, "Preview3": preview3, "Preview2": preview2, "Preview1": preview1}


def users_own_orca(work):
    """A process of this user's named orca, as the user's own screen reader is to the Orca that
    looks for others: it must still run once the game is over."""
    os.makedirs(work, exist_ok=True)
    stand_in = os.path.join(work, "orca")
    if not os.path.exists(stand_in):
        os.symlink(shutil.which("sleep"), stand_in)
    return subprocess.Popen([stand_in, "600"])


def main():
    edition, program, work = sys.argv[1:4]
    beside = "--beside-the-users-own-orca" in sys.argv[4:]
    theirs = users_own_orca(os.path.join(work, "users-own")) if beside else None
    try:
        with Stack(edition, work) as stack:
            stack.launch(program)
            SCENARIOS[edition](Player(stack))
        if theirs:
            assert theirs.poll() is None, f"the user's own Orca was ended, with {theirs.returncode}"
    finally:
        if theirs and theirs.poll() is None:
            theirs.terminate()
            theirs.wait()
    print(f"{edition}: every step was heard" + (", beside the user's own Orca" if beside else ""), flush=True)


if __name__ == "__main__":
    main()
