// A window's canvas that counts what is made and drawn on it: the offscreen canvases made from it
// (recorded tiles among them) and the fills, strokes, texts and copies drawn on it directly.
#pragma once

#include <cstring>

#include "platform/cairo/cairo_canvas.h"

namespace cg::test {

class CountingCanvas final : public Canvas {
  public:
    CountingCanvas(int w, int h) : real(w, h) {}
    int width() const override { return real.width(); }
    int height() const override { return real.height(); }
    void save() override { real.save(); }
    void restore() override { real.restore(); }
    void setTransform(const Matrix& m) override { real.setTransform(m); }
    void setAlpha(double a) override { real.setAlpha(a); }
    double alpha() const override { return real.alpha(); }
    void pushGroup() override { real.pushGroup(); }
    void popGroup() override { real.popGroup(); }
    void clear(const Color& c) override { real.clear(c); }
    void beginPath() override { real.beginPath(); }
    void moveTo(double x, double y) override { real.moveTo(x, y); }
    void lineTo(double x, double y) override { real.lineTo(x, y); }
    void cubicTo(double a, double b, double c, double d, double x, double y) override {
        real.cubicTo(a, b, c, d, x, y);
    }
    void quadTo(double a, double b, double x, double y) override { real.quadTo(a, b, x, y); }
    void closePath() override { real.closePath(); }
    void rect(double x, double y, double w, double h) override { real.rect(x, y, w, h); }
    void roundedRect(double x, double y, double w, double h, double r) override {
        real.roundedRect(x, y, w, h, r);
    }
    void ellipse(double cx, double cy, double rx, double ry) override {
        real.ellipse(cx, cy, rx, ry);
    }
    void fill(const Color& c) override {
        ++draws;
        real.fill(c);
    }
    void stroke(const Color& c, double w) override {
        ++draws;
        real.stroke(c, w);
    }
    void fillText(const std::string& t, const Rect& b, const TextStyle& s,
                  const Color& c) override {
        ++draws;
        real.fillText(t, b, s, c);
    }
    double textHeight(const std::string& t, double w, const TextStyle& s) override {
        return real.textHeight(t, w, s);
    }
    void clipCircle(double cx, double cy, double r) override { real.clipCircle(cx, cy, r); }
    void clipRects(const std::vector<Rect>& rects) override { real.clipRects(rects); }
    std::unique_ptr<Canvas> offscreen(int w, int h) const override {
        if (w > 1 || h > 1) ++surfaces;
        return real.offscreen(w, h);
    }
    void drawCanvas(const Canvas& layer, int x, int y) override {
        ++draws;
        real.drawCanvas(layer, x, y);
    }
    void drawGlow(const Canvas& layer, int x, int y, const Glow& g) override {
        ++draws;
        real.drawGlow(layer, x, y, g);
    }

    CairoCanvas real;
    mutable int surfaces = 0;
    int draws = 0;
};

inline bool samePixels(const CairoCanvas& a, const CairoCanvas& b) {
    return a.width() == b.width() && a.height() == b.height() &&
           std::memcmp(a.data(), b.data(), std::size_t(a.stride()) * std::size_t(a.height())) == 0;
}

}  // namespace cg::test
