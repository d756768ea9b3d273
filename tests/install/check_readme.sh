#!/usr/bin/env bash
# The README's commands work in a root shell on a fresh Debian, which has no sudo: every line that
# tells the reader to type `sudo` also says to leave it out as root.
# Usage: check_readme.sh README
set -uo pipefail
failures=0
while IFS= read -r line; do
  if ! grep -Eq 'as root: without' <<<"$line"; then
    echo "FAIL: a sudo command without its root form: $line"
    failures=$((failures + 1))
  fi
done < <(grep -E '(^|`)sudo ' "$1")
exit "$failures"
