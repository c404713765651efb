#!/usr/bin/env bash
# Installs what is missing, builds the game and runs it.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
tools/forget-make-builds.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
exec build/bin/cookgame "$@"
