# Sourced by the window tests before they start the game: under a sanitizer the game keeps its
# leak check, with the D-Bus library's one-time set-up suppressed. Xvfb has no GPU anyway: SDL's
# software renderer, without a GL texture under the window, keeps the GL driver out of the process
# (it is unloaded before the check could name what it keeps).
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(dirname "${BASH_SOURCE[0]}")/lsan-desktop.supp"
export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 SDL_AUDIODRIVER=dummy
