#!/bin/sh
# Starts the real executable on an X display, checks the window it opens (size hints, geometry,
# its 32 x 32 icon), closes it as a user would and expects exit status 0 and no web caches or site
# data left in the user's folders. With a class, the window must carry it as both parts of its X11
# WM_CLASS.   window_lifecycle.sh <executable> [class]
set -eu
here=$(dirname "$0")
folders=$(mktemp -d)
trap 'rm -rf "$folders"' EXIT
export XDG_DATA_HOME="$folders/data" XDG_CACHE_HOME="$folders/cache"

"$1" & pid=$!
window=$(/usr/bin/python3 "$here/find_window.py" 'FK Mod Tool')
# The window can be found by its title a moment before all of its hints are set.
minimum='program specified minimum size: 600 by 400'
timeout 30 sh -c "until xprop -id $window WM_NORMAL_HINTS | grep -q '$minimum'; do sleep 0.1; done" || true
hints=$(xprop -id "$window" WM_NORMAL_HINTS)
echo "$hints"
echo "$hints" | grep -q "$minimum"
xdotool getwindowgeometry "$window" | grep -q 'Geometry: 1280x720'
# Debian's own interpreter holds python3-xlib.
/usr/bin/python3 "$here/window_icon.py" "$window"
if [ $# -ge 2 ]; then
  class=$(xprop -id "$window" WM_CLASS)
  echo "$class"
  test "$class" = "WM_CLASS(STRING) = \"$2\", \"$2\""
fi

/usr/bin/python3 "$here/close_window.py" "$window"
status=0
wait "$pid" || status=$?
echo "exit status $status"
test "$status" -eq 0
web_files=$(find "$folders" -name WebKitCache -o -name CacheStorage -o -name hsts-storage.sqlite -o -name mediakeys)
echo "web files left: ${web_files:-none}"
test -z "$web_files"
