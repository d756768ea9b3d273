#!/usr/bin/env bash
# Configures and builds one preset (default: "default") with scripts/jobs.sh jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
cmake --preset "$preset" >/dev/null
jobs="$(scripts/jobs.sh)"
cmake --build --preset "$preset" --parallel "$jobs"
