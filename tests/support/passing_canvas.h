// A canvas that passes every call on to another: the base of test canvases that note or count some
// of the calls and override only those.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace cg::test {

// Keeps no drawing state of its own: matrix, alpha, path and groups live in the inner canvas.
// Calls that the inner canvas makes on itself do not come back through a derived class's
// overrides, so such a class sees only what is called on it from outside. An override that should
// still draw must call the base method itself.
class PassingCanvas : public Canvas {
  public:
    // Only binds the reference and calls nothing on it.
    explicit PassingCanvas(Canvas& inner) : inner_(inner) {}

    int width() const override { return inner_.width(); }
    int height() const override { return inner_.height(); }
    void save() override { inner_.save(); }
    void restore() override { inner_.restore(); }
    void setTransform(const Matrix& m) override { inner_.setTransform(m); }
    void setAlpha(double a) override { inner_.setAlpha(a); }
    double alpha() const override { return inner_.alpha(); }
    void pushGroup() override { inner_.pushGroup(); }
    void popGroup() override { inner_.popGroup(); }
    void clear(const Color& c) override { inner_.clear(c); }
    void beginPath() override { inner_.beginPath(); }
    void moveTo(double x, double y) override { inner_.moveTo(x, y); }
    void lineTo(double x, double y) override { inner_.lineTo(x, y); }
    void cubicTo(double a, double b, double c, double d, double x, double y) override {
        inner_.cubicTo(a, b, c, d, x, y);
    }
    void quadTo(double a, double b, double x, double y) override { inner_.quadTo(a, b, x, y); }
    void closePath() override { inner_.closePath(); }
    void rect(double x, double y, double w, double h) override { inner_.rect(x, y, w, h); }
    void roundedRect(double x, double y, double w, double h, double r) override {
        inner_.roundedRect(x, y, w, h, r);
    }
    void ellipse(double cx, double cy, double rx, double ry) override {
        inner_.ellipse(cx, cy, rx, ry);
    }
    void fill(const Color& c) override { inner_.fill(c); }
    void stroke(const Color& c, double w) override { inner_.stroke(c, w); }
    void fillText(const std::string& t, const Rect& b, const TextStyle& s,
                  const Color& c) override {
        inner_.fillText(t, b, s, c);
    }
    // Measuring is passed on too, so texts wrap just as they would on the inner canvas.
    double textHeight(const std::string& t, double w, const TextStyle& s) override {
        return inner_.textHeight(t, w, s);
    }
    void clipCircle(double cx, double cy, double r) override { inner_.clipCircle(cx, cy, r); }
    void clipRects(const std::vector<Rect>& rects) override { inner_.clipRects(rects); }
    // The new canvas comes from the inner one and is not wrapped, so what is drawn on it later is
    // not seen by a derived class.
    std::unique_ptr<Canvas> offscreen(int w, int h) const override {
        return inner_.offscreen(w, h);
    }
    void drawCanvas(const Canvas& layer, int x, int y) override { inner_.drawCanvas(layer, x, y); }
    void drawGlow(const Canvas& layer, int x, int y, const Glow& g) override {
        inner_.drawGlow(layer, x, y, g);
    }

  private:
    // Not owned: the inner canvas must outlive this one.
    Canvas& inner_;
};

}  // namespace cg::test
