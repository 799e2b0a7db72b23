#!/usr/bin/env bash
# Copies one screen class's baked resources for the page's package with their pictures packed
# smaller and not a pixel changed: each PNG's image data compressed again by optipng (-o2, with
# no reduction of its colour type, bit depth or palette, so it decodes to the same surface), each
# JPEG's Huffman tables made optimal by jpegtran (the same coefficients). Sounds and fonts are
# copied as they are.
#
#   tools/web/slim_resources.sh FROM TO JOBS
set -euo pipefail

from="$1" to="$2" jobs="${3:-2}"
rm -rf "$to"
mkdir -p "$(dirname "$to")"
cp -a "$from" "$to"
find "$to" -name '*.png' -print0 | xargs -0 -r -n 16 -P "$jobs" optipng -quiet -o2 -nx
# (jpegtran writes the new file beside the old one, which it then replaces.)
find "$to" -name '*.jpg' -print0 |
  xargs -0 -r -n 1 -P "$jobs" sh -c 'jpegtran -copy none -optimize -outfile "$1.slim" "$1" && mv "$1.slim" "$1"' _
