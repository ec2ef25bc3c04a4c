#!/usr/bin/env python3
# One game of a program as a blind player plays it: the keyboard alone, with Orca running, and after
# every step what Orca said. Run as: orca_game_test.py SCENARIO PROGRAM WORK_FOLDER, where a
# scenario is an edition's game or one of the Final program's below.
import os
import re
import shutil
import subprocess
import sys
import time

from orca_session import SpeechTimeout, Stack, normalised

MAIN_WINDOW = "Zarvo Chess by"


def cell_phrase(cell, content, move=False):
    """A cell as Orca says it when the focus reaches it: its content first, whether the side to
    move can play there, then its place."""
    row, column = divmod(cell, 10)
    return f"{content.capitalize()}{', a move' if move else ''}, row {row + 1}, column {column + 1} push button"


def arrows(start, cell):
    """The arrow keys from one cell to another, row first."""
    row, column = divmod(start, 10)
    to_row, to_column = divmod(cell, 10)
    return (["Up"] * (row - to_row) + ["Down"] * (to_row - row)
            + ["Left"] * (column - to_column) + ["Right"] * (to_column - column))


class Player:
    """Plays through the real stack, one step at a time, and checks what Orca said after each."""

    def __init__(self, stack):
        self.stack = stack
        self.cell = None  # the cell with the focus, once the board has it

    def step(self, description, keys, *says, only=False):
        """Presses the keys and waits for Orca to say the phrases; with only, nothing else."""
        print(f"-- {description}", flush=True)
        if only:
            self.stack.quiet()  # what the step before still had to say is its own
        self.stack.key(*keys)
        heard = self.stack.expect_only(*says) if only else self.stack.expect(*says)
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

    def go(self, cell, content, move=False):
        """Walks the focus to a cell with the arrow keys, row first."""
        self.step(f"arrows to cell {cell}", arrows(self.cell, cell), cell_phrase(cell, content, move))
        self.cell = cell

    def play(self, cell, content, *says):
        """Space on a cell, walked to first; an empty cell that the move takes is heard as a move."""
        if cell != self.cell:
            self.go(cell, content, content == "empty" and not says[0].startswith("Not a move"))
        self.step(f"Space on cell {cell}", ["space"], *says)

    def ends(self):
        status = self.stack.program_ended()
        print(f"-- the program ended with status {status}", flush=True)
        assert status == 0, f"the program did not end cleanly: {status}"


def set_up_lists(player, colour, players, first):
    """Picks from the three lists with the Down key: each pick is heard as it is made, and nothing
    else is said, but that the last pick makes the start button say the game can start."""
    player.focus("Colour you play editable combo box")
    for key, said in colour:
        player.step("a colour", [key], said, only=True)
    player.step("Tab to the players list", ["Tab"], "Number of players editable combo box")
    player.step("one player", ["Down"], players, only=True)
    player.step("Tab to the who-first list", ["Tab"], "Who moves first editable combo box")
    for key, *said in first:
        player.step("who moves first", [key], *said, only=True)


def final(player):
    player.give_name("Ann")
    set_up_lists(player, [("Down", "Black")], "Single", [("Down", "Ann", "Click to play NOW !")])
    player.step("Enter presses the start button", ["Return"], "← Ann, play NOW !")
    player.step("Tab to the date", ["Tab"], "Date read only text")
    player.enter_board(1)
    player.play(56, "empty", "Not a move.")
    player.play(46, "empty", "4, 5. Black 3, white 3.")
    player.step("R says it again", ["r"], "4, 5. Black 3, white 3.", only=True)
    player.step("S says the score and whose turn", ["s"], "Black 3, white 3. You to play.", only=True)
    player.play(43, "empty", "6, 7. Black 3, white 5.")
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
        (35, "Ann 4, 6. Black 4, white 1. Bob to play."),
        (34, "Bob 4, 5. Black 3, white 3. Ann to play."),
        (23, "Ann 3, 4. Black 5, white 2. Bob to play."),
        (26, "Bob 3, 7. Black 4, white 4. Ann to play."),
        (25, "Ann 3, 6. Black 6, white 3. Bob to play."),
        (36, "Bob 4, 7. Black 5, white 5. Ann to play."),
        (53, "Ann 6, 4. Black 8, white 3. Bob to play."),
        (24, "Bob 3, 5. Black 7, white 5. Ann to play."),
    ]
    for cell, said in moves:
        player.play(cell, "empty", said)
    player.play(27, "empty", "Ann 3, 8. Black 13, white 0. Bob to play.", "alert Congratulations !!!",
                "Ann, you win !", "OK push button")
    player.step("OK", ["Return"], "alert Play again ?", "Yes push button")
    player.step("Tab to No", ["Tab"], "No push button")
    player.step("No", ["space"], "alert See You~", "bye!", "OK push button")
    player.stack.key("Return")
    player.ends()


def preview3(player):
    player.give_name("Ann")
    set_up_lists(player, [("Down", "Black"), ("Down", "White")], "Single",
                 [("Down", "Ann", "Click to play NOW !"), ("Down", "Computer")])
    player.step("Enter: the computer opens", ["Return"], "Computer 4, 6. ← Ann, play NOW !")
    player.step("Tab to the date", ["Tab"], "Date read only text")
    player.enter_board(1)
    player.play(45, "black", "Not a move.")
    player.play(36, "empty", "4, 8. Black 5, white 2.")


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
    player.play(46, "empty", "Black 5, 7. Black 4, white 1.")
    player.step("S says the score and whose turn", ["s"], "Black 4, white 1. Black to play.", only=True)
    player.step("the Players menu", ["alt+p"], "Single Player (1)")
    player.step("Two Players: turns alternate", ["2"], cell_phrase(46, "black"))
    player.play(45, "black", "Not a move. White to play.")
    player.play(56, "empty", "White 6, 7. Black 3, white 3. Black to play.")


def preview1(player):
    player.give_name("Ann")
    player.focus("Time read only text")
    player.step("Tab to black", ["Tab", "Tab", "Tab"], "Play as BLACK (You First)")
    player.step("Space chooses black", ["space"], "selected", "Ann, Click to play NOW !")
    player.stack.key("Return")
    player.enter_board(1)
    player.play(99, "empty", "Not a move.")
    player.play(46, "empty", "alert Draft1", "Index_loop : 45 xy : -1", "OK push button")
    player.step("OK ends the walk", ["Return"], "Black 5, 7. Black 4, white 1.")
    player.focus(cell_phrase(46, "black"))
    player.step("R says it again", ["r"], "Black 5, 7. Black 4, white 1.", only=True)


# A listener's pace: a key about every two seconds, as a person takes in what was said before
# pressing the next. At 15 characters a second, each game phrase must be heard up to its counts
# before that next key cuts it, 2.2 s after Space, whose echo ("space") Orca says first, in 0.33 s
# at that rate. The start caption must be heard whole before Enter,
# 2 s after the last choice: the item and the 19 characters of the caption take 1.5 s once Orca
# has taken the key in, which leaves half a second for that on a busy machine, where a second of
# anything said first would cut the caption short.
CALM = 2.2
ENTER_AFTER_THE_LAST_CHOICE = 2.0
COUNTS = re.compile(r"Black \d+, white \d+")


def after(moment, seconds):
    time.sleep(max(0.0, moment + seconds - time.monotonic()))


def final_at_a_listeners_pace(player):
    stack = player.stack
    player.give_name("Ann")
    player.focus("Colour you play editable combo box")
    def choose(key, *says):
        """A key of the set-up, and what it is to say alone; returns when the key was pressed."""
        stack.quiet()
        pressed = time.monotonic()
        stack.key(key)
        print(f"   Orca said: {stack.expect_only(*says) if says else stack.quiet()}", flush=True)
        return pressed

    for key, *says in (("Down", "Black"), ("Tab",), ("Down", "Single"), ("Tab",)):
        after(choose(key, *says), CALM)
    pressed = choose("Down", "Ann", "Click to play NOW !")
    after(pressed, ENTER_AFTER_THE_LAST_CHOICE)
    player.step("Enter presses the start button", ["Return"], "← Ann, play NOW !")
    caption = stack.heard_of("Click to play NOW !", since=pressed)
    assert caption == len("Click to play NOW !"), f"the start caption was cut after {caption} characters"
    player.step("Tab to the date", ["Tab"], "Date read only text")
    player.enter_board(1)

    told = []
    for cell, said in ((46, "4, 5. Black 3, white 3."), (43, "6, 7. Black 3, white 5."),
                       (24, "2, 5. Black 2, white 8."), (25, "4, 7. Black 2, white 10."),
                       (4, "3, 4. Black 3, white 11.")):
        player.go(cell, "empty", move=True)
        pressed = time.monotonic()
        player.step(f"Space on cell {cell}", ["space"], said)
        begun = stack.begins(said, after=pressed)
        after(pressed, CALM)
        told.append((said, begun))
    stack.key("s")  # the next key, which cuts the last phrase
    stack.expect("Black 3, white 11. You to play.")
    for said, begun in told:
        heard = None
        deadline = time.monotonic() + 5
        while heard is None and time.monotonic() < deadline:
            heard = stack.heard_of(said, since=begun - 0.01)
            time.sleep(0.05)
        counts_end = COUNTS.search(said).end()
        print(f"   heard {heard} of {len(said)} characters of {said!r}", flush=True)
        assert heard is not None and heard >= counts_end, f"{said!r} was cut before its counts, after {heard}"


def final_with_a_blank_name(player):
    player.give_name("   ")
    set_up_lists(player, [("Down", "Black")], "Single", [("Down", "Black", "Click to play NOW !")])
    player.step("Enter presses the start button", ["Return"], "← Black, play NOW !")


def final_screen_reader_starts_mid_game(player):
    """The program starts on a desktop whose accessibility is off, as where nobody switched it on,
    is set up and played with the keyboard, and makes nothing for speech meanwhile, though it is
    on the accessibility bus. Orca starts in the middle of the game: it hears the next phrase, and
    R says the one told while nobody listened."""
    stack = player.stack
    window = stack.session.window("Your name please~~")
    assert window, "no name prompt came up"
    stack.xdotool("windowfocus", "--sync", window)
    stack.type("Ann")
    stack.key("Return")
    stack.focus_window(MAIN_WINDOW)
    stack.session.keys("Down", "Tab", "Down", "Tab", "Down", "Return", "Tab", "Tab", gap=0.2)
    stack.session.keys(*(["Up"] * 5 + ["Left"] * 3), "space", gap=0.1)
    time.sleep(1)
    made = stack.announcements()
    print(f"-- with no screen reader, the announcer holds {made} phrases", flush=True)
    assert made == "0", f"with no screen reader, the announcer on the bus was to hold no phrase: {made}"
    stack.start_orca()
    player.cell = 46
    player.step("R says the last phrase, told before Orca started", ["r"], "4, 5. Black 3, white 3.", only=True)
    player.play(43, "empty", "6, 7. Black 3, white 5.")


ROW = re.compile(r"Row (\d+): (.*?)\.?$")
MOVES = re.compile(r"(\d+) moves?: (.*?)\.?$")
REPLY = re.compile(r"(Not a move|(\d+, \d+|Passes)\. .*)$")
RUN = re.compile(r"(?:(\d+) )?(empty|black|white)$")


def heard_since(stack, since):
    """Characters the voice said since a moment, over every utterance ended by now: key echoes,
    cells, answers, whether heard whole or cut by the next key."""
    return sum(record["heard"] for record in stack.voice("ends") if record["start"] >= since)


def hear(stack, pattern, timeout=20.0):
    """Waits for an utterance since the last step that matches; returns its match."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        for position, phrase in enumerate(stack.said_since_mark()):
            found = pattern.match(normalised(phrase))
            if found:
                stack.mark += position + 1
                return found
        time.sleep(0.05)
    raise SpeechTimeout(f"nothing like {pattern.pattern!r}; said {stack.said_since_mark()!r}")


def until_said(stack, phrase, since, timeout=10.0):
    """Waits until the voice has said a phrase begun since a moment, whole or cut, as a listener
    waits for it; what was queued before it has been said by then too."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if any(record["start"] >= since and normalised(record["text"]) == normalised(phrase)
               for record in stack.voice("ends")):
            return
        time.sleep(0.05)
    raise SpeechTimeout(f"the voice never finished {phrase!r}")


def final_board_by_ear(player):
    """The board known, and a move found, by ear, as fast as a glance allows: a move found with N
    in one key, M's moves the ones N goes to, the whole board row by row with H and the arrows in
    at most 20 keys and 45 s of speech, and R the game's last phrase after S, H, V and M."""
    stack = player.stack
    player.give_name("Ann")
    set_up_lists(player, [("Down", "Black")], "Single", [("Down", "Ann", "Click to play NOW !")])
    player.step("Enter presses the start button", ["Return"], "← Ann, play NOW !")
    player.step("Tab to the date", ["Tab"], "Date read only text")
    player.enter_board(1)

    reply = None
    for _ in range(3):
        print("-- N finds a move in one key", flush=True)
        stack.quiet()
        stack.key("n")
        found = hear(stack, re.compile(r"Empty, a move, row (\d+), column (\d+) push button$"))
        player.cell = (int(found.group(1)) - 1) * 10 + int(found.group(2)) - 1
        print(f"   Orca said: {found.group(0)}", flush=True)
        stack.key("space")
        reply = hear(stack, REPLY).group(0)
        print(f"   Space: {reply}", flush=True)
        assert not reply.startswith("Not a move"), "N went to a cell that is no move"

    print("-- M says the moves, and N goes to each of them", flush=True)
    stack.quiet()
    stack.key("m")
    listed = hear(stack, MOVES)
    moves = {(int(row) - 1) * 10 + int(column) - 1
             for row, column in re.findall(r"(\d+), (\d+)", listed.group(2))}
    assert len(moves) == int(listed.group(1)), listed.group(0)
    visited = set()
    for _ in moves:
        stack.key("n")
        found = hear(stack, re.compile(r"Empty, a move, row (\d+), column (\d+) push button$"))
        visited.add((int(found.group(1)) - 1) * 10 + int(found.group(2)) - 1)
        player.cell = (int(found.group(1)) - 1) * 10 + int(found.group(2)) - 1
    assert visited == moves, f"M said {sorted(moves)}, N went to {sorted(visited)}"

    print("-- R says the game's last phrase after S, H, V and M", flush=True)
    for key in ("s", "h", "v", "m"):
        stack.quiet()
        stack.key(key)
        stack.quiet(1.5)
    player.step("R", ["r"], reply, only=True)

    player.go(0, "empty", move=0 in moves)
    print("-- the whole board with H and the arrows", flush=True)
    stack.quiet()
    begun = time.monotonic()
    keys = 0
    black = white = 0
    for row in range(10):
        if row:
            stack.key("Down")
            keys += 1
            time.sleep(0.3)
        stack.key("h")
        keys += 1
        found = hear(stack, ROW)
        assert int(found.group(1)) == row + 1, found.group(0)
        for run in found.group(2).split(", "):
            count, content = RUN.match(run).groups()
            black += int(count or 1) * (content == "black")
            white += int(count or 1) * (content == "white")
        until_said(stack, found.group(0), begun)
    seconds = heard_since(stack, begun) / 15
    print(f"   {keys} keys, {seconds:.1f} s of speech; black {black}, white {white}", flush=True)
    assert keys <= 20 and seconds <= 45, f"the board took {keys} keys and {seconds:.1f} s of speech"
    player.step("S: the rows add up to the counts", ["s"], f"Black {black}, white {white}. You to play.")


SCENARIOS = {"Final": final, "Preview3": preview3, "Preview2": preview2, "Preview1": preview1,
             "FinalAtAListenersPace": final_at_a_listeners_pace, "FinalWithABlankName": final_with_a_blank_name,
             "FinalScreenReaderStartsMidGame": final_screen_reader_starts_mid_game,
             "FinalBoardByEar": final_board_by_ear}


def users_own_orca(work):
    """A process of this user's named orca, as the user's own screen reader is to the Orca that
    looks for others: it must still run once the game is over."""
    os.makedirs(work, exist_ok=True)
    stand_in = os.path.join(work, "orca")
    if not os.path.exists(stand_in):
        os.symlink(shutil.which("sleep"), stand_in)
    return subprocess.Popen([stand_in, "600"])


def main():
    scenario, program, work = sys.argv[1:4]
    beside = "--beside-the-users-own-orca" in sys.argv[4:]
    theirs = users_own_orca(os.path.join(work, "users-own")) if beside else None
    try:
        with Stack(scenario, work, orca=scenario != "FinalScreenReaderStartsMidGame") as stack:
            stack.launch(program)
            SCENARIOS[scenario](Player(stack))
        if theirs:
            assert theirs.poll() is None, f"the user's own Orca was ended, with {theirs.returncode}"
    finally:
        if theirs and theirs.poll() is None:
            theirs.terminate()
            theirs.wait()
    print(f"{scenario}: every step was heard" + (", beside the user's own Orca" if beside else ""), flush=True)


if __name__ == "__main__":
    main()
