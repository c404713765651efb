#!/usr/bin/env bash
# The desktop game's command line, and what it says without a display.
#   cli.sh BIN_DIR ASSETS_DIR
set -uo pipefail
game=$1/cookgame assets=$2
failures=0
check() {  # check NAME WANT_STATUS WANT_OUTPUT_PATTERN -- COMMAND...
  local name=$1 want=$2 pattern=$3
  shift 4
  local got status
  got=$("$@" 2>&1)
  status=$?
  if [ "$status" -ne "$want" ] || ! grep -qE -- "$pattern" <<<"$got"; then
    echo "cli: $name: exit $status (want $want), output:"
    sed 's/^/  /' <<<"$got"
    failures=$((failures + 1))
  fi
}
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER)
line='^cookgame: no display available \(set DISPLAY or run under a desktop session\)$'

check "no display" 1 "$line" -- "${nodisplay[@]}" "$game" --assets "$assets"
check "no display says one line" 0 '^1$' -- bash -c "$(printf '%q ' "${nodisplay[@]}" "$game") 2>&1 | wc -l"
check "unreachable display" 1 "$line" -- env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:999 "$game"
check "help" 0 '^usage: cookgame .*--assets DIR' -- "$game" --help
check "version" 0 '^cookgame [0-9]+\.[0-9]+\.[0-9]+$' -- "$game" --version
check "unknown option" 2 'unknown option.*--bogus' -- "$game" --bogus
check "option without its value" 2 'missing value: --assets' -- "$game" --assets
check "autoplay of no recipe" 2 "no walkthrough for 'nosuch'" -- "$game" --assets "$assets" --autoplay nosuch
check "autoplay outside the folder" 2 "no walkthrough for '../x'" -- "$game" --assets "$assets" --autoplay ../x

if [ "$failures" -ne 0 ]; then
  echo "cli: $failures failed"
  exit 1
fi
echo "cli: passed"
