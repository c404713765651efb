// StrokeCut: a cut made with one pointer stroke along a marked path. A blade that follows the
// pointer has to enter a start zone while it also lies on the path, stay on the path, and reach an
// end zone and still be in it on the next move. The line it leaves on the drawing layer vanishes as
// soon as the stroke strays, is released or completes, so a failed stroke always needs a new press.
#pragma once

#include <memory>

#include "platform/drawing.h"

namespace cg {

class StrokeCut {
  public:
    // How far a stroke has come; `Done` also stands for "no cut possible", which is where a new
    // stroke cut starts.
    enum Progress : int { None = 0, Started = 1, AtEnd = 2, Done = 3 };

    // What the blade overlaps after a move.
    struct Blade {
        bool onStart = false, onPath = false, onEnd = false;
    };

    StrokeCut(std::shared_ptr<Drawing> layer, double width, Color color)
        : layer_(std::move(layer)), width_(width), color_(color) {}

    int progress() const { return progress_; }
    void setProgress(int p) { progress_ = p; }
    bool drawing() const { return drawing_; }

    // The pointer's events; once the cut is done they do nothing. A press puts the pen at the
    // pointer, a move returns true when it completes the cut, a release abandons the stroke.
    void press(double x, double y);
    bool move(double x, double y, Blade blade);
    void release();

  private:
    void abandon();

    std::shared_ptr<Drawing> layer_;
    double width_;
    Color color_;
    int progress_ = Done;
    bool drawing_ = false;
};

}  // namespace cg
