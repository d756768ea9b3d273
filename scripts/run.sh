#!/usr/bin/env bash
# One command on a fresh machine: install what is missing, build, start the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# The program alone: scripts/test.sh builds the tests and benchmarks.
scripts/build.sh default planetary
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found (DISPLAY and WAYLAND_DISPLAY are empty): start build/default/src/app/planetary from a desktop session."
  exit 1
fi
exec build/default/src/app/planetary
