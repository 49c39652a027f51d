#!/bin/sh
# The embed step stops with a message naming a file it cannot read, and writes no table, rather
# than embedding the file as empty. Run as an unprivileged user, since root reads every file.
#   embed_unreadable_file.sh <embed_assets>
set -u
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/ui" "$work/generated"
printf '<!DOCTYPE html>' > "$work/ui/index.html"
printf 'body{}' > "$work/ui/locked.css"
chmod 000 "$work/ui/locked.css"
chmod 755 "$work" "$work/ui"
chmod 777 "$work/generated"

as_user=""
if [ "$(id -u)" -eq 0 ]; then as_user="setpriv --reuid=65534 --regid=65534 --clear-groups"; fi
output=$($as_user "$1" "$work/ui" "$work/generated/table.cpp" 2>&1)
status=$?
echo "$output"
echo "exit status $status"
[ "$status" -ne 0 ] || exit 1
printf '%s' "$output" | grep -q "cannot read $work/ui/locked.css" || exit 1
[ ! -e "$work/generated/table.cpp" ]
