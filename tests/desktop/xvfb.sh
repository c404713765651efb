# Sourced by the window tests: starts a private Xvfb (it picks a free display number and tells it on
# a file descriptor), exports DISPLAY, and ends it on exit. Needs a `fail` function and $out.
xvfb_pid=""
start_xvfb() {
  exec 3> "$out/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp > "$out/xvfb.log" 2>&1 &
  xvfb_pid=$!
  exec 3>&-
  for _ in $(seq 100); do [ -s "$out/display" ] && break; sleep 0.1; done
  [ -s "$out/display" ] || fail "Xvfb did not start: $(cat "$out/xvfb.log")"
  export DISPLAY=":$(head -1 "$out/display")"
}
# The game under a sanitizer keeps its leak check, with the D-Bus library's one-time set-up
# suppressed. Xvfb has no GPU anyway: SDL's software renderer, without a GL texture under the
# window, keeps the GL driver out of the process (it is unloaded before the check could name what
# it keeps).
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(dirname "${BASH_SOURCE[0]}")/lsan-desktop.supp"
export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 SDL_AUDIODRIVER=dummy
