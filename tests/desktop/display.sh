# Sourced by the desktop tests: a private Xvfb, and the game and display ended on exit. The test
# sets `name` and `out` first.
xvfb_pid="" game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
}
trap cleanup EXIT
fail() { echo "$name: $*"; [ -f "$out/game.log" ] && sed 's/^/  game: /' "$out/game.log"; exit 1; }

# A display of our own: Xvfb picks a free number and tells it on a file descriptor. Two tests
# starting theirs at once can race for a number; a server that lost the race has gone, or has no
# socket, and another is started.
start_display() {
  for _ in 1 2 3 4 5; do
    exec 3> "$out/display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp > "$out/xvfb.log" 2>&1 &
    xvfb_pid=$!
    exec 3>&-
    for _ in $(seq 100); do [ -s "$out/display" ] && break; sleep 0.1; done
    local number
    number=$(head -1 "$out/display" 2>/dev/null)
    sleep 0.2
    if [ -n "$number" ] && kill -0 "$xvfb_pid" 2>/dev/null && [ -S "/tmp/.X11-unix/X$number" ]; then
      export DISPLAY=":$number"
      return
    fi
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=""
  done
  fail "Xvfb did not start: $(cat "$out/xvfb.log")"
}
