#!/usr/bin/python3
"""Prints, as JSON, what the desktop's accessibility bus tells screen readers about the object
that has the keyboard focus: its role, name and description (null when nothing is focused).

Run by the end-to-end harness on a session bus of the scenario's own, where the web view has
registered its accessible tree."""

import json

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

MAX_DEPTH = 60


def focused_in(node, depth=0):
    """The focused object under `node`, the deepest one when several say so."""
    if node is None or depth > MAX_DEPTH:
        return None
    found = node if node.get_state_set().contains(Atspi.StateType.FOCUSED) else None
    for index in range(node.get_child_count()):
        found = focused_in(node.get_child_at_index(index), depth + 1) or found
    return found


def main():
    desktop = Atspi.get_desktop(0)
    focused = None
    for index in range(desktop.get_child_count()):
        focused = focused_in(desktop.get_child_at_index(index)) or focused
    print(json.dumps(focused and {"role": focused.get_role_name(), "name": focused.get_name(),
                                  "description": focused.get_description()}))


if __name__ == "__main__":
    main()
