#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need; skips what is already there.
set -euo pipefail

packages=(
  g++ make cmake pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev fonts-dejavu-core
  # pdftotext and pdfinfo read the printed data sheet back in its tests.
  poppler-utils
  xvfb xauth
  dbus at-spi2-core python3-pyatspi
  clang libclang-rt-14-dev
  # The sanitizers name a report's frames through llvm-symbolizer, found on PATH.
  llvm
  desktop-file-utils appstream dpkg-dev file lintian
  # update-mime-database checks the design files' MIME type in the installed tree.
  shared-mime-info
  locales
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
