#!/bin/sh
# Builds the Debian package from a built tree, unpacks it as dpkg would and checks what a user
# gets: the files, the dependencies, a launcher entry and metainfo that the desktop's validators
# accept, and an executable that opens its window under the launcher's class and closes cleanly.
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
test -x "$work/root/usr/bin/$(entry Exec)"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/$app.metainfo.xml"
# Across the tree: the metainfo's launchable names the shipped launcher entry.
appstreamcli validate-tree --no-net "$work/root"

echo "--- the unpacked executable"
xvfb-run -a "$here/../window/window_lifecycle.sh" "$work/root/usr/bin/fk-mod-tool" "$(entry StartupWMClass)"
