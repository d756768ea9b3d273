#!/usr/bin/env bash
# Installs a build into a scratch prefix and checks the desktop integration there: the program, its
# desktop entry, the icons and the AppStream metainfo are where desktops look for them, agree with
# each other, pass desktop-file-validate and appstreamcli, and the entry's Exec line starts the program;
# the manual page and the Debian changelog are compressed as Debian wants and read without faults.
# Usage: check_install.sh CMAKE_COMMAND BUILD_DIR APPSTREAM_ID
set -uo pipefail
cmake_command="$1"
build_dir="$2"
appstream_id="$3"

scratch="$(mktemp -d "${TMPDIR:-/tmp}/planetary-install.XXXXXX")" || exit 1
trap 'rm -rf "$scratch"' EXIT
prefix="$scratch/usr"
share="$prefix/share"

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

if ! "$cmake_command" --install "$build_dir" --prefix "$prefix" >"$scratch/install.log" 2>&1; then
  cat "$scratch/install.log"
  echo "FAIL: cmake --install into $prefix"
  exit 1
fi

desktop="$share/applications/planetary.desktop"
metainfo="$share/metainfo/$appstream_id.metainfo.xml"
[ -x "$prefix/bin/planetary" ] || fail "bin/planetary is missing or not executable"
[ -f "$desktop" ] || fail "share/applications/planetary.desktop is missing"
[ -f "$metainfo" ] || fail "share/metainfo/$appstream_id.metainfo.xml is missing"

icons="$share/icons/hicolor"
grep -q '<svg' "$icons/scalable/apps/planetary.svg" 2>/dev/null || fail "the scalable SVG icon is missing or not SVG"
for size in 16 32 48 64 128 256; do
  png="$icons/${size}x${size}/apps/planetary.png"
  if [ ! -f "$png" ]; then
    fail "icon ${size}x${size} is missing"
  elif ! file -b "$png" | grep -q "^PNG image data, $size x $size,"; then
    fail "icon ${size}x${size} is not a ${size} px PNG: $(file -b "$png")"
  fi
done

if [ -f "$desktop" ]; then
  # Clean: no error, warning or hint (an entry under two main categories shows twice in menus).
  if ! report="$(desktop-file-validate "$desktop" 2>&1)" || [ -n "$report" ]; then
    fail "desktop-file-validate: $report"
  fi
  field() { sed -n "s/^$1=//p" "$desktop" | head -n 1; }
  [ "$(field Name)" = "Planetary Gearbox" ] || fail "desktop entry Name is '$(field Name)'"
  [ "$(field Terminal)" = "false" ] || fail "desktop entry Terminal is '$(field Terminal)'"
  [ "$(field Categories)" = "Science;Engineering;" ] || fail "desktop entry Categories is '$(field Categories)'"
  icon="$(field Icon)"
  [ -f "$icons/scalable/apps/$icon.svg" ] || fail "desktop entry Icon '$icon' names no installed icon"
  exec_line="$(field Exec)"
  read -r -a exec_words <<<"$exec_line"
  # A file manager opens a design with the entry: its Exec line takes the file (%f), and the
  # entry names the design files' MIME type.
  [ "${exec_words[*]:1}" = "%f" ] || fail "desktop entry Exec '$exec_line' does not take one file (%f)"
  [ "$(field MimeType)" = "application/x-planetary-design;" ] ||
    fail "desktop entry MimeType is '$(field MimeType)'"
  exec_words=("${exec_words[0]}")  # no file given: the launcher drops the field code
  if [ "${#exec_words[@]}" -eq 0 ] || [ ! -x "$prefix/bin/${exec_words[0]}" ]; then
    fail "desktop entry Exec '$exec_line' does not name the installed program"
  else
    # The program has no natural end: still running when the timeout stops it means it started.
    PATH="$prefix/bin:$PATH" QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$scratch" \
      timeout 3 "${exec_words[@]}" >"$scratch/run.log" 2>&1
    status=$?
    [ "$status" -eq 124 ] || fail "'$exec_line' ended with status $status before the timeout: $(cat "$scratch/run.log")"
  fi
fi

mime="$share/mime/packages/planetary.xml"
if [ ! -f "$mime" ]; then
  fail "share/mime/packages/planetary.xml is missing"
else
  # The database built from it, as the package's trigger builds it, maps *.planetary to the type.
  if ! report="$(XDG_DATA_DIRS="$share" update-mime-database "$share/mime" 2>&1)" || [ -n "$report" ]; then
    fail "update-mime-database: $report"
  elif ! grep -q '^50:application/x-planetary-design:\*\.planetary$' "$share/mime/globs2"; then
    fail "the MIME database does not map *.planetary: $(grep planetary "$share/mime/globs2")"
  fi
fi

if [ -f "$metainfo" ]; then
  grep -q '<launchable type="desktop-id">planetary.desktop</launchable>' "$metainfo" ||
    fail "the metainfo does not launch planetary.desktop"
  # validate-tree checks each metainfo file and that its launchable desktop entry is installed beside it.
  # The id is the desktop file's name, which the program sets; it is not a reverse domain name.
  if ! report="$(appstreamcli validate-tree --no-net --override=cid-desktopapp-is-not-rdns=info "$scratch" 2>&1)"; then
    fail "appstreamcli validate-tree: $report"
  fi
fi

# gzip -9n: maximum compression, and neither the original name nor a time stamp in the header.
check_gzip() {
  local type
  type="$(file -b "$1")"
  grep -q '^gzip compressed data, max compression, from Unix' <<<"$type" || fail "$2 is not gzip -9: $type"
  if grep -Eq 'was "|last modified' <<<"$type"; then
    fail "$2 carries a name or time stamp: $type"
  fi
}

manpage="$share/man/man1/planetary.1.gz"
if [ ! -f "$manpage" ]; then
  fail "share/man/man1/planetary.1.gz is missing"
else
  check_gzip "$manpage" "the manual page"
  # whatis and apropos list a page by the line that lexgrog finds in its NAME section.
  whatis_line="$(lexgrog "$manpage" 2>&1)"
  grep -q ': "planetary - planetary gearbox calculator"$' <<<"$whatis_line" ||
    fail "the manual page's NAME line is not listed as expected: $whatis_line"
  # The same rendering as lintian's: any message from groff about the page is a fault.
  if ! render_messages="$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$manpage" 2>&1 >/dev/null)" ||
    [ -n "$render_messages" ]; then
    fail "man reports on the manual page: $render_messages"
  fi
  page="$(MANWIDTH=80 man -l "$manpage" 2>/dev/null)"
  for section in NAME SYNOPSIS DESCRIPTION OPTIONS FILES ENVIRONMENT 'SEE ALSO'; do
    grep -q "^$section\$" <<<"$page" || fail "the manual page has no $section section"
  done
fi

changelog="$prefix/share/doc/planetary/changelog.Debian.gz"
if [ ! -f "$changelog" ]; then
  fail "share/doc/planetary/changelog.Debian.gz is missing"
else
  check_gzip "$changelog" "the Debian changelog"
  gzip -dc "$changelog" >"$scratch/changelog"
  if ! report="$(dpkg-parsechangelog -l "$scratch/changelog" -S Source 2>&1)" || [ "$report" != planetary ]; then
    fail "the Debian changelog does not parse as the changelog of planetary: $report"
  fi
fi
[ -f "$prefix/share/doc/planetary/copyright" ] || fail "share/doc/planetary/copyright is missing"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed in $prefix"
  exit 1
fi
echo "installed tree in $prefix is complete and valid"
