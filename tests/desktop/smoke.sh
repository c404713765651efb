#!/usr/bin/env bash
# Plays the desktop game under a private Xvfb through real X input: waits for the title, clicks
# Play and a recipe button, and checks each screen against the driver's headless snapshot of it.
#   smoke.sh BIN_DIR ASSETS_DIR OUT_DIR [GAME]
# With GAME (an installed game), that is played instead, with no --assets: it finds its own.
set -uo pipefail
bin=$1 assets=$2 out=$3
game=("$bin/cookgame" --assets "$assets")
[ -n "${4:-}" ] && game=("$4")
mkdir -p "$out"
rm -f "$out"/*.png
for tool in Xvfb xdotool import compare convert; do
  command -v "$tool" >/dev/null || { echo "smoke: $tool is missing (tools/setup.sh installs it)"; exit 1; }
done

name=smoke
source "$(dirname "$0")/display.sh"

# The headless reference pictures, and where the buttons are.
"$bin/cookgame-driver" --assets "$assets" > "$out/driver.log" <<SCRIPT || fail "driver: $(tail -1 "$out/driver.log")"
until state title within 900
tick 30
snapshot $out/ref-title.png
get shell/playBut
click shell/playBut
until state menu within 900
tick 30
snapshot $out/ref-menu.png
get shell/chicken
click shell/chicken
until state recipe within 900
until screen title within 900
tick 60
snapshot $out/ref-recipe.png
SCRIPT
centre() {  # the centre of the Nth "bounds" in the driver's answers
  grep '"bounds"' "$out/driver.log" | sed -n "$1p" |
    sed 's/.*"bounds":\[\([^]]*\)\].*/\1/' | awk -F, '{printf "%d %d", ($1+$3)/2, ($2+$4)/2}'
}
read -r play_x play_y <<<"$(centre 1)"
read -r recipe_x recipe_y <<<"$(centre 2)"
[ -n "$play_x" ] && [ -n "$recipe_x" ] || fail "no button bounds from the driver"

start_display

source "$(dirname "$0")/leaks.sh"
"${game[@]}" > "$out/game.log" 2>&1 &
game_pid=$!
wid=""
for _ in $(seq 300); do
  wid=$(xdotool search --name '^Cookgame$' 2>/dev/null | head -1) && [ -n "$wid" ] && break
  kill -0 "$game_pid" 2>/dev/null || fail "the game ended before showing its window"
  sleep 0.2
done
[ -n "$wid" ] || fail "no window within 60 s"
# Where the window is, and the stage's letterboxed place in it.
measure() {
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  read -r scale stage_x stage_y stage_w stage_h <<<"$(awk -v w="$WIDTH" -v h="$HEIGHT" -v x="$X" -v y="$Y" 'BEGIN {
    s = w / 800 < h / 600 ? w / 800 : h / 600
    printf "%f %d %d %d %d", s, x + (w - 800 * s) / 2, y + (h - 600 * s) / 2, 800 * s, 600 * s }')"
}
to_screen() {
  awk -v x="$1" -v y="$2" -v s="$scale" -v sx="$stage_x" -v sy="$stage_y" \
    'BEGIN { printf "%d %d", sx + x * s, sy + y * s }'
}
rmse() { compare -metric RMSE "$1" "$2" null: 2>&1 | sed 's/.*(\(.*\)).*/\1/'; }
shoot() {
  import -window root -crop "${stage_w}x${stage_h}+${stage_x}+${stage_y}" +repage "$1" 2>/dev/null &&
    convert "$1" -resize '800x600!' "$1"
}
measure
# Waits until the window shows the screen: close to its snapshot, and clearly closer to it than
# to the screen it came from.
wait_for() {
  local want=$1 other=$2 name=$3 near far
  for _ in $(seq 120); do
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended while waiting for the $name"
    if shoot "$out/$name.png"; then
      near=$(rmse "$out/$name.png" "$want") far=$(rmse "$out/$name.png" "$other")
      if awk -v n="$near" -v f="$far" 'BEGIN { exit !(n < 0.12 && n * 3 < f) }'; then
        echo "smoke: $name shown (difference $near from its snapshot, $far from the other)"
        return 0
      fi
    fi
    sleep 0.5
  done
  fail "the $name did not show within 60 s (difference $near from its snapshot, $far from the other)"
}

wait_for "$out/ref-title.png" "$out/ref-menu.png" title
read -r x y <<<"$(to_screen "$play_x" "$play_y")"
xdotool mousemove "$x" "$y" click 1
wait_for "$out/ref-menu.png" "$out/ref-title.png" menu
# A wider, lower window: the stage shrinks between bars, and clicks still land on its buttons.
xdotool windowsize "$wid" 1000 480
for _ in $(seq 50); do measure; [ "$HEIGHT" -eq 480 ] && break; sleep 0.1; done
[ "$HEIGHT" -eq 480 ] || fail "the window did not take its new size"
wait_for "$out/ref-menu.png" "$out/ref-title.png" menu-resized
bar=$(import -window root -crop "1x1+$((X + 5))+$((Y + HEIGHT / 2))" +repage -format '%[fx:int(255*maxima)]' info: 2>/dev/null)
[ "$bar" = 0 ] || fail "no black bar beside the letterboxed stage (got $bar)"
read -r x y <<<"$(to_screen "$recipe_x" "$recipe_y")"
xdotool mousemove "$x" "$y" click 1
wait_for "$out/ref-recipe.png" "$out/ref-menu.png" recipe

# Closing: SDL turns SIGTERM into a quit request, and the game ends cleanly.
kill -TERM "$game_pid"
for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
wait "$game_pid"
status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "the game exited with $status on a quit request"
echo "smoke: passed"
