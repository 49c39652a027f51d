#!/bin/sh
# Builds the Debian package from a built tree, unpacks it as dpkg would and checks what a user
# gets: the files, the dependencies, a launcher entry and metainfo that the desktop's validators
# accept, the mod file type that the desktop resolves and opens with the tool, and an executable
# that opens its window under the launcher's class and closes cleanly.
#   check_package.sh <build folder>
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$1
app=com.quillon.fkmodtool
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  exit 1
fi
deb=$(ls "$work"/out/*.deb)
echo "package: $(basename "$deb")"
dpkg-deb -I "$deb"

echo "--- control fields"
test "$(dpkg-deb -f "$deb" Package)" = fk-mod-tool
test "$(dpkg-deb -f "$deb" Version)" = 1.0.0
depends=$(dpkg-deb -f "$deb" Depends)
# WebKitGTK's library package is libwebkit2gtk-4.0-37 for the 4.0 API, libwebkit2gtk-4.1-0 for 4.1.
for library in libc6 'libstdc\+\+6' 'libglib2\.0-0' libgtk-3-0 'libwebkit2gtk-4\.(0-37|1-0)' libbrotli1; do
  echo "$depends" | grep -Eq "(^|, )$library( |,|$)" || { echo "Depends lacks $library"; exit 1; }
done

echo "--- files"
dpkg-deb -c "$deb" | awk '$2 != "root/root" { print "not owned by root: " $0; bad = 1 } END { exit bad }'
dpkg-deb -x "$deb" "$work/root"
{
  echo usr/bin/fk-mod-tool
  echo "usr/share/applications/$app.desktop"
  echo usr/share/doc/fk-mod-tool/copyright
  for size in 16 24 32 48 64 128 256 512; do
    echo "usr/share/icons/hicolor/${size}x${size}/apps/$app.png"
  done
  echo "usr/share/icons/hicolor/scalable/apps/$app.svg"
  echo "usr/share/metainfo/$app.metainfo.xml"
  echo "usr/share/mime/packages/$app.xml"
} | sort >"$work/expected"
(cd "$work/root" && find . -type f | sed 's|^\./||' | sort) >"$work/actual"
diff -u "$work/expected" "$work/actual"

echo "--- launcher entry and metainfo"
desktop="$work/root/usr/share/applications/$app.desktop"
entry() { sed -n "s/^$1=//p" "$desktop"; }
report=$(desktop-file-validate "$desktop" 2>&1) || { echo "$report"; exit 1; }
echo "$report"
# Hints are advice; warnings are not.
case $report in *warning:*) exit 1 ;; esac
test "$(entry Icon)" = "$app"
test "$(entry Exec)" = 'fk-mod-tool %f'
test -x "$work/root/usr/bin/fk-mod-tool"
test "$(entry MimeType)" = 'application/x-fkmod;'
appstreamcli validate --no-net "$work/root/usr/share/metainfo/$app.metainfo.xml"
# Across the tree: the metainfo's launchable names the shipped launcher entry.
appstreamcli validate-tree --no-net "$work/root"

echo "--- the mod file type"
share="$work/root/usr/share"
xmllint --noout "$share/mime/packages/$app.xml"
# The unpacked tree stands in for an installed system; its folder comes first.
export XDG_DATA_DIRS="$share:/usr/share" XDG_DATA_HOME="$work/data-home" \
  XDG_CONFIG_HOME="$work/config-home" GIO_USE_VFS=local
# What the packages' triggers run after installing. The tool reports a faulty definition on its
# output but still exits 0: any output fails the check.
report=$(update-mime-database "$share/mime" 2>&1)
[ -z "$report" ] || { echo "$report"; exit 1; }
update-desktop-database "$share/applications"
comment=$(xmllint --xpath 'string(//*[local-name()="comment"][not(@*)])' "$share/mime/application/x-fkmod.xml")
test "$comment" = 'Fabrikor mod'
content_type() { gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'; }
printf 'mod\n' >"$work/Tiny Chips.fkmod"
printf 'text\n' >"$work/notes.txt"
test "$(content_type "$work/Tiny Chips.fkmod")" = application/x-fkmod
test "$(content_type "$work/notes.txt")" = text/plain
# "Open With": the desktop offers the launcher entry for mod files (its program must be found).
PATH="$work/root/usr/bin:$PATH" gio mime application/x-fkmod | tee "$work/handlers"
grep -q "Default application for .application/x-fkmod.: $app.desktop" "$work/handlers"

echo "--- the unpacked executable"
xvfb-run -a "$here/../window/window_lifecycle.sh" "$work/root/usr/bin/fk-mod-tool" "$(entry StartupWMClass)"
