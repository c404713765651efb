#!/usr/bin/env bash
# Installs what is missing, builds the game and makes its Debian package:
# build/cookgame_<version>_<arch>.deb.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target cookgame packaging
(cd build && cpack -G DEB)
