/*
 * Draws the input adapters' cues in stage units, with the view's matrix scaling them to the
 * canvas. The ring goes first and the marker second, so the marker lies on top where they meet.
 * Each is drawn between a save and a restore, so its transform, alpha and clips do not reach the
 * next.
 */
#include "platform/overlay.h"

#include <algorithm>

#include "platform/catalog.h"

namespace cg {

namespace {

constexpr double kRingGap = 4;
constexpr Color kRingOuter{0.05, 0.05, 0.2, 1};
constexpr Color kRingInner{1, 0.8, 0.1, 1};
// The marker sits in the bottom left corner, where no screen keeps its instruction.
constexpr Rect kMarker{8, kStageHeight - 36, 158, 28};
constexpr Color kMarkerFill{0.08, 0.2, 0.55, 0.9};
constexpr Color kMarkerText{1, 1, 1, 1};

// Everything on the stage but the box: four bands around it.
std::vector<Rect> around(const Box& b) {
    // A box hanging past a stage edge gives a band of zero width or height there, not a negative
    // one.
    const double w = kStageWidth, h = kStageHeight;
    return {{0, 0, w, std::max(0.0, b.y0)},
            {0, b.y1, w, std::max(0.0, h - b.y1)},
            {0, b.y0, std::max(0.0, b.x0), b.y1 - b.y0},
            {b.x1, b.y0, std::max(0.0, w - b.x1), b.y1 - b.y0}};
}

void drawRing(Canvas& c, const View& view, const Overlay& o) {
    c.save();
    c.setTransform(view.matrix());
    c.setAlpha(1);
    // The clips add up: each box cuts its own area out of what the earlier ones left.
    for (const Box& b : o.keepClear)
        if (!b.empty) c.clipRects(around(b));
    const Box& f = o.focus;
    const double x = f.x0 - kRingGap, y = f.y0 - kRingGap;
    // A focus from x 100 to 200 gives a ring path from 96 to 204, 108 wide.
    const double w = f.x1 - f.x0 + 2 * kRingGap, h = f.y1 - f.y0 + 2 * kRingGap;
    c.beginPath();
    c.roundedRect(x, y, w, h, 6);
    // Both strokes follow one path, so the wide one must come first; 1.5 of it shows on either
    // side of the inner one.
    c.stroke(kRingOuter, 6);
    c.stroke(kRingInner, 3);
    c.restore();
}

void drawMarker(Canvas& c, const View& view) {
    c.save();
    c.setTransform(view.matrix());
    c.setAlpha(1);
    c.beginPath();
    c.roundedRect(kMarker.x, kMarker.y, kMarker.w, kMarker.h, kMarker.h / 2);
    c.fill(kMarkerFill);
    c.stroke(kMarkerText, 1.5);
    // A finger's tap: a dot in a ring, then the words.
    c.beginPath();
    c.ellipse(kMarker.x + 16, kMarker.y + kMarker.h / 2, 7, 7);
    c.stroke(kMarkerText, 2);
    c.beginPath();
    c.ellipse(kMarker.x + 16, kMarker.y + kMarker.h / 2, 3, 3);
    c.fill(kMarkerText);
    // The text box starts at x 36, just clear of the finger ring, which ends at 32.
    c.fillText(localized(kAssistMarker), kAssistMarkerText,
               {kAssistMarkerSize, true, TextAlign::Center}, kMarkerText);
    c.restore();
}

}  // namespace

void drawOverlay(Canvas& c, const View& view, const Overlay& o) {
    if (o.ring && !o.focus.empty) drawRing(c, view, o);
    if (o.assist) drawMarker(c, view);
}

}  // namespace cg
