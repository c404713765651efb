// Renderer: draws a display tree through a Canvas (art at its poses, children back to front, the
// drawing surface on top, transitions and glow), keeping raster copies of static art so that a
// frame costs little more than compositing.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/canvas.h"
#include "platform/element.h"

namespace cg {

inline constexpr int kStageWidth = 800;
inline constexpr int kStageHeight = 600;

// Stage coordinates to device pixels: a uniform scale, then an offset.
struct View {
    double scale = 1, x = 0, y = 0;
    Matrix matrix() const { return {scale, 0, 0, scale, x, y}; }
};

// The largest view of the stage that fits the pixel area, centred on whole pixels, leaving bars
// on two sides.
View letterbox(int pixelW, int pixelH, int stageW = kStageWidth, int stageH = kStageHeight);

class Renderer {
  public:
    explicit Renderer(bool caching = true) : caching_(caching) {}

    // Off also drops what is cached.
    void setCaching(bool on);
    bool caching() const { return caching_; }

    // Draws `root` at its own local matrix, and all that it holds, through the view.
    void render(const Element& root, Canvas& canvas, const View& view);
    // The whole picture: black bars, the white stage letterboxed into the canvas and the tree
    // clipped to the stage.
    void renderStage(const Element& root, Canvas& canvas, int stageW = kStageWidth,
                     int stageH = kStageHeight);

    std::size_t cachedSurfaces() const;
    std::size_t cachedBytes() const { return bytes_; }

  private:
    // Static art of one symbol frame, as drawn through one linear transform at one sub-pixel
    // offset: a copy is exact only where every edge falls on the same place within its pixel.
    struct Key {
        const Symbol* symbol;
        std::vector<int> items;
        double a, b, c, d, fx, fy;
        bool operator<(const Key& o) const {
            return std::tie(symbol, items, a, b, c, d, fx, fy) <
                   std::tie(o.symbol, o.items, o.a, o.b, o.c, o.d, o.fx, o.fy);
        }
    };
    struct Entry {
        std::unique_ptr<Canvas> surface;
        int x = 0, y = 0;     // the surface's corner, from the whole-pixel part of the offset
        bool blank = false;   // nothing visible
        bool direct = false;  // too large to keep
        long used = 0;
        // A live element of the symbol: while it lives the symbol does, so a new movie's symbol
        // at a freed one's address is never mistaken for it.
        std::weak_ptr<const Element> witness;
    };

    void drawElement(const Element& e, Canvas& c, const Matrix& parent, double alpha);
    void drawContent(const Element& e, Canvas& c, const Matrix& m, double alpha);
    void drawArt(const Element& e, Canvas& c, const Matrix& m, double alpha);
    void drawStatic(const Element& e, Canvas& c, const Matrix& m, double alpha,
                    const std::vector<int>& items);
    void drawItems(const Symbol& s, const std::vector<int>& items, Canvas& c, const Matrix& m,
                   double alpha);
    void drawItem(const ArtItem& item, const Pose& pose, Canvas& c, const Matrix& m, double alpha);
    void drawGlowing(const Element& e, Canvas& c, const Matrix& m, double alpha);
    void clipTransition(const Element& e, const Transition& t, Canvas& c, const Matrix& m);
    bool record(Entry& entry, const Symbol& s, const std::vector<int>& items, Canvas& c,
                const Matrix& m);
    bool makeRoom(std::size_t bytes);
    void sweep();

    // What an element's content covers in device pixels as drawn: visible parts only, strokes,
    // text and glows included.
    void contentInk(const Element& e, const Matrix& m, Box& box, Canvas& c);
    void shapeInk(const Shape& s, const Matrix& m, Box& box, Canvas& c);
    double textHeight(const Shape& s, Canvas& c);

    bool caching_;
    double scale_ = 1;
    long generation_ = 0;
    std::size_t bytes_ = 0;
    std::map<Key, Entry> cache_;
    std::unordered_map<std::string, double> textHeights_;
};

}  // namespace cg
