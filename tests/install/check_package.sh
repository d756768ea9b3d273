#!/usr/bin/env bash
# Packs a build into a Debian package in a scratch directory and checks it against Debian policy:
# lintian reports no error, the package holds the manual page and the Debian changelog, and the
# changelog's latest entry names the package's version.
# Usage: check_package.sh CPACK_COMMAND BUILD_DIR
set -uo pipefail
cpack_command="$1"
build_dir="$2"

command -v lintian >/dev/null || { echo "FAIL: lintian is not installed (scripts/install-deps.sh installs it)"; exit 1; }

scratch="$(mktemp -d "${TMPDIR:-/tmp}/planetary-package.XXXXXX")" || exit 1
trap 'rm -rf "$scratch"' EXIT

if ! "$cpack_command" --config "$build_dir/CPackConfig.cmake" -G DEB -B "$scratch" >"$scratch/cpack.log" 2>&1; then
  cat "$scratch/cpack.log"
  echo "FAIL: cpack"
  exit 1
fi
debs=("$scratch"/planetary_*.deb)
if [ "${#debs[@]}" -ne 1 ] || [ ! -f "${debs[0]}" ]; then
  echo "FAIL: cpack made no single planetary .deb: ${debs[*]}"
  exit 1
fi
deb="${debs[0]}"

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Errors are faults; warnings and information are printed for the reader. Lintian's own exit status
# (--fail-on error) and its E: lines are checked both, so that neither a crash nor a tag goes unseen.
lintian --fail-on error "$deb" >"$scratch/lintian.log" 2>"$scratch/lintian.err"
status=$?
grep -v '^running with root privileges' "$scratch/lintian.err" >&2
cat "$scratch/lintian.log"
[ "$status" -eq 0 ] || fail "lintian ended with status $status"
errors="$(grep -c '^E: ' "$scratch/lintian.log")"
[ "$errors" -eq 0 ] || fail "lintian reports $errors error(s)"
grep -q 'no-manual-page' "$scratch/lintian.log" && fail "lintian finds no manual page"

contents="$(dpkg-deb -c "$deb" | awk '{ print $NF }')"
for path in ./usr/bin/planetary ./usr/share/man/man1/planetary.1.gz ./usr/share/doc/planetary/changelog.Debian.gz \
  ./usr/share/doc/planetary/copyright; do
  grep -qx -- "$path" <<<"$contents" || fail "the package does not hold $path"
done

version="$(dpkg-deb -f "$deb" Version)"
dpkg-deb -x "$deb" "$scratch/root"
if gzip -dc "$scratch/root/usr/share/doc/planetary/changelog.Debian.gz" >"$scratch/changelog" 2>/dev/null; then
  logged="$(dpkg-parsechangelog -l "$scratch/changelog" -S Version 2>&1)"
  [ "$logged" = "$version" ] || fail "the Debian changelog's latest entry is '$logged', the package is $version"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed on $(basename "$deb")"
  exit 1
fi
echo "$(basename "$deb") has no lintian errors"
