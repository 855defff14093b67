#!/usr/bin/env bash
# Builds the Debian packages (debian/) from the repository's files with no network at all, as a
# distribution's builder does, and checks them (check-debian.sh):
#   tests/packaging/build-debian.sh OUT_DIR [CONTENT_DIR]
# OUT_DIR receives the .deb files, the .changes file and build.log. A CONTENT_DIR built from the
# same sources (build/content) seeds the package build's own content tree, whose content build
# then finds it up to date instead of making it again; without one, everything is built.
# The tests of the package build are skipped (nocheck): `make test` runs them.
set -euo pipefail
offline() { if [ "$(id -u)" -eq 0 ]; then unshare -n "$@"; else unshare -rn "$@"; fi; }
out="$(realpath -m -- "$1")"
content="${2:-}"
here="$(cd "$(dirname "$0")" && pwd)"
repo="$(cd "$here/../.." && pwd)"
version="$(dpkg-parsechangelog -l "$repo/debian/changelog" -S Version)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
src="$work/tavimo-${version%-*}"

# The source package: the repository's files (untracked new ones included), no build output.
mkdir -p "$src" "$out"
(cd "$repo" && git ls-files -z -co --exclude-standard | tar --null -cf - -T -) | tar -xf - -C "$src"
if [ -n "$content" ]; then
  mkdir -p "$src/debian/build"
  cp -a "$content" "$src/debian/build/content"
fi

rm -f "$out"/*.deb "$out"/*.changes "$out"/*.buildinfo
if ! (cd "$src" && offline env DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" \
      dpkg-buildpackage -us -uc -b -nc) > "$out/build.log" 2>&1; then
  tail -n 40 "$out/build.log"
  echo "FAIL: the Debian packages did not build with no network (log: $out/build.log)" >&2
  exit 1
fi
mv "$work"/*.deb "$work"/*.changes "$work"/*.buildinfo "$out/"
bash "$here/check-debian.sh" "$out" "$repo"
