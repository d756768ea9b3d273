#!/usr/bin/env bash
# One command on a fresh machine: install what is missing, build, run every test
# in the normal build and again under AddressSanitizer and UndefinedBehaviorSanitizer, and the
# core's tests (the threaded search among them) under ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen

scripts/build.sh default
ctest --preset default --parallel "$(nproc)"

scripts/build.sh asan
# Packaging is checked once, in the default build.
ctest --preset asan --parallel "$(nproc)" --label-exclude install

scripts/build.sh tsan
ctest --preset tsan --parallel "$(nproc)" --label-regex core

# The core must build and pass its tests with no Qt in the build at all.
scripts/build.sh core-only
ctest --preset core-only --parallel "$(nproc)"

# A bounded fuzz run of the field conversions against an independent reading of the grammar.
scripts/fuzz.sh 60
