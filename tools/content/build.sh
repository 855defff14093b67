#!/bin/bash
# Builds the app's resource tree: tools/content/build.sh OUT_DIR
# A second run with unchanged inputs does nothing; an interrupted run is redone,
# because the stamp that marks a finished build is written last.
set -euo pipefail

if [ $# -ne 1 ]; then
    echo "usage: $0 OUT_DIR" >&2
    exit 2
fi
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
REPO="$(cd "$HERE/../.." && pwd)"
OUT="$(realpath -m -- "$1")"  # the build runs in this folder: make the path absolute first
PY=/usr/bin/python3

need() {  # need COMMAND DEBIAN_PACKAGE
    if ! command -v "$1" >/dev/null 2>&1; then
        echo "content: missing $1 (install Debian package $2)" >&2
        exit 1
    fi
}
need_file() {  # need_file PATH DEBIAN_PACKAGE
    if [ ! -e "$1" ]; then
        echo "content: missing $1 (install Debian package $2)" >&2
        exit 1
    fi
}
need "$PY" python3
need rsvg-convert librsvg2-bin
need espeak-ng espeak-ng
need sox sox
need_file /usr/share/tuxpaint/stamps/animals tuxpaint-stamps-default
need_file /usr/share/gcompris-qt/rcc/explore_farm_animals.rcc gcompris-qt-data
need_file /usr/share/qabcs/abcs/all/noises qabcs-data
need_file /usr/share/doc/qabcs-data/copyright qabcs-data
need_file /usr/share/fonts/truetype/andika/Andika-Bold.ttf fonts-sil-andika
need_file /usr/share/fonts/truetype/andika/Andika-Regular.ttf fonts-sil-andika
"$PY" -c 'import PIL' 2>/dev/null || { echo "content: missing PIL for $PY (install Debian package python3-pil)" >&2; exit 1; }
"$PY" -c 'import debian.copyright' 2>/dev/null || { echo "content: missing debian.copyright for $PY (install Debian package python3-debian)" >&2; exit 1; }
sox -h 2>/dev/null | grep -q 'AUDIO FILE FORMATS:.* vorbis' || { echo "content: missing sox Ogg Vorbis support (install Debian package libsox-fmt-base)" >&2; exit 1; }

inputs_hash() {
    (cd "$REPO" && find tools/content assets/localization assets/art assets/products.json assets/links.json -type f \
        -not -path 'tools/content/node_modules/*' -not -name '*.pyc' -print0 \
        | LC_ALL=C sort -z | xargs -0 sha256sum) | sha256sum | cut -d' ' -f1
}
STAMP="$OUT/.content-stamp"
HASH="$(inputs_hash)"
if [ -f "$STAMP" ] && [ "$(cat "$STAMP")" = "$HASH" ]; then
    echo "content: $OUT is up to date"
    exit 0
fi
rm -f "$STAMP"

mkdir -p "$OUT"
(cd "$HERE" && PYTHONDONTWRITEBYTECODE=1 "$PY" -m contentlib.build "$OUT")
echo "$HASH" > "$STAMP.tmp" && mv "$STAMP.tmp" "$STAMP"
