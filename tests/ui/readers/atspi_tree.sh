#!/bin/sh
# The program's accessible tree over real AT-SPI: an X server (Xvfb), a session bus with the
# accessibility bus, the program, and atspi_tree.py reading both windows. Exits 77 (skipped)
# when any of these cannot start. Usage: atspi_tree.sh PROGRAM
set -u
program=$1
for tool in Xvfb dbus-run-session; do
  command -v "$tool" >/dev/null 2>&1 || { echo "skipped: no $tool"; exit 77; }
done
[ -x /usr/libexec/at-spi-bus-launcher ] || { echo "skipped: no at-spi2-core"; exit 77; }
# The system's Python, which the Debian package of pyatspi serves.
python=/usr/bin/python3
[ -x "$python" ] || python=python3
"$python" -c 'import pyatspi' 2>/dev/null || { echo "skipped: no python3-pyatspi"; exit 77; }

here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_RUNTIME_DIR="$scratch"
# A display number the server picks itself.
Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp 3>"$scratch/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -s "$scratch/display" ] && break; sleep 0.1; done
[ -s "$scratch/display" ] || { echo "skipped: Xvfb did not start"; kill "$xvfb"; exit 77; }
export DISPLAY=":$(cat "$scratch/display")"

dbus-run-session -- sh -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  launcher=$!
  sleep 1
  if ! "$3" -c "import pyatspi; pyatspi.Registry.getDesktop(0)" >/dev/null 2>&1; then
    echo "skipped: no accessibility bus"; kill $launcher; exit 77
  fi
  QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$1" >/dev/null 2>&1 &
  program=$!
  "$3" "$2"
  status=$?
  kill $program 2>/dev/null
  kill $launcher 2>/dev/null
  exit $status
' sh "$program" "$here/atspi_tree.py" "$python"
status=$?
kill "$xvfb" 2>/dev/null
exit $status
