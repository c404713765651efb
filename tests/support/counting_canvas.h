// A window's canvas that counts what is made and drawn on it: the offscreen canvases made from it
// (recorded tiles among them) and the fills, strokes, texts and copies drawn on it directly.
#pragma once

#include <atomic>
#include <cstring>

#include "platform/cairo/cairo_canvas.h"
#include "tests/support/passing_canvas.h"

namespace cg::test {

// The Cairo canvas is a base so that it is made before the canvas that passes calls to it.
struct OwnedCairo {
    OwnedCairo(int w, int h) : real(w, h) {}
    CairoCanvas real;
};

class CountingCanvas final : public OwnedCairo, public PassingCanvas {
  public:
    CountingCanvas(int w, int h) : OwnedCairo(w, h), PassingCanvas(real) {}
    void fill(const Color& c) override {
        ++draws;
        PassingCanvas::fill(c);
    }
    void stroke(const Color& c, double w) override {
        ++draws;
        PassingCanvas::stroke(c, w);
    }
    void fillText(const std::string& t, const Rect& b, const TextStyle& s,
                  const Color& c) override {
        ++draws;
        PassingCanvas::fillText(t, b, s, c);
    }
    std::unique_ptr<Canvas> offscreen(int w, int h) const override {
        if (w > 1 || h > 1) ++surfaces_;
        return PassingCanvas::offscreen(w, h);
    }
    void drawCanvas(const Canvas& layer, int x, int y) override {
        ++draws;
        PassingCanvas::drawCanvas(layer, x, y);
    }
    void drawGlow(const Canvas& layer, int x, int y, const Glow& g) override {
        ++draws;
        PassingCanvas::drawGlow(layer, x, y, g);
    }

    // Tiles are made on the recording threads.
    int surfaces() const { return surfaces_.load(); }
    int draws = 0;

  private:
    mutable std::atomic<int> surfaces_{0};
};

inline bool samePixels(const CairoCanvas& a, const CairoCanvas& b) {
    return a.width() == b.width() && a.height() == b.height() &&
           std::memcmp(a.data(), b.data(), std::size_t(a.stride()) * std::size_t(a.height())) == 0;
}

// The largest difference of one channel between two pictures of the same size.
inline int maxChannelDifference(const CairoCanvas& a, const CairoCanvas& b) {
    int most = 0;
    for (int y = 0; y < a.height(); ++y) {
        const unsigned char* p = a.data() + std::size_t(y) * std::size_t(a.stride());
        const unsigned char* q = b.data() + std::size_t(y) * std::size_t(b.stride());
        for (int i = 0; i < a.width() * 4; ++i) most = std::max(most, std::abs(p[i] - q[i]));
    }
    return most;
}

}  // namespace cg::test
