#!/usr/bin/env bash
# Browser tests and link check of the pages that quillmere-convert writes. Run after the C++ build:
#   tests/e2e/run.sh                      uses build/quillmere-convert of the repository
#   QUILLMERE_CONVERT=path tests/e2e/run.sh
# The sites are generated into build/e2e (QUILLMERE_E2E_OUT), never into the source tree.
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(cd "$HERE/../.." && pwd)
QUILLMERE_CONVERT=$(realpath -m "${QUILLMERE_CONVERT:-$ROOT/build/quillmere-convert}")
QUILLMERE_E2E_OUT=$(realpath -m "${QUILLMERE_E2E_OUT:-$ROOT/build/e2e}")
export QUILLMERE_CONVERT QUILLMERE_E2E_OUT

if [ ! -x "$QUILLMERE_CONVERT" ]; then
  echo "quillmere-convert not found at $QUILLMERE_CONVERT: build it first or set QUILLMERE_CONVERT" >&2
  exit 1
fi
node -e 'const [major, minor] = process.versions.node.split(".").map(Number);
  process.exit(major > 20 || (major === 20 && minor >= 19) ? 0 : 1)' ||
  { echo "playwright-core needs Node.js 20.19 or later; found $(node --version)" >&2; exit 1; }
command -v chromium >/dev/null || { echo "chromium is not on PATH: install Debian's chromium package" >&2; exit 1; }

cd "$HERE"
# playwright-core downloads no browser; the tests drive Debian's chromium.
npm ci --no-audit --no-fund --loglevel=error </dev/null
mkdir -p "$QUILLMERE_E2E_OUT"
node generate.js
node --test test/*.test.js </dev/null
