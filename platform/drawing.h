// Drawing surface: lines that the logic draws over a screen at run time (the cut line). It is
// shown by the renderer and never catches the pointer.
#pragma once

#include <vector>

#include "platform/movie.h"

namespace cg {

struct Drawing {
    struct Segment {
        double x0, y0, x1, y1;
        double width;
        Color color;
    };
    std::vector<Segment> segments;
    double penX = 0, penY = 0;
    double width = 1;
    Color color;

    void moveTo(double x, double y) { penX = x, penY = y; }
    void lineStyle(double w, Color c) { width = w, color = c; }
    void lineTo(double x, double y) {
        segments.push_back({penX, penY, x, y, width, color});
        penX = x, penY = y;
    }
    void clear() { segments.clear(); }
};

}  // namespace cg
