#!/usr/bin/env bash
# Builds the release configuration and packs it into a Debian package whose dependencies
# dpkg-shlibdeps computes; prints the path of the .deb. Usage: scripts/package.sh [BUILD_DIR]
# (default build/default, configured from the "default" preset); the .deb goes to BUILD_DIR/package.
# JOBS or CMAKE_BUILD_PARALLEL_LEVEL caps the build jobs (default: one per processor).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/default}"
scripts/install-deps.sh
cmake --preset default -B "$build" >/dev/null
cmake --build "$build" --parallel "$(scripts/jobs.sh)"
out="$build/package"
rm -f "$out"/planetary_*.deb
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$build/cpack.log" 2>&1 || { cat "$build/cpack.log"; exit 1; }
deb="$(ls "$out"/planetary_*.deb)"
realpath "$deb"
