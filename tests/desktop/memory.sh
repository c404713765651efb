#!/usr/bin/env bash
# Plays every recipe's walkthrough in the desktop game under a private Xvfb, once and then twice
# over, and checks its memory: at most a margin above a bare SDL window of the same kind, and no
# higher after the second round than after the first (a replaced recipe's art is let go).
#   memory.sh BIN_DIR ASSETS_DIR OUT_DIR [SPEED]
set -uo pipefail
bin=$1 assets=$2 out=$3 speed=${4:-200}
margin_kb=$((40 * 1024))  # above the bare window
growth_kb=$((10 * 1024))  # the second round over the first, for the allocator's slack
mkdir -p "$out"
command -v Xvfb >/dev/null || { echo "memory: Xvfb is missing (tools/setup.sh installs it)"; exit 1; }

name=memory
source "$(dirname "$0")/display.sh"
start_display
export SDL_AUDIODRIVER=dummy

bare=$("$bin/bare_window") || fail "the bare window did not open"
echo "memory: a bare window takes $((bare / 1024)) MB"

keys=$(ls "$assets/walkthroughs")
[ -n "$keys" ] || fail "no walkthroughs in $assets"
# Plays the walkthroughs `rounds` times over; `rss` is where the game's resident memory ended
# (the median of its last two seconds, as it gives freed memory back once a second and lets go
# of all as it quits), `hwm` its peak, in kB.
play() {
  local rounds=$1 args=() line now samples=()
  rss=0 hwm=0
  for _ in $(seq "$rounds"); do for k in $keys; do args+=(--autoplay "$k"); done; done
  "$bin/cookgame" --assets "$assets" --speed "$speed" --quit-after-autoplay "${args[@]}" \
    > "$out/game.log" 2>&1 &
  game_pid=$!
  while kill -0 "$game_pid" 2>/dev/null; do
    now=0
    while read -r line; do
      case $line in
        VmRSS:*) now=$(echo "$line" | awk '{print $2}') ;;
        VmHWM:*) hwm=$(echo "$line" | awk '{print $2}') ;;
      esac
    done < <(cat "/proc/$game_pid/status" 2>/dev/null)
    [ "$now" -gt 0 ] && samples+=("${EPOCHREALTIME//[!0-9]/} $now")
    sleep 0.05
  done
  wait "$game_pid"
  local status=$?
  game_pid=""
  [ "$status" -eq 0 ] || fail "the game exited with $status after $rounds round(s)"
  [ "${#samples[@]}" -gt 0 ] || fail "the game's memory was never seen"
  rss=$(printf '%s\n' "${samples[@]}" | awk -v last="${samples[-1]%% *}" \
    'last - $1 <= 2000000 { print $2 }' | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
}
play 1
one=$rss one_peak=$hwm
play 2
two=$rss two_peak=$hwm
echo "memory: one round ends at $((one / 1024)) MB (peak $((one_peak / 1024)) MB)," \
  "two at $((two / 1024)) MB (peak $((two_peak / 1024)) MB)"
[ "$two_peak" -le $((bare + margin_kb)) ] ||
  fail "the game's peak is $(((two_peak - bare) / 1024)) MB above a bare window's $((bare / 1024)) MB"
[ "$two" -le $((one + growth_kb)) ] ||
  fail "the second round ends $(((two - one) / 1024)) MB above the first"
echo "memory: passed"
