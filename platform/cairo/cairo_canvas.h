// CairoCanvas: the Canvas drawn with Cairo and Pango into a premultiplied 32-bit ARGB image, for
// the desktop window and for PNG snapshots.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/canvas_states.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;
typedef struct _PangoLayout PangoLayout;

namespace cg {

// Lets go of the calling thread's text layout and font map (the font caches' release at exit).
void releaseThreadText();

class CairoCanvas final : public Canvas {
  public:
    // A transparent image of its own; sizes below 1 are taken as 1. Its memory comes from the
    // pixel store, and goes back there.
    CairoCanvas(int w, int h);
    // Draws into memory owned by the caller (a streaming texture), `stride` bytes a row; the
    // memory must outlive the canvas.
    CairoCanvas(unsigned char* pixels, int w, int h, int stride);
    ~CairoCanvas() override;
    CairoCanvas(const CairoCanvas&) = delete;
    CairoCanvas& operator=(const CairoCanvas&) = delete;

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
    std::unique_ptr<Canvas> band(int y0, int y1) override;
    std::pair<int, int> drawnRows() const override;

    // The pixel at (x, y), unpremultiplied; transparent outside the image.
    Color pixel(int x, int y) const;
    // Premultiplied ARGB words, `stride()` bytes a row (a band's: its own rows).
    const unsigned char* data() const;
    int stride() const;
    bool writePng(const std::string& path, std::string& error) const;

  private:
    bool drawable() const;
    // The calling thread's layout, holding the text.
    PangoLayout* layout(const std::string& text, double width, const TextStyle& style);

    int w_, h_;
    unsigned char* pixels_ = nullptr;  // the image's own, from the pixel store, or Cairo's
    std::size_t held_ = 0;
    cairo_surface_t* surface_;
    cairo_t* cr_;
    CanvasStates states_;
    // A band's first row, and the surface of the canvas it is a band of, told of what the band
    // drew when it goes.
    int top_ = 0;
    cairo_surface_t* whole_ = nullptr;
};

}  // namespace cg
