#!/usr/bin/env bash
# Installs a build into a scratch prefix and checks the desktop integration there: the program, its
# desktop entry, the icons and the AppStream metainfo are where desktops look for them, agree with
# each other, pass desktop-file-validate and appstreamcli, and the entry's Exec line starts the program.
# Usage: check_install.sh CMAKE_COMMAND BUILD_DIR
set -uo pipefail
cmake_command="$1"
build_dir="$2"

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
metainfo="$share/metainfo/planetary.metainfo.xml"
[ -x "$prefix/bin/planetary" ] || fail "bin/planetary is missing or not executable"
[ -f "$desktop" ] || fail "share/applications/planetary.desktop is missing"
[ -f "$metainfo" ] || fail "share/metainfo/planetary.metainfo.xml is missing"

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
  # Hints (such as an entry listed under two main categories) are advice; errors and warnings are faults.
  if ! report="$(desktop-file-validate "$desktop" 2>&1)" || grep -Eq ': (error|warning):' <<<"$report"; then
    fail "desktop-file-validate: $report"
  fi
  field() { sed -n "s/^$1=//p" "$desktop" | head -n 1; }
  [ "$(field Name)" = "Planetary Gearbox" ] || fail "desktop entry Name is '$(field Name)'"
  [ "$(field Terminal)" = "false" ] || fail "desktop entry Terminal is '$(field Terminal)'"
  [ "$(field Categories)" = "Education;Engineering;Science;" ] || fail "desktop entry Categories is '$(field Categories)'"
  icon="$(field Icon)"
  [ -f "$icons/scalable/apps/$icon.svg" ] || fail "desktop entry Icon '$icon' names no installed icon"
  exec_line="$(field Exec)"
  read -r -a exec_words <<<"$exec_line"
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

if [ -f "$metainfo" ]; then
  grep -q '<launchable type="desktop-id">planetary.desktop</launchable>' "$metainfo" ||
    fail "the metainfo does not launch planetary.desktop"
  # validate-tree checks each metainfo file and that its launchable desktop entry is installed beside it.
  # The id is the desktop file's name, which the program sets; it is not a reverse domain name.
  if ! report="$(appstreamcli validate-tree --no-net --override=cid-desktopapp-is-not-rdns=info "$scratch" 2>&1)"; then
    fail "appstreamcli validate-tree: $report"
  fi
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed in $prefix"
  exit 1
fi
echo "installed tree in $prefix is complete and valid"
