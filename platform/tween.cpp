/*
 * Turns elapsed ticks into eased values and writes them to one property of an element's pose.
 * Tween::step calls valueAt, which scales the eased fraction between from and to, and setProp
 * stores the result.
 */
#include "platform/tween.h"

#include <cmath>

#include "platform/element.h"
#include "platform/movie.h"

namespace cg {

double ease(Ease e, double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (e) {
        case Ease::Linear:
            return t;
        case Ease::StrongOut:
            return 1 - std::pow(1 - t, 5);
        case Ease::ElasticOut: {
            // Amplitude 1, period 0.3 of the duration: overshoots, then settles on 1.
            const double p = 0.3;
            // At t 0.15 the sine is 1 and the result is 1 + 2^-1.5, about 1.35.
            return std::pow(2, -10 * t) * std::sin((t - p / 4) * (2 * M_PI) / p) + 1;
        }
    }
    return t;
}

void setProp(Pose& p, TweenProp prop, double v) {
    switch (prop) {
        case TweenProp::X:
            p.x = v;
            break;
        case TweenProp::Y:
            p.y = v;
            break;
        case TweenProp::Scale:
            p.sx = p.sy = v;
            break;
        case TweenProp::Alpha:
            p.alpha = v;
            break;
    }
}

bool Tween::step() {
    auto e = element.lock();
    if (!e || e->removed()) return false;
    // Counted before use, so the last step has elapsed equal to ticks, where ease gives exactly 1.
    ++elapsed;
    setProp(e->poseForEffects(), prop, valueAt(elapsed));
    return elapsed < ticks;
}

double Tween::valueAt(int tick) const {
    return from + (to - from) * ease(easing, static_cast<double>(tick) / ticks);
}

}  // namespace cg
