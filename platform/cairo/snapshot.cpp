#include "platform/cairo/snapshot.h"

#include "platform/cairo/cairo_canvas.h"
#include "platform/render.h"

namespace cg {

bool snapshot(const Element& root, int w, int h, const std::string& pngPath, std::string& error,
              std::function<void(Canvas&, const View&)> overlay) {
    // Cairo's image surfaces stop well above this; a larger request is a mistake, not a picture.
    constexpr int kMaxSide = 8192;
    if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide) {
        error = "snapshot size " + std::to_string(w) + " x " + std::to_string(h) + " out of range";
        return false;
    }
    CairoCanvas canvas(w, h);
    Renderer renderer(false);
    renderer.overlay = std::move(overlay);
    renderer.renderStage(root, canvas);
    return canvas.writePng(pngPath, error);
}

}  // namespace cg
