/*
 * Takes a stroke from None through Started and AtEnd to Done on the overlaps passed to move();
 * starting needs an earlier press(), and a move that fits no stage ends in abandon(), which wipes
 * the line.
 */
#include "kit/stroke_cut.h"

namespace cg {

void StrokeCut::press(double x, double y) {
    if (progress_ == Done) return;
    if (layer_) layer_->moveTo(x, y);
    drawing_ = true;
}

bool StrokeCut::move(double x, double y, Blade blade) {
    if (progress_ == Done) return false;
    // The line starts where the blade entered the start zone, not where the press was.
    if (drawing_ && blade.onStart && progress_ == None) {
        progress_ = Started;
        if (layer_) {
            layer_->moveTo(x, y);
            layer_->lineStyle(width_, color_);
        }
    }
    if (blade.onEnd && progress_ == Started) {
        progress_ = AtEnd;
        return false;
    }
    if (drawing_ && blade.onPath && progress_ == Started) {
        if (layer_) layer_->lineTo(x, y);
        return false;
    }
    // The result is taken before abandon() resets `progress_` to None; Done is set only
    // afterwards, or it would be lost.
    const bool completes = blade.onEnd && progress_ == AtEnd;
    abandon();
    if (completes) progress_ = Done;
    return completes;
}

void StrokeCut::release() {
    if (progress_ != Done) abandon();
}

void StrokeCut::abandon() {
    progress_ = None;
    if (layer_) layer_->clear();
    drawing_ = false;
}

}  // namespace cg
