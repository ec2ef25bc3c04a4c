#!/usr/bin/python3
# How many notifications a program's announcer holds, as an assistive client finds them on the
# accessibility bus: the phrases the program has made for a screen reader. Run with Debian's
# Python, whose GObject bindings reach AT-SPI, in the session of the program:
#   announcements.py PROGRAM_NAME
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def status_bar(node, depth=0):
    if node.get_role() == Atspi.Role.STATUS_BAR and node.get_name() == "Announcements":
        return node
    if depth > 8:
        return None
    for index in range(node.get_child_count()):
        child = node.get_child_at_index(index)
        found = child and status_bar(child, depth + 1)
        if found:
            return found
    return None


def main():
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        application = desktop.get_child_at_index(index)
        if application and application.get_name() == sys.argv[1]:
            bar = status_bar(application)
            print(bar.get_child_count() if bar else "no announcer")
            return
    print("not on the bus")


if __name__ == "__main__":
    main()
