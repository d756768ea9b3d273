#!/usr/bin/env bash
# Runs a command under the locale that LC_ALL names (found through LOCPATH), after checking
# that the C library really applies it and that its decimal separator is a comma; a missing or
# broken locale fails here instead of letting the command run under the C locale:
#   LOCPATH=DIR LC_ALL=cs_CZ.UTF-8 in_comma_locale.sh COMMAND [ARGUMENT...]
set -euo pipefail
if [ -z "${LC_ALL:-}" ] || [ -z "${LOCPATH:-}" ]; then
  echo "LC_ALL and LOCPATH must name the locale and where it was compiled" >&2
  exit 1
fi
problems="$(locale 2>&1 >/dev/null)"
if [ -n "$problems" ]; then
  echo "locale $LC_ALL is not usable from $LOCPATH: $problems" >&2
  exit 1
fi
separator="$(locale decimal_point)"
if [ "$separator" != "," ]; then
  echo "locale $LC_ALL has the decimal separator '$separator', not ','" >&2
  exit 1
fi
exec "$@"
