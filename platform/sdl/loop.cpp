/*
 * Turns elapsed time and SDL events into stage ticks, pointer and key input, and frames. run()
 * waits for an event or the next tick's time, passes events to handle(), ticks the stage for the
 * time gone by, then prints diagnostics and draws once if dirty_ is set. A caller that ticks the
 * stage itself uses show() and waitForTick() instead, and handle() then gets input as false. The
 * clock fields count in performance-counter units, of which frequency_ make one second.
 */
#include "platform/sdl/loop.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/overlay.h"

namespace cg {

namespace {
constexpr double kMaxShownPerSecond = 60;
}  // namespace

DesktopLoop::DesktopLoop(Stage& stage, Window& window, EventLog& log, Access& access)
    : stage_(stage), window_(window), log_(log), access_(access) {
    renderer_.setRecordingThreads(spareThreads());
    // A recipe's first screen is recorded while its movie loads and the cover plays.
    renderer_.recordAheadFor(stage_);
    renderer_.overlay = [this](Canvas& c, const View& v) { drawOverlay(c, v, access_.overlay()); };
    frequency_ = static_cast<double>(SDL_GetPerformanceFrequency());
    setSpeed(1);
    nextTick_ = now() + period_;
}

void DesktopLoop::run() {
    while (!quit()) {
        log_.events.clear();
        SDL_Event e;
        // A timeout of 0, when a tick is already due, only polls, so events are still taken
        // between late ticks.
        if (SDL_WaitEventTimeout(&e, msUntilTick())) {
            handle(e, true);
            while (SDL_PollEvent(&e)) handle(e, true);
        }
        int ticks = 0;
        // The deadline moves on by whole periods, not to the present, so lateness is made up:
        // woken 90 ms late with a 40 ms period, the stage ticks three times.
        while (!quit() && now() >= nextTick_) {
            stage_.tick();
            nextTick_ += period_;
            dirty_ = true;
            // After a long stall (a suspended laptop) skip ahead rather than race to catch up.
            if (++ticks == 5) nextTick_ = std::max(nextTick_, now() + period_);
        }
        report();
        present(nullptr);
        // The spare time before the next tick, once a tick, not on every event that wakes the loop.
        if (ticks > 0) renderer_.prepareNextPages(stage_.root(), stage_.nextPoses());
    }
}

void DesktopLoop::setSpeed(double speed) {
    // Counter units per tick: at 25 frames a second, speed 2 and a counter of 1,000,000,000 a
    // second this is 20,000,000, or 20 ms. The floor keeps a speed of zero from dividing by zero.
    period_ = frequency_ / (stage_.fps() * std::max(speed, 1e-3));
}

void DesktopLoop::pump() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e, false);
}

// Ticks shown too soon after the last frame are skipped, yet their events and diagnostics are
// still dealt with.
void DesktopLoop::show(const double* pointer) {
    if (quit()) return;
    pump();
    report();
    dirty_ = true;
    // Faster than real time, the screen still changes no more often than a display shows.
    if (now() - lastShown_ >= frequency_ / kMaxShownPerSecond) {
        lastShown_ = now();
        present(pointer);
    }
}

void DesktopLoop::restartClock() {
    // A deadline left in the past would make run() tick several times at once.
    nextTick_ = now() + period_;
    dirty_ = true;
}

double DesktopLoop::now() const {
    return static_cast<double>(SDL_GetPerformanceCounter());
}

int DesktopLoop::msUntilTick() const {
    double wait = (nextTick_ - now()) * 1000 / frequency_;
    // Rounded up, so 0.2 ms left sleeps for 1 ms instead of polling in a tight loop until the tick
    // is due.
    return wait <= 0 ? 0 : static_cast<int>(std::ceil(wait));
}

// Spends the spare time preparing pages first, then sleeps on events until the deadline, which it
// also moves on for the next call.
void DesktopLoop::waitForTick() {
    renderer_.prepareNextPages(stage_.root(), stage_.nextPoses());
    while (!quit()) {
        int ms = msUntilTick();
        if (ms <= 0) break;
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, ms)) handle(e, false);
    }
    // A caller that overran does not build up a backlog: with a 40 ms period, a deadline at 100
    // and the time now 170, the next one is 170 and not 140.
    nextTick_ = std::max(nextTick_ + period_, now());
}

void DesktopLoop::present(const double* pointer) {
    if (!dirty_ || quit()) return;
    // Cleared even when the window is hidden; a later window event sets it again through handle().
    dirty_ = false;
    window_.showCursor(stage_.cursorVisible(), stage_.handCursor());
    if (!window_.hidden()) window_.draw(stage_.root(), renderer_, pointer);
    giveBackMemory();
}

void DesktopLoop::giveBackMemory() {
#ifdef __GLIBC__
    // The allocator keeps what a left screen, a replaced recipe or a parsed movie freed; once a
    // second, just after a frame is shown, it goes back to the system.
    if (now() - lastTrimmed_ < frequency_) return;
    malloc_trim(0);
    lastTrimmed_ = now();
#endif
}

void DesktopLoop::report() {
    for (const std::string& d : stage_.takeDiagnostics()) {
        std::fprintf(stderr, "cookgame: %s\n", d.c_str());
    }
}

void DesktopLoop::setActive(bool active) {
    // Background and focus events can both report the same change; the stage is told only when the
    // state really flips.
    if (active == active_) return;
    active_ = active;
    if (active) {
        stage_.activate();
    } else {
        stage_.deactivate();
    }
}

// Mouse and finger events share this path, with coordinates already in stage units; any type that
// is neither a press nor a release counts as a move.
void DesktopLoop::pointerEvent(Uint32 type, double sx, double sy) {
    TapAssist& pointer = access_.assist();
    if (type == SDL_MOUSEBUTTONDOWN || type == SDL_FINGERDOWN) {
        pointer.press(sx, sy);
    } else if (type == SDL_MOUSEBUTTONUP || type == SDL_FINGERUP) {
        pointer.release(sx, sy);
    } else {
        pointer.move(sx, sy);
    }
}

void DesktopLoop::keyDown(const SDL_Keysym& key, bool repeat) {
    const bool shift = (key.mod & KMOD_SHIFT) != 0;
    // A key held down repeats only the focus's moves.
    const bool moves = key.scancode == SDL_SCANCODE_TAB || key.scancode == SDL_SCANCODE_LEFT ||
                       key.scancode == SDL_SCANCODE_RIGHT || key.scancode == SDL_SCANCODE_UP ||
                       key.scancode == SDL_SCANCODE_DOWN;
    if (repeat && !moves) return;
    switch (key.scancode) {
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK:
            access_.key("back");
            break;
        case SDL_SCANCODE_F2:
            access_.key("f2");
            break;
        case SDL_SCANCODE_TAB:
            access_.key(shift ? "shift+tab" : "tab");
            break;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            access_.key("enter");
            break;
        case SDL_SCANCODE_SPACE:
            access_.key("space");
            break;
        case SDL_SCANCODE_LEFT:
            access_.key("left");
            break;
        case SDL_SCANCODE_RIGHT:
            access_.key("right");
            break;
        case SDL_SCANCODE_UP:
            access_.key("up");
            break;
        case SDL_SCANCODE_DOWN:
            access_.key("down");
            break;
        default:
            break;
    }
}

// With input false, quitting, focus, redraws and F11 still work, and only the player's pointer and
// other keys are dropped.
void DesktopLoop::handle(const SDL_Event& e, bool input) {
    dirty_ = true;
    double sx = 0, sy = 0;
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            setActive(false);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            setActive(true);
            break;
        case SDL_WINDOWEVENT:
            window_.invalidate();
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) setActive(true);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) setActive(false);
            break;
        case SDL_KEYDOWN:
            // The repeat test keeps a held F11 from flipping the window back and forth.
            if (e.key.keysym.scancode == SDL_SCANCODE_F11 && !e.key.repeat) {
                window_.toggleFullscreen();
            } else if (input) {
                keyDown(e.key.keysym, e.key.repeat != 0);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive as fingers too; their mouse copies would fire everything twice.
            if (!input || e.button.which == SDL_TOUCH_MOUSEID ||
                e.button.button != SDL_BUTTON_LEFT) {
                break;
            }
            window_.toStage(e.button.x, e.button.y, sx, sy);
            pointerEvent(e.type, sx, sy);
            break;
        case SDL_MOUSEMOTION:
            if (!input || e.motion.which == SDL_TOUCH_MOUSEID) break;
            window_.toStage(e.motion.x, e.motion.y, sx, sy);
            pointerEvent(e.type, sx, sy);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            if (!input) break;
            // One finger drives the pointer; others are ignored until it lifts.
            if (e.type == SDL_FINGERDOWN && !finger_) finger_ = e.tfinger.fingerId;
            if (!finger_ || *finger_ != e.tfinger.fingerId) break;
            window_.fingerToStage(e.tfinger.x, e.tfinger.y, sx, sy);
            pointerEvent(e.type, sx, sy);
            if (e.type == SDL_FINGERUP) finger_.reset();
            break;
        default:
            // Other events change nothing on screen, so they undo the mark set at the top; lost
            // render targets need a full redraw.
            dirty_ = e.type == SDL_RENDER_TARGETS_RESET;
            if (dirty_) window_.invalidate();
            break;
    }
}

}  // namespace cg
