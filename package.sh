#!/usr/bin/env bash
# Installs what is missing, builds the game and makes its Debian package:
# build/cookgame_<version>_<arch>.deb, and the headless driver for tests in build/cookgame-driver_*.deb.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
tools/forget-make-builds.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target cookgame cookgame-driver packaging
(cd build && cpack -G DEB)
