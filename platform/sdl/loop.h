// The desktop's event loop: a fixed-step clock for the stage whatever the display's rate, window
// and input events mapped onto the stage, and a frame drawn whenever something may have changed.
#pragma once

#include <SDL.h>

#include <optional>

#include "platform/access.h"
#include "platform/render.h"
#include "platform/sdl/window.h"
#include "platform/stage.h"

namespace cg {

class DesktopLoop {
  public:
    // `log` is cleared every turn: the desktop's services record only while a walkthrough plays.
    // The player's pointer and keys go through `access`.
    DesktopLoop(Stage& stage, Window& window, EventLog& log, Access& access);

    bool quit() const { return quit_ || stage_.exited(); }
    // Until the window closes or the game exits.
    void run();

    // For a walkthrough played in the window, which ticks the stage itself: `speed` times the
    // game's own pace (1 is real time).
    void setSpeed(double speed);
    // Handles pending window events; the player's pointer and keys are ignored meanwhile.
    void pump();
    // Draws the stage (and the drawn pointer, if any).
    void show(const double* pointer);
    // Handles window events until the next tick's time.
    void waitForTick();
    void showAndWait(const double* pointer) {
        show(pointer);
        waitForTick();
    }
    // The clock starts again from now (after a walkthrough, so the player's game does not race).
    void restartClock();

  private:
    double now() const;
    int msUntilTick() const;
    void present(const double* pointer);
    void giveBackMemory();
    void report();
    void setActive(bool active);
    void pointerEvent(Uint32 type, double sx, double sy);
    void handle(const SDL_Event& e, bool input);
    void keyDown(const SDL_Keysym& key, bool repeat);

    Stage& stage_;
    Window& window_;
    EventLog& log_;
    Access& access_;
    Renderer renderer_;
    double frequency_ = 1, period_ = 1, nextTick_ = 0, lastShown_ = 0, lastTrimmed_ = 0;
    std::optional<SDL_FingerID> finger_;
    bool dirty_ = true;
    bool quit_ = false;
    bool active_ = true;
};

}  // namespace cg
