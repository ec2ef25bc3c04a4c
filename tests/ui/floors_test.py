#!/usr/bin/env python3
# The rooms of ui/ stand on floors, each above the ones it uses: an include may point to the file's
# own room or to a room below it, never up. Run as: floors_test.py UI_FOLDER
import os
import re
import sys

FLOORS = ["", "controls", "speech", "window", "families", "start"]  # "" is ui/ itself, the ground
INCLUDE = re.compile(r'^#include "([^"]+)"', re.MULTILINE)


def room_of(path):
    """The room of a path under ui/, or None for a header from elsewhere (core, generated)."""
    head = path.split("/")[0] if "/" in path else ""
    return head if head in FLOORS else None


def arrows_up(ui):
    found = []
    for folder, _, files in os.walk(ui):
        for name in files:
            if not name.endswith((".h", ".cpp")):
                continue
            source = os.path.relpath(os.path.join(folder, name), ui)
            room = room_of(source)
            if room is None:
                found.append(f"{source}: in no room")
                continue
            with open(os.path.join(folder, name), encoding="utf-8") as text:
                for included in INCLUDE.findall(text.read()):
                    if not os.path.exists(os.path.join(ui, included)):
                        continue  # the core's, or generated
                    target = room_of(included)
                    if FLOORS.index(target) > FLOORS.index(room):
                        found.append(f"{source} includes {included}, a floor up")
    return found


def main():
    found = arrows_up(sys.argv[1])
    for line in found:
        print(line)
    if found:
        sys.exit(1)
    print("every include points to its own floor or below")


if __name__ == "__main__":
    main()
