#!/usr/bin/env bash
# One command on a fresh machine: install what is missing, build, run every test
# in the normal build and again under AddressSanitizer and UndefinedBehaviorSanitizer, and the
# core's and the windows' tests (the threaded search among them) under ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen
jobs="$(scripts/jobs.sh)"

scripts/build.sh default
ctest --preset default --parallel "$jobs"

scripts/build.sh asan
# Packaging is checked once, in the default build.
ctest --preset asan --parallel "$jobs" --label-exclude install

scripts/build.sh tsan
ctest --preset tsan --parallel "$jobs" --label-regex core

# The windows' tests, whose searches run on worker threads too, under ThreadSanitizer (the
# preset leaves out the AT-SPI test, whose program runs on an X server: the X libraries are
# beyond what tests/tsan.supp covers).
scripts/build.sh tsan-ui
ctest --preset tsan-ui --parallel "$jobs" --label-regex ui

# The core must build and pass its tests with no Qt in the build at all.
scripts/build.sh core-only
ctest --preset core-only --parallel "$jobs"

# A packager's plain configure and build (-O3, no warnings-as-errors): it must build, and a
# warning that only the optimiser of this build type finds still fails the run here.
cmake -S . -B build/plain -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/plain --parallel "$jobs" 2>&1 | tee build/plain/build.log
if grep -q 'warning:' build/plain/build.log; then
  echo "The plain Release build warns (see build/plain/build.log)" >&2
  exit 1
fi

# Bounded fuzz runs: the field conversions against an independent reading of their grammar, and
# the design file's reader.
scripts/fuzz.sh 60
