// What every back end of the drawing interface keeps beside its own context: the alpha and
// whether the transform can draw at all, saved and restored with the context, and the groups
// pushed into it; and the checks of the numbers it is given.
#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "platform/element.h"

namespace cg {

// A colour component or an alpha clamped to 0 to 1; NaN is 0.
inline double unit(double v) {
    return v >= 0 ? std::min(v, 1.0) : 0.0;
}

// True when every value is a finite number; a back end draws nothing from any other.
inline bool finite(std::initializer_list<double> vs) {
    return std::all_of(vs.begin(), vs.end(), [](double v) { return std::isfinite(v); });
}

class CanvasStates {
  public:
    double alpha() const { return states_.back().alpha; }
    // The transform maps everything to nothing (or to no number): nothing draws.
    bool degenerate() const { return states_.back().degenerate; }

    void save() {
        State s = states_.back();
        s.group = false;
        states_.push_back(s);
    }
    // False, changing nothing, when there is no save to undo: at the bottom, or a group on top
    // (only popGroup ends that).
    bool restore() {
        if (states_.size() < 2 || states_.back().group) return false;
        states_.pop_back();
        return true;
    }
    // False, and nothing draws until the next transform, when `m` cannot be inverted.
    bool setTransform(const Matrix& m) {
        const double det = m.a * m.d - m.b * m.c;
        const bool usable = finite({m.a, m.b, m.c, m.d, m.tx, m.ty, det}) && std::abs(det) >= 1e-12;
        states_.back().degenerate = !usable;
        return usable;
    }
    void setAlpha(double alpha) { states_.back().alpha = unit(alpha); }
    // A group starts opaque; its alpha is the one it is drawn with when popped.
    void pushGroup() {
        State s = states_.back();
        s.alpha = 1;
        s.group = true;
        states_.push_back(s);
    }
    // False, changing nothing, when no group is on top.
    bool popGroup() {
        if (states_.size() < 2 || !states_.back().group) return false;
        states_.pop_back();
        return true;
    }

  private:
    struct State {
        double alpha = 1;
        bool degenerate = false;
        bool group = false;
    };
    std::vector<State> states_{State{}};
};

}  // namespace cg
