#!/usr/bin/env bash
# `cmake --install` of the build folder $1 into a temporary root with the prefix /usr: the tree
# holds the program, the content with its credits, the copyright file, the desktop entry, the
# icons, the metainfo (valid, naming every licence of the content and a release of this version)
# and the manual page, and the installed program runs from it.
set -euo pipefail
build="$1"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/run-installed.sh"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT

DESTDIR="$root" cmake --install "$build" --prefix /usr > "$root.log" 2>&1 || { cat "$root.log"; exit 1; }
rm -f "$root.log"

expected=(
  usr/bin/tavimo
  usr/share/tavimo/MyLocalizationData_Tavimo
  usr/share/tavimo/Atlases
  usr/share/tavimo/CREDITS.md
  usr/share/doc/tavimo/copyright
  usr/share/applications/com.quandrel.Tavimo.desktop
  usr/share/metainfo/com.quandrel.Tavimo.metainfo.xml
  usr/share/icons/hicolor/scalable/apps/com.quandrel.Tavimo.svg
  usr/share/man/man1/tavimo.1
)
for size in 16 24 32 48 64 128 256 512; do
  expected+=("usr/share/icons/hicolor/${size}x${size}/apps/com.quandrel.Tavimo.png")
done
status=0
for path in "${expected[@]}"; do
  [ -e "$root/$path" ] || { echo "FAIL: the install tree lacks $path" >&2; status=1; }
done
[ ! -e "$root/usr/share/tavimo/contact-sheets" ] || { echo "FAIL: the contact sheets were installed" >&2; status=1; }
[ -x "$root/usr/bin/tavimo" ] || { echo "FAIL: usr/bin/tavimo is not executable" >&2; status=1; }
grep -qx 'Exec=tavimo' "$root/usr/share/applications/com.quandrel.Tavimo.desktop" ||
  { echo "FAIL: the desktop entry does not start tavimo" >&2; status=1; }
metainfo="$root/usr/share/metainfo/com.quandrel.Tavimo.metainfo.xml"
appstreamcli validate-tree --no-net "$root" || { echo "FAIL: the metainfo does not validate" >&2; status=1; }
# The metainfo's licence expression names every licence of the program and its content.
declared="$(sed -n 's:.*<project_license>\(.*\)</project_license>.*:\1:p' "$metainfo" | sed 's/ AND /\n/g' | sort)"
present="$(ls "$root/usr/share/tavimo/Licenses" | sed 's/\.txt$//' | sort)"
[ "$declared" = "$present" ] ||
  { echo "FAIL: the metainfo's project_license names $(echo $declared), the tree's licences are $(echo $present)" >&2; status=1; }
newest="$(grep -o '<release version="[^"]*"' "$metainfo" | head -n 1 | cut -d'"' -f2)"
[ "tavimo $newest" = "$("$root/usr/bin/tavimo" --version)" ] ||
  { echo "FAIL: the metainfo's newest release is $newest, the program is $("$root/usr/bin/tavimo" --version)" >&2; status=1; }
run_installed "$root" || status=1
exit $status
