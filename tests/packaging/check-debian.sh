#!/usr/bin/env bash
# The Debian packages in $1 (made by build-debian.sh from the repository $2): lintian finds no
# error or warning that an override does not explain; the desktop entry and the metainfo
# validate; the layout is the distribution's (program and content apart, the font a link, the
# manual page compressed, the hardening flags, a copyright file in each package); and the
# program, unpacked into a temporary root with its content, runs a script.
set -euo pipefail
out="$1"
repo="$2"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/run-installed.sh"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
status=0
fail() { echo "FAIL: $*" >&2; status=1; }

version="$(dpkg-parsechangelog -l "$repo/debian/changelog" -S Version)"
upstream="${version%-*}"
[ "$upstream" != "$version" ] || fail "the version $version has no Debian revision"
arch="$(dpkg --print-architecture)"
program="$out/tavimo_${version}_${arch}.deb"
data="$out/tavimo-data_${version}_all.deb"
for deb in "$program" "$data"; do
  [ -f "$deb" ] || { fail "no $(basename "$deb") in $out"; exit 1; }
done

# Every override of a tag says why, on the comment line above it.
for overrides in "$repo"/debian/*lintian-overrides "$repo"/debian/source/lintian-overrides; do
  [ -f "$overrides" ] || continue
  awk -v f="$(basename "$overrides")" '/^[[:space:]]*$/ {next}
    /^#/ {explained = 1; next}
    !explained {print "FAIL: " f ": the override \"" $0 "\" has no reason above it"; bad = 1}
    {explained = 0} END {exit bad}' "$overrides" >&2 || status=1
done
lintian_log="$out/lintian.txt"
if ! lintian --fail-on error,warning --tag-display-limit 0 "$out"/tavimo_*.changes > "$lintian_log" 2>&1; then
  cat "$lintian_log" >&2
  fail "lintian found an error or a warning that no override explains"
fi

depends="$(dpkg-deb --field "$program" Depends)"
for dep in "tavimo-data (= $version)" libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0 libsqlite3-0; do
  grep -qF "$dep" <<< "$depends" || fail "tavimo does not depend on $dep: $depends"
done
grep -qw fonts-sil-andika <<< "$(dpkg-deb --field "$data" Depends)" || fail "tavimo-data does not depend on fonts-sil-andika"

dpkg -x "$program" "$root"
dpkg -x "$data" "$root"
for path in usr/bin/tavimo usr/share/man/man1/tavimo.1.gz usr/share/doc/tavimo/copyright \
            usr/share/doc/tavimo-data/copyright usr/share/tavimo/MyLocalizationData_Tavimo usr/share/tavimo/CREDITS.md \
            usr/share/applications/com.quandrel.Tavimo.desktop usr/share/metainfo/com.quandrel.Tavimo.metainfo.xml; do
  [ -e "$root/$path" ] || fail "the packages lack $path"
done
[ -z "$(dpkg-deb --contents "$program" | grep ' \./usr/share/tavimo/')" ] || fail "the content is in the program's package"
fonts=usr/share/fonts/truetype/andika
for font in Andika-Regular.ttf Andika-Bold.ttf; do
  [ -L "$root/usr/share/tavimo/Fonts/$font" ] &&
    [ "$(realpath -m "$root/usr/share/tavimo/Fonts/$font")" = "$root/$fonts/$font" ] ||
    fail "usr/share/tavimo/Fonts/$font is not a link to the font of fonts-sil-andika"
done
# The font package, a dependency, as it is on this machine (a build dependency too).
mkdir -p "$root/$(dirname "$fonts")" && ln -s "/$fonts" "$root/$fonts"
cmp -s "$root/usr/share/doc/tavimo/copyright" "$root/usr/share/doc/tavimo-data/copyright" ||
  fail "the two packages carry different copyright files"

# Debian's hardening: stack protector, fortified functions, full RELRO with bind-now, PIE.
binary="$root/usr/bin/tavimo"
symbols="$(nm -D "$binary")"
grep -q '__stack_chk_fail' <<< "$symbols" || fail "usr/bin/tavimo is built without the stack protector"
grep -q '__[a-z]*_chk@' <<< "$symbols" || fail "usr/bin/tavimo calls no fortified function"
grep -q 'BIND_NOW' <<< "$(readelf -d "$binary")" || fail "usr/bin/tavimo is not linked with bind-now"
grep -q 'GNU_RELRO' <<< "$(readelf -lW "$binary")" || fail "usr/bin/tavimo has no RELRO segment"
grep -q 'Type:.*DYN' <<< "$(readelf -h "$binary")" || fail "usr/bin/tavimo is not position-independent"

# (Its hint that the entry is in two main categories, Education and Game, is meant.)
desktop_log="$(desktop-file-validate "$root/usr/share/applications/com.quandrel.Tavimo.desktop" 2>&1)" ||
  fail "the desktop entry does not validate: $desktop_log"
# The only notes the validator of Debian 12 (AppStream 0.16) may give:
#  cid-contains-uppercase-letter: the id is the product's package name, which the maker's other
#    apps look for as <id>.desktop to know that it is installed;
#  unknown-tag developer: AppStream 1.0's <developer>, which 0.16 does not know yet (it reads
#    <developer_name> beside it).
metainfo_log="$(appstreamcli validate --pedantic --no-net --no-color "$root/usr/share/metainfo/com.quandrel.Tavimo.metainfo.xml" 2>&1)" ||
  fail "the metainfo does not validate"
unexplained="$(grep -E '^[EWIP]: ' <<< "$metainfo_log" | grep -vE ' (cid-contains-uppercase-letter com\.quandrel\.Tavimo|unknown-tag developer)$' || true)"
[ -z "$unexplained" ] || fail "the metainfo validator says: $unexplained"

[ "$("$binary" --version)" = "tavimo $upstream" ] || fail "usr/bin/tavimo --version is not $upstream: $("$binary" --version)"
run_installed "$root" || status=1
[ $status -ne 0 ] || echo "ok: $(basename "$program") and $(basename "$data")"
exit $status
