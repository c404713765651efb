#!/usr/bin/env bash
# Makes the web game's icons from the title screen's plate, as the desktop driver draws it.
# usage: tools/web/icons.sh [BUILD_DIR]   (a desktop build with cookgame-driver; default build)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
shot=$(mktemp --suffix=.png)
trap 'rm -f "$shot"' EXIT
printf 'until state title\ntick 30\nsnapshot %s\n' "$shot" | "$build/bin/cookgame-driver" >/dev/null
for size in 192 512; do
  convert "$shot" -crop 250x250+275+216 +repage -resize ${size}x${size} -strip -colors 256 \
    "app/web/page/icon-$size.png"
done
# Browsers ask for /favicon.ico on pages that name no icon (the manifest, for one).
convert app/web/page/icon-192.png -resize 32x32 -strip app/web/page/favicon.ico
