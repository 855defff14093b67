#!/usr/bin/env bash
# The .deb of the build folder $1 (made by `make package`): it declares the libraries the
# program links as dependencies, and its program, unpacked into a temporary root, runs a script.
set -euo pipefail
build="$1"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/run-installed.sh"
shopt -s nullglob
debs=("$build"/tavimo_*.deb)
[ ${#debs[@]} -eq 1 ] || { echo "FAIL: expected one tavimo_*.deb in $build, found ${#debs[@]}" >&2; exit 1; }
deb="${debs[0]}"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT

depends="$(dpkg-deb --field "$deb" Depends)"
for lib in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0 libsqlite3-0 libstdc++6; do
  grep -q "\b$lib\b" <<< "$depends" || { echo "FAIL: the package does not depend on $lib: $depends" >&2; exit 1; }
done
dpkg -x "$deb" "$root"
run_installed "$root"
echo "ok: $(basename "$deb") runs unpacked (Depends: $depends)"
