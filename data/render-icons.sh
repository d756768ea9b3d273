#!/usr/bin/env bash
# Renders the fixed-size PNG icons from the scalable one (needs rsvg-convert from librsvg2-bin).
# The PNGs are committed, so building and installing need no rasterizer; run this after editing the SVG.
set -euo pipefail
cd "$(dirname "$0")/icons/hicolor"
for size in 16 32 48 64 128 256; do
  mkdir -p "${size}x${size}/apps"
  rsvg-convert --width "$size" --height "$size" scalable/apps/planetary.svg --output "${size}x${size}/apps/planetary.png"
done
