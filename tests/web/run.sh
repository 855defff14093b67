#!/usr/bin/env bash
# The browser tests of the page in PAGE (default build-web/page): playwright-core from the npm
# registry (no browser download: Debian's chromium drives them), node's test runner.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
page="$(cd "${1:-$here/../../build-web/page}" && pwd)"
command -v chromium >/dev/null || { echo "test-web: no chromium (tools/setup/install-deps.sh installs it)" >&2; exit 1; }
cd "$here"
if [ ! -d node_modules/playwright-core ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
fi
TAVIMO_PAGE="$page" TAVIMO_SCREENSHOTS="$(dirname "$page")/screenshots" node --test --test-concurrency=1 page.test.js
