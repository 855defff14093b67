#!/bin/bash
# Takes the emoji icons that cards.json uses again from the npm registry:
# tools/content/refresh-emoji.sh
# Installs the set's package (the version and checksum of package-lock.json) into a temporary
# folder and keeps in emoji/ the icons the cards name, with the package's own facts. Run it
# after a card names an icon that emoji/ lacks, or after changing the version in package.json
# (then `npm install --package-lock-only` in this folder first), and commit emoji/.
set -euo pipefail
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
command -v npm >/dev/null 2>&1 || { echo "refresh-emoji: missing npm (install Debian package npm)" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$HERE/package.json" "$HERE/package-lock.json" "$work/"
(cd "$work" && npm ci --no-audit --no-fund --loglevel=error)
cd "$HERE" && PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 -m contentlib.emoji "$work/node_modules/@iconify-json/fluent-emoji"
