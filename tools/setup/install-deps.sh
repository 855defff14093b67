#!/usr/bin/env bash
# Installs the Debian packages that the build, the content pipeline and the tests need, and
# only those that are missing. Runs apt-get as root (through sudo when needed).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"

lists=("$here/packages.txt")
[ -f "$root/tools/content/packages.txt" ] && lists+=("$root/tools/content/packages.txt")

missing=()
while read -r pkg; do
  [ -z "$pkg" ] && continue
  if dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    continue
  fi
  # A tool that came another way (Node.js's own npm, a newer python3) counts as present.
  if command -v "$pkg" >/dev/null 2>&1; then
    continue
  fi
  missing+=("$pkg")
done < <(cat "${lists[@]}" | sed -e 's/#.*//' -e 's/[[:space:]]//g' | sort -u)

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "setup: installing ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "setup: run as root or install sudo to install: ${missing[*]}" >&2; exit 1; }
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
