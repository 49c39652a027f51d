#!/bin/sh
# Starts the real executable on an X display, checks the window it opens, closes it as a
# user would and expects exit status 0.   window_lifecycle.sh <executable>
set -eu
here=$(dirname "$0")

"$1" & pid=$!
window=$(timeout 30 xdotool search --sync --name '^FK Mod Tool$' | head -n 1)
hints=$(xprop -id "$window" WM_NORMAL_HINTS)
echo "$hints"
echo "$hints" | grep -q 'program specified minimum size: 600 by 400'
xdotool getwindowgeometry "$window" | grep -q 'Geometry: 1280x720'

# Debian's own interpreter holds python3-xlib.
/usr/bin/python3 "$here/close_window.py" "$window"
status=0
wait "$pid" || status=$?
echo "exit status $status"
test "$status" -eq 0
