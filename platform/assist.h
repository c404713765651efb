// TapAssist: play without dragging. It sits between a front end's pointer and the stage and turns
// taps into the presses, moves and releases of a drag, so that every game handles them as it
// already does. With it on, a tap whose press starts a drag picks the item up (its release is
// held back) and the next tap puts it down there (the game sees the moves and a release at that
// tap). A tap that draws a line as the pointer moves (a stroke) is held the same way, and the next
// tap draws the stroke along the straight way to its point. Every other tap, and every real drag
// (a pointer that moves away between press and release), passes through unchanged.
#pragma once

#include <memory>

#include "platform/stage.h"

namespace cg {

class TapAssist {
  public:
    explicit TapAssist(Stage& stage) : stage_(stage) {}
    TapAssist(const TapAssist&) = delete;
    TapAssist& operator=(const TapAssist&) = delete;

    bool on() const { return on_; }
    // Turning it off puts down what it holds, where the pointer is.
    void setOn(bool on);
    void toggle() { setOn(!on_); }

    // The front end's pointer, in stage coordinates. An event the assist holds back reports the
    // element under the pointer through the stage's onTarget, as one it passes on does.
    void press(double x, double y);
    void move(double x, double y);
    void release(double x, double y);
    // A whole tap at one point with the assist's rules whether it is on or not (the keyboard's
    // Enter).
    void tap(double x, double y);

    // The item a tap picked up, waiting for the tap that puts it down; or null.
    Element* carried() const;
    // True while a tap began a stroke that the next tap ends.
    bool stroking() const { return mode_ == Mode::Stroking; }

  private:
    enum class Mode { Idle, Down, Carrying, Stroking };
    enum class Pending { Tap, PickUp, Stroke };

    bool picks() const { return on_ || keyboard_; }
    void releaseHeld(double x, double y);
    void glide(double x, double y);
    bool stillCarried() const;
    bool away(double x, double y) const;
    bool strokeDrawn(double x, double y);
    void report(double x, double y);

    Stage& stage_;
    bool on_ = false;
    bool keyboard_ = false;
    Mode mode_ = Mode::Idle;
    Pending pending_ = Pending::Tap;
    bool moved_ = false;
    double downX_ = 0, downY_ = 0;
    std::weak_ptr<Element> item_;
};

}  // namespace cg
