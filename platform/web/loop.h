// The page's loop: on each animation frame the stage ticks at its own fixed rate from the frame's
// time, unless the driver owns the clock, and the page's canvas is drawn when something may have
// changed. Pointer events arrive in the canvas's pixels and go through the letterbox and the input
// adapters (`access`) to the stage, as the player's keys do; the adapters' overlay is drawn last.
#pragma once

#include <memory>

#include "platform/access.h"
#include "platform/render.h"
#include "platform/stage.h"
#include "platform/web/web_canvas.h"

namespace cg {

enum class PointerPhase { Down, Move, Up };

class WebLoop {
  public:
    WebLoop(Stage& stage, std::unique_ptr<WebCanvas> screen, Access& access);

    // One animation frame at time `ms` (milliseconds, the page's clock); true when it drew.
    bool frame(double ms);
    // Draws the stage now, whether or not anything changed.
    void draw();
    void pointer(PointerPhase phase, double px, double py);
    // A key by its driver name (`back`, `f2`, `tab`, `shift+tab`, `enter`, `space`, arrows).
    void key(const std::string& name);
    void setActive(bool active);
    // From now on the stage ticks only when told to; the player's pointer and keys and the
    // page's lifecycle no longer reach it.
    void handClockToDriver() { driven_ = true; }
    bool driven() const { return driven_; }
    // The next frame draws (the driver ticked, the canvas was resized).
    void invalidate() { dirty_ = true; }

  private:
    void report();

    Stage& stage_;
    std::unique_ptr<WebCanvas> screen_;
    Access& access_;
    Renderer renderer_;
    double period_ = 1000.0 / 30, nextTick_ = -1;
    int lastW_ = 0, lastH_ = 0;
    int cursor_ = -1;
    bool dirty_ = true;
    bool active_ = true;
    bool driven_ = false;
};

}  // namespace cg
