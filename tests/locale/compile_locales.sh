#!/usr/bin/env bash
# Compiles locales from the C library's sources into DIR, for use through LOCPATH:
#   compile_locales.sh DIR de_DE.UTF-8 cs_CZ.UTF-8
# The run depends neither on the locales the machine has generated nor on root rights.
set -euo pipefail
dir="$1"
shift
sources=/usr/share/i18n/locales
mkdir -p "$dir"
for name in "$@"; do
  language="${name%%.*}"
  charmap="${name#*.}"
  if [ ! -f "$sources/$language" ]; then
    echo "no locale source $sources/$language: install the Debian package 'locales'" >&2
    exit 1
  fi
  # Written beside the target and moved, so that parallel runs never see half a locale.
  scratch="$(mktemp -d "$dir/.compile.XXXXXX")"
  if ! localedef -i "$language" -f "$charmap" "$scratch/$name"; then
    rm -rf "$scratch"
    echo "localedef could not compile $name" >&2
    exit 1
  fi
  rm -rf "${dir:?}/$name"
  mv "$scratch/$name" "$dir/$name"
  rmdir "$scratch"
  echo "compiled $name into $dir"
done
