#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Looks at and drives a running program through the accessibility bus.

    atspi_probe.py APP windows        one line per top-level window:
                                      role|name|showing|texts of its labels
    atspi_probe.py APP press ITEM     presses the menu item named ITEM
    atspi_probe.py APP click ROLE NAME
                                      does the first action of the control of
                                      that role and name (a push button's
                                      click, a radio button's check)

Pressing does not wait for the command to end: a command that opens a modal
box answers only once the box is gone.
"""

import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402


def application(name):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == name:
            return app
    return None


def children(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield child


def find(node, role, name, depth=0):
    if depth > 6:
        return None
    for child in children(node):
        if child.get_role_name() == role and child.get_name() == name:
            return child
        found = find(child, role, name, depth + 1)
        if found is not None:
            return found
    return None


def main(argv):
    app = application(argv[1])
    if app is None:
        return 1
    if argv[2] == "windows":
        for top in children(app):
            showing = top.get_state_set().contains(Atspi.StateType.SHOWING)
            labels = [c.get_name() for c in children(top) if c.get_role_name() == "label"]
            print("|".join([top.get_role_name(), top.get_name(), str(int(showing))] + labels))
        return 0
    if argv[2] in ("press", "click"):
        role, name = ("menu item", argv[3]) if argv[2] == "press" else (argv[3], argv[4])
        # Only in windows on screen: a hidden dialog keeps its controls.
        item = None
        for top in children(app):
            if item is None and top.get_state_set().contains(Atspi.StateType.SHOWING):
                item = find(top, role, name)
        if item is None:
            return 1
        Atspi.set_timeout(500, 500)
        try:
            item.do_action(0)
        except GLib.Error:
            pass  # no answer while a modal box is up
        return 0
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
