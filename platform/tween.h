// Eased value animation of one property of an element, counted in ticks.
#pragma once

#include <functional>
#include <memory>

namespace cg {

class Element;

enum class Ease { Linear, StrongOut, ElasticOut };
enum class TweenProp { X, Y, Scale, Alpha };

double ease(Ease e, double t);  // t in [0, 1]

struct Pose;
// Sets the property a tween moves.
void setProp(Pose& pose, TweenProp prop, double value);

struct Tween {
    std::weak_ptr<Element> element;
    TweenProp prop = TweenProp::X;
    double from = 0, to = 0;
    int ticks = 1, elapsed = 0;
    Ease easing = Ease::Linear;
    // Advances one tick and applies the value; false once done (or the element is gone).
    bool step();
    // The value after `tick` of its ticks.
    double valueAt(int tick) const;
};

}  // namespace cg
