#!/usr/bin/env bash
# Configures and builds one preset (default: "default") with scripts/jobs.sh jobs: every target,
# or only the targets named after the preset.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
shift || true
targets=()
for target in "$@"; do
  targets+=(--target "$target")
done
cmake --preset "$preset" >/dev/null
jobs="$(scripts/jobs.sh)"
cmake --build --preset "$preset" --parallel "$jobs" "${targets[@]}"
