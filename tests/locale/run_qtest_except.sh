#!/usr/bin/env bash
# Runs every test function of a Qt Test executable except the named ones; a name that the
# executable no longer has is an error, so that a renamed function is not skipped unnoticed:
#   run_qtest_except.sh EXECUTABLE FUNCTION...
set -euo pipefail
executable="$1"
shift
mapfile -t functions < <("$executable" -functions | sed -n 's/()$//p')
for skipped in "$@"; do
  if ! printf '%s\n' "${functions[@]}" | grep -qx "$skipped"; then
    echo "$executable has no test function $skipped" >&2
    exit 1
  fi
done
run=()
for name in "${functions[@]}"; do
  keep=1
  for skipped in "$@"; do [ "$name" = "$skipped" ] && keep=0; done
  [ "$keep" -eq 1 ] && run+=("$name")
done
exec "$executable" "${run[@]}"
