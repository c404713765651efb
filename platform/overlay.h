// What the input adapters show over the stage: the keyboard's focus ring, and a small marker
// while the tap assist is on. Drawn last, in stage coordinates, by every front end.
#pragma once

#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/render.h"

namespace cg {

// The marker's text, in English as the catalogs hold it, and the box it is drawn in (stage
// coordinates, bold, 14 pixels).
inline constexpr const char* kAssistMarker = "Tap assist";
inline constexpr Rect kAssistMarkerText{36, kStageHeight - 36, 124, 28};
inline constexpr double kAssistMarkerSize = 14;

struct Overlay {
    bool ring = false;
    Box focus;                   // what the ring goes round
    std::vector<Box> keepClear;  // what the ring never covers (the instruction)
    bool assist = false;
};

void drawOverlay(Canvas& c, const View& view, const Overlay& overlay);

}  // namespace cg
