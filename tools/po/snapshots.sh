#!/usr/bin/env bash
# Pictures of the menu and of a cooking screen in every language the game ships, with the
# keyboard's focus ring and the tap assist's marker: docs/screenshots/lang-CODE-{menu,cooking}.png.
#   tools/po/snapshots.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
for lang in en $(basename -s .po assets/po/*.po); do
  "$build/bin/cookgame-driver" --assets "$build/assets" --lang "$lang" >/dev/null <<SCRIPT
until state title within 200
click shell/playBut
until state menu
tick 5
key tab
snapshot docs/screenshots/lang-$lang-menu.png
click shell/chicken
until screen title within 10
click game/playBut
until screen f1 within 5
until armed game/item1_mc within 400
key f2
key tab
key tab
snapshot docs/screenshots/lang-$lang-cooking.png
SCRIPT
  echo "docs/screenshots/lang-$lang-menu.png docs/screenshots/lang-$lang-cooking.png"
done
