#!/usr/bin/env bash
# The desktop game plays every recipe's walkthrough by itself in a real window under Xvfb, faster
# than real time, and quits with status 0 when it finished.
#   autoplay.sh BIN_DIR ASSETS_DIR OUT_DIR SPEED
set -uo pipefail
bin=$1 assets=$2 out=$3 speed=$4
mkdir -p "$out"
command -v Xvfb >/dev/null || { echo "autoplay: Xvfb is missing (tools/setup.sh installs it)"; exit 1; }
name=autoplay
source "$(dirname "$0")/display.sh"
source "$(dirname "$0")/leaks.sh"
start_display
failures=0
for walkthrough in "$assets"/walkthroughs/*; do
  key=$(basename "$walkthrough")
  start=$SECONDS
  timeout 600 "$bin/cookgame" --assets "$assets" --autoplay "$key" --speed "$speed" \
    --quit-after-autoplay > "$out/$key.log" 2>&1
  status=$?
  if [ "$status" -ne 0 ]; then
    echo "autoplay: $key: exit $status"
    sed 's/^/  /' "$out/$key.log" | tail -20
    failures=$((failures + 1))
  else
    echo "autoplay: $key finished in $((SECONDS - start)) s"
  fi
done
[ "$failures" -eq 0 ] || fail "$failures recipes did not finish"
echo "autoplay: passed"
