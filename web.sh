#!/usr/bin/env bash
# Builds the web game into build/web/ and serves it on 127.0.0.1, installing what is missing
# (Debian's emscripten and chromium, the browser tests' npm packages).
# usage: ./web.sh [--build-only] [PORT]   (port 8080 by default)
set -euo pipefail
cd "$(dirname "$0")"
build_only=false
port=8080
for a in "$@"; do
  case "$a" in
    --build-only) build_only=true ;;
    -h|--help) sed -n '2,4p' "$0"; exit 0 ;;
    *) port=$a ;;
  esac
done
tools/setup.sh
(cd tests/web && [ -d node_modules/playwright-core ] || npm ci --no-audit --no-fund --silent)
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
emcmake cmake -S . -B build/web-build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/web-build -j "${COOKGAME_JOBS:-4}"
$build_only && exit 0
echo "Cookgame is served at http://127.0.0.1:$port/ (Ctrl+C stops it)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web
