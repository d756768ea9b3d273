#!/usr/bin/env bash
# Prints how many build and test jobs to run: JOBS, else CMAKE_BUILD_PARALLEL_LEVEL, else every CPU.
set -euo pipefail
jobs="${JOBS:-${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}}"
case "$jobs" in
  '' | *[!0-9]* | 0) echo "JOBS must be a positive whole number, not '$jobs'" >&2; exit 2 ;;
esac
echo "$jobs"
