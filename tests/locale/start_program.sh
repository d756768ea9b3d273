#!/usr/bin/env bash
# Starts the program, lets it run for a few seconds and ends it with SIGTERM. Passes only when
# the program was still running then and ended on that signal (timeout's status 124); an abort
# during start-up or the first paint gives 134, a program deaf to SIGTERM is killed 5 s later
# (137), any other early exit gives its own status:
#   start_program.sh PROGRAM [SECONDS]
set -uo pipefail
program="$1"
seconds="${2:-3}"
runtime="$(mktemp -d)"
trap 'rm -rf "$runtime"' EXIT
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"
export QT_QPA_PLATFORM=offscreen

timeout -s TERM -k 5 "$seconds" "$program"
status=$?
if [ "$status" -ne 124 ]; then
  echo "$program did not run for $seconds s and end on SIGTERM: status $status" >&2
  exit 1
fi
echo "$program ran for $seconds s under ${LC_ALL:-the C locale} and ended on SIGTERM"
