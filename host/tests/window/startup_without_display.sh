#!/bin/sh
# Without any display the executable prints one line naming the failure and exits non-zero.
#   startup_without_display.sh <executable>
set -u
output=$(env -u DISPLAY -u WAYLAND_DISPLAY "$1" 2>&1)
status=$?
echo "$output"
echo "exit status $status"
[ "$status" -ne 0 ] || exit 1
[ "$(printf '%s\n' "$output" | wc -l)" -eq 1 ] || exit 1
printf '%s' "$output" | grep -q 'display'
