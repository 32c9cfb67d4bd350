#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The help window as a screen reader reads it over AT-SPI.

Opens Help, Contents from the keyboard in the real program and checks that
the window holds a document named by its title, with its text, its headings,
list items and paragraphs as children in reading order, and the keyboard on
it; then that Escape closes the window. Shares the accessibility round's
set-up (start it under dbus-run-session).

usage: help_reader.py PROGRAM
"""

import os
import shutil
import sys
import tempfile

import a11y_round as a11y

TITLE = "TALVO! Vorlik Help"


def open_help(program):
    # Without a window manager a key right after start-up is now and then
    # lost on a loaded machine; the menu is asked for again.
    for _ in range(3):
        program.focus_window("TALVO! Vorlik")
        program.key("alt+h")
        program.key("c")
        try:
            return a11y.wait_until(lambda: program.window(TITLE, "frame"), "the help window",
                                   timeout=a11y.PATIENCE / 3)
        except a11y.Failure:
            pass
    raise a11y.Failure("Help, Contents did not open the help window")


def read_help(binary):
    home = tempfile.mkdtemp(prefix="vorlik-help-")
    os.chmod(home, 0o700)
    display, stop_desktop = a11y.open_desktop()
    program = None
    try:
        program = a11y.Program(binary, display, home)
        a11y.wait_until(lambda: program.window("TALVO! Vorlik", "frame"), "the main window")

        frame = open_help(program)
        documents = [a for a in a11y.walk(frame) if a.getRoleName() == "document frame"]
        a11y.check(len(documents) == 1, "no single document in the help window:\n" +
                   "\n".join(a11y.dump(frame)))
        document = documents[0]
        a11y.check(document.name == TITLE, f"the document is named {document.name!r}")
        a11y.wait_until(lambda: a11y.focused(document), "the keyboard on the document")
        text = document.queryText()
        body = text.getText(0, text.characterCount)
        a11y.check("Players and points" in body and "Show Dice" in body,
                   "the document's text is not the help's")

        parts = [(document.getChildAtIndex(i).getRoleName(), document.getChildAtIndex(i).name)
                 for i in range(document.childCount)]
        roles = [role for role, _ in parts]
        a11y.check(parts[0] == ("heading", TITLE), f"the document starts with {parts[0]}")
        a11y.check(("heading", "Players and points") in parts, "a heading is missing")
        a11y.check("paragraph" in roles and "list item" in roles,
                   f"no paragraphs or list items among {sorted(set(roles))}")
        a11y.check(all(name for _, name in parts), "a part of the document has no text")
        # Reading order: each part's text comes later in the document's text.
        at = 0
        for role, name in parts:
            found = body.find(name.split("\n")[0], at)
            a11y.check(found >= 0, f"{role} {name!r} is out of reading order")
            at = found

        program.focus_window(TITLE)
        program.key("Escape")
        a11y.wait_until(lambda: program.window(TITLE, "frame") is None, "Escape to close help")
    finally:
        if program:
            program.stop()
        stop_desktop()
        shutil.rmtree(home, ignore_errors=True)


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        read_help(sys.argv[1])
    except a11y.Failure as e:
        print("FAILED: " + str(e), file=sys.stderr)
        return 1
    print("PASSED")
    return 0


if __name__ == "__main__":
    sys.exit(main())
