#include "platform/assist.h"

#include <algorithm>
#include <cmath>

#include "platform/drawing.h"

namespace cg {

namespace {

// A pointer that moves no farther than this between press and release taps (a hand's tremor, a
// mouse nudged by the click); farther, it drags.
constexpr double kTapSlop = 6;
// A stroke drawn by the assist moves this far at most between two of its moves: less than a small
// blade, so that it never jumps over a narrow part of a path.
constexpr double kGlideStep = 4;

std::size_t linesDrawn(const Element& e) {
    std::size_t n = e.drawing ? e.drawing->segments.size() : 0;
    for (const auto& c : e.children()) n += linesDrawn(*c);
    return n;
}

}  // namespace

void TapAssist::setOn(bool on) {
    if (on == on_) return;
    on_ = on;
    if (on) return;
    const double x = stage_.pointerX(), y = stage_.pointerY();
    if (mode_ == Mode::Carrying) releaseHeld(x, y);
    if (mode_ == Mode::Stroking) stage_.release(x, y);
    if (mode_ != Mode::Down) mode_ = Mode::Idle;
}

Element* TapAssist::carried() const {
    return mode_ == Mode::Carrying && stillCarried() ? stage_.dragging() : nullptr;
}

bool TapAssist::stillCarried() const {
    auto item = item_.lock();
    return item && stage_.dragging() == item.get();
}

void TapAssist::report(double x, double y) {
    if (stage_.onTarget) stage_.onTarget(stage_.pick(x, y));
}

void TapAssist::press(double x, double y) {
    if (mode_ == Mode::Carrying && !stillCarried()) mode_ = Mode::Idle;
    if (mode_ == Mode::Carrying || mode_ == Mode::Stroking) {
        // The press of the tap that puts down: the game sees only its release.
        report(x, y);
        return;
    }
    if (!picks()) {
        stage_.press(x, y);
        return;
    }
    Element* before = stage_.dragging();
    stage_.press(x, y);
    Element* after = stage_.dragging();
    if (after && after != before) {
        pending_ = Pending::PickUp;
        item_ = after->weak_from_this();
    } else {
        pending_ = strokeDrawn(x, y) ? Pending::Stroke : Pending::Tap;
    }
    mode_ = Mode::Down;
    moved_ = false;
    downX_ = x;
    downY_ = y;
}

// A game that carries a tool on the pointer and listens to the pointer's moves is asked, by one
// move where the press was, whether the press put a pen down: a line appears on a drawing
// surface.
bool TapAssist::strokeDrawn(double x, double y) {
    Element* target = stage_.pick(x, y);
    Game* game = target ? target->game() : nullptr;
    if (!stage_.dragging() || !game || !game->hasHandlers(PointerKind::Move, nullptr)) return false;
    const std::size_t before = linesDrawn(stage_.root());
    stage_.move(x, y);
    return linesDrawn(stage_.root()) > before;
}

bool TapAssist::away(double x, double y) const {
    return std::hypot(x - downX_, y - downY_) > kTapSlop;
}

void TapAssist::move(double x, double y) {
    // The pen waits where the stroke began: a move on the way would lift it. What follows the
    // pointer is only shown there.
    if (mode_ == Mode::Stroking) {
        stage_.showDragAt(x, y);
        return;
    }
    stage_.move(x, y);
    if (mode_ == Mode::Down && away(x, y)) moved_ = true;
}

void TapAssist::release(double x, double y) {
    switch (mode_) {
        case Mode::Carrying:
            releaseHeld(x, y);
            return;
        case Mode::Stroking:
            glide(x, y);
            mode_ = Mode::Idle;
            return;
        case Mode::Down:
            mode_ = Mode::Idle;
            // A release away from the press ends a drag, with or without moves on the way.
            if (moved_ || away(x, y) || pending_ == Pending::Tap) break;
            if (pending_ == Pending::PickUp) {
                if (!stillCarried()) break;
                mode_ = Mode::Carrying;
            } else {
                mode_ = Mode::Stroking;
            }
            report(x, y);
            return;
        case Mode::Idle:
            break;
    }
    stage_.release(x, y);
}

void TapAssist::releaseHeld(double x, double y) {
    stage_.move(x, y);
    stage_.release(x, y);
    // A sticky drag keeps the item on the pointer after a release away from its zone.
    if (!stillCarried()) mode_ = Mode::Idle;
}

void TapAssist::glide(double x, double y) {
    const double dx = x - downX_, dy = y - downY_;
    const int steps = std::max(1, int(std::ceil(std::hypot(dx, dy) / kGlideStep)));
    for (int i = 1; i <= steps; ++i) stage_.move(downX_ + dx * i / steps, downY_ + dy * i / steps);
    // A stroke ends on the move after the one that reached its end.
    stage_.move(x, y);
    stage_.release(x, y);
}

void TapAssist::tap(double x, double y) {
    keyboard_ = true;
    press(x, y);
    release(x, y);
    keyboard_ = false;
}

}  // namespace cg
