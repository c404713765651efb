// WebCanvas: the drawing interface on an HTML canvas through Canvas2D. The page's own canvas and
// offscreen ones for cached art and effect layers live in the page's script, known here by id.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/canvas_states.h"

namespace cg {

class WebCanvas : public Canvas {
  public:
    // A new transparent offscreen canvas; valid() is false when the page could not make one.
    WebCanvas(int w, int h);
    // The page's canvas registered under `id` by the page, at its present pixel size.
    static std::unique_ptr<WebCanvas> page(int id);
    ~WebCanvas() override;
    WebCanvas(const WebCanvas&) = delete;
    WebCanvas& operator=(const WebCanvas&) = delete;

    bool valid() const { return id_ != 0; }
    // Reads the page canvas's pixel size again (the page resizes it to the window).
    void refreshSize();

    int width() const override { return w_; }
    int height() const override { return h_; }
    void save() override;
    void restore() override;
    void setTransform(const Matrix& m) override;
    void setAlpha(double alpha) override;
    double alpha() const override { return states_.alpha(); }
    void pushGroup() override;
    void popGroup() override;
    void clear(const Color& color) override;
    void beginPath() override;
    void moveTo(double x, double y) override;
    void lineTo(double x, double y) override;
    void cubicTo(double x1, double y1, double x2, double y2, double x, double y) override;
    void quadTo(double x1, double y1, double x, double y) override;
    void closePath() override;
    void rect(double x, double y, double w, double h) override;
    void roundedRect(double x, double y, double w, double h, double radius) override;
    void ellipse(double cx, double cy, double rx, double ry) override;
    void fill(const Color& color) override;
    void stroke(const Color& color, double width) override;
    void fillText(const std::string& text, const Rect& box, const TextStyle& style,
                  const Color& color) override;
    double textHeight(const std::string& text, double width, const TextStyle& style) override;
    void clipCircle(double cx, double cy, double r) override;
    void clipRects(const std::vector<Rect>& rects) override;
    std::unique_ptr<Canvas> offscreen(int w, int h) const override;
    void drawCanvas(const Canvas& layer, int x, int y) override;
    void drawGlow(const Canvas& layer, int x, int y, const Glow& glow) override;

  private:
    WebCanvas(int id, int w, int h, bool owned) : id_(id), w_(w), h_(h), owned_(owned) {}
    bool drawable() const { return id_ != 0 && !states_.degenerate(); }
    const WebCanvas* sibling(const Canvas& layer) const;

    int id_ = 0;
    int w_ = 1, h_ = 1;
    bool owned_ = true;
    CanvasStates states_;
};

}  // namespace cg
