// Canvas: the drawing interface that the renderer draws through, free of any back end's types, so
// that Cairo serves the desktop and snapshots and a Canvas2D back end can serve the web.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/element.h"

namespace cg {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    double size = 16;
    bool bold = false;
    TextAlign align = TextAlign::Center;
};

struct Rect {
    double x = 0, y = 0, w = 0, h = 0;
};

class Canvas {
  public:
    virtual ~Canvas() = default;

    // Size in device pixels.
    virtual int width() const = 0;
    virtual int height() const = 0;

    // The state (transform, global alpha, clip) that restore() brings back.
    virtual void save() = 0;
    virtual void restore() = 0;
    // User space to device pixels. A matrix that cannot be inverted makes every draw a no-op until
    // the next setTransform, as art scaled to nothing shows nothing.
    virtual void setTransform(const Matrix& m) = 0;
    // Multiplies the alpha of every later draw (0 to 1).
    virtual void setAlpha(double alpha) = 0;
    virtual double alpha() const = 0;
    // Draws up to the matching popGroup() land in a transparent layer (at alpha 1) that popGroup()
    // then composites at the global alpha in effect at pushGroup(), so that overlapping parts of a
    // fading element do not show through each other.
    virtual void pushGroup() = 0;
    virtual void popGroup() = 0;
    // Replaces every pixel with the colour, ignoring transform, alpha and clip.
    virtual void clear(const Color& color) = 0;

    // The path, in user space. fill() and stroke() keep it, so a shape can be filled then stroked.
    // Fills use the even-odd rule, so a second outline inside the first cuts a hole whatever its
    // direction; strokes have round joins and caps.
    virtual void beginPath() = 0;
    virtual void moveTo(double x, double y) = 0;
    virtual void lineTo(double x, double y) = 0;
    virtual void cubicTo(double x1, double y1, double x2, double y2, double x, double y) = 0;
    virtual void quadTo(double x1, double y1, double x, double y) = 0;
    virtual void closePath() = 0;
    virtual void rect(double x, double y, double w, double h) = 0;
    virtual void roundedRect(double x, double y, double w, double h, double radius) = 0;
    virtual void ellipse(double cx, double cy, double rx, double ry) = 0;
    virtual void fill(const Color& color) = 0;
    virtual void stroke(const Color& color, double width) = 0;

    // Text wrapped to the box's width, aligned in it, centred vertically when it fits and running
    // down from the top of the box when it does not. Sizes are in user-space pixels.
    virtual void fillText(const std::string& text, const Rect& box, const TextStyle& style,
                          const Color& color) = 0;
    // The height that fillText gives the text when wrapped to `width`.
    virtual double textHeight(const std::string& text, double width, const TextStyle& style) = 0;

    // Clips, in user space, intersect the current clip until restore(). Clips and text leave no
    // path behind.
    virtual void clipCircle(double cx, double cy, double r) = 0;
    // Keeps the union of the rectangles; none leaves nothing drawable.
    virtual void clipRects(const std::vector<Rect>& rects) = 0;

    // A transparent canvas of the same back end, for cached art and effect layers; null when it
    // cannot be made.
    virtual std::unique_ptr<Canvas> offscreen(int w, int h) const = 0;
    // Composites a canvas made by offscreen() with its top-left corner at device pixel (x, y),
    // under the clip and global alpha, ignoring the transform. One from another back end draws
    // nothing.
    virtual void drawCanvas(const Canvas& layer, int x, int y) = 0;
    // Composites the glow of a layer made by offscreen(), placed as by drawCanvas(): its alpha
    // box-blurred (blurX, blurY in device pixels, `passes` times), multiplied by the strength, in
    // the glow's colour and alpha. An outer glow shows only outside the layer's content and goes
    // beneath it; an inner one shows only inside it, along its edges, and goes above it.
    virtual void drawGlow(const Canvas& layer, int x, int y, const Glow& glow) = 0;

    // A canvas drawing into rows y0 to y1 of this one's pixels and nowhere else, at this one's
    // size and coordinates, so that threads can each draw a band of one picture at once; null
    // where the back end has none. This canvas is drawn on again only once its bands are gone.
    virtual std::unique_ptr<Canvas> band(int /*y0*/, int /*y1*/) { return nullptr; }
    // The first row this canvas draws into and the row past its last: a band's, or all of them.
    virtual std::pair<int, int> drawnRows() const { return {0, height()}; }
};

}  // namespace cg
