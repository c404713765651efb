/*
 * Turns the page's animation frames into stage ticks of a fixed length and draws only when dirty_
 * is set. Ticks, input, a change of size or a driver's request set the flag, and draw() clears it.
 * Once the driver owns the clock, frames still follow the canvas size and cursor but no longer
 * tick.
 */
#include "platform/web/loop.h"

#include <algorithm>

#include "platform/overlay.h"
#include "platform/web/web_services.h"

namespace cg {

WebLoop::WebLoop(Stage& stage, std::unique_ptr<WebCanvas> screen, Access& access)
    : stage_(stage), screen_(std::move(screen)), access_(access) {
    period_ = 1000.0 / stage_.fps();
    renderer_.overlay = [this](Canvas& c, const View& v) { drawOverlay(c, v, access_.overlay()); };
}

bool WebLoop::frame(double ms) {
    if (!driven_) {
        if (nextTick_ < 0) nextTick_ = ms + period_;
        int ticks = 0;
        while (!stage_.exited() && ms >= nextTick_) {
            // A tick in which nothing played or moved leaves the picture as it is.
            if (stage_.tick()) dirty_ = true;
            nextTick_ += period_;
            // After a long pause (a hidden page) skip ahead rather than race to catch up.
            if (++ticks == 5) nextTick_ = std::max(nextTick_, ms + period_);
        }
        report();
    }
    screen_->refreshSize();
    if (screen_->width() != lastW_ || screen_->height() != lastH_) {
        lastW_ = screen_->width();
        lastH_ = screen_->height();
        dirty_ = true;
    }
    // Bit 0 is visibility and bit 1 the hand; cursor_ starts at -1, so the first frame sets the
    // cursor.
    const int cursor = (stage_.cursorVisible() ? 1 : 0) | (stage_.handCursor() ? 2 : 0);
    if (cursor != cursor_) {
        cursor_ = cursor;
        showCursor(cursor & 1, cursor & 2);
    }
    if (!dirty_) return false;
    draw();
    return true;
}

void WebLoop::draw() {
    dirty_ = false;
    renderer_.renderStage(stage_.root(), *screen_);
}

void WebLoop::pointer(PointerPhase phase, double px, double py) {
    if (driven_) return;
    const View v = letterbox(screen_->width(), screen_->height());
    // A scale of 0 would divide by zero.
    const double scale = v.scale > 0 ? v.scale : 1;
    const double sx = (px - v.x) / scale, sy = (py - v.y) / scale;
    dirty_ = true;
    TapAssist& to = access_.assist();
    if (phase == PointerPhase::Down)
        to.press(sx, sy);
    else if (phase == PointerPhase::Up)
        to.release(sx, sy);
    else
        to.move(sx, sy);
}

void WebLoop::key(const std::string& name) {
    if (driven_) return;
    dirty_ = true;
    access_.key(name);
}

void WebLoop::setActive(bool active) {
    if (driven_ || active == active_) return;
    active_ = active;
    dirty_ = true;
    if (active)
        stage_.activate();
    else
        stage_.deactivate();
}

void WebLoop::report() {
    for (const std::string& d : stage_.takeDiagnostics()) showMessage(d);
}

}  // namespace cg
