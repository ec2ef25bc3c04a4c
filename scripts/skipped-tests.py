#!/usr/bin/env python3
"""Says which tests a run skipped and why, from the JUnit files CTest wrote in the build trees
given: a skipped test ends a run that still reads "100% tests passed".

  scripts/skipped-tests.py BUILD_TREE...
"""
import os
import re
import sys
import xml.etree.ElementTree as ElementTree

# What a test says as it skips: GoogleTest's line after "Skipped", or a line of the test's own.
GTEST_REASON = re.compile(r": Skipped\n([^\n]+)")
OWN_REASON = re.compile(r"^(?!\[)[^\n]*\bskipped\b[^\n]*$", re.IGNORECASE | re.MULTILINE)


def skipped(tree):
    path = os.path.join(tree, "test-results.xml")
    if not os.path.exists(path):
        return []
    found = []
    for case in ElementTree.parse(path).getroot().iter("testcase"):
        if case.get("status") != "notrun":
            continue
        output = case.findtext("system-out") or ""
        reasons = GTEST_REASON.findall(output) or OWN_REASON.findall(output)
        found.append((case.get("name"), reasons[0].strip() if reasons else "it gave no reason"))
    return found


def main():
    for tree in sys.argv[1:]:
        found = skipped(tree)
        if not found:
            continue
        print(f"{len(found)} test{'s' if len(found) != 1 else ''} skipped in {tree}:")
        for name, reason in found:
            print(f"  {name}: {reason}")


if __name__ == "__main__":
    main()
