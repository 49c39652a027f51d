"""Prints the id of an X11 window titled exactly as asked, waiting up to 30 s for it to show up.

    find_window.py <title>

A starting program creates and destroys windows of its own; one that is gone by the time it is
asked about is skipped, where a search that stops at the first such window would fail now and then.
"""
import sys
import time

from Xlib import display, error

LIMIT_S = 30

screen = display.Display()
net_wm_name = screen.intern_atom('_NET_WM_NAME')
utf8_string = screen.intern_atom('UTF8_STRING')


def title_of(window):
    prop = window.get_full_property(net_wm_name, utf8_string)
    return prop.value.decode() if prop else None


def find(window, title):
    """The first window at or below `window` with this title, or None."""
    try:
        if title_of(window) == title:
            return window
        children = window.query_tree().children
    except (error.BadWindow, error.BadDrawable):
        return None
    for child in children:
        found = find(child, title)
        if found:
            return found
    return None


deadline = time.monotonic() + LIMIT_S
while (found := find(screen.screen().root, sys.argv[1])) is None:
    if time.monotonic() > deadline:
        sys.exit(f'no window titled "{sys.argv[1]}" within {LIMIT_S} s')
    time.sleep(0.05)
print(found.id)
