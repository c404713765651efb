/*
 * Draws by passing calls, with a canvas id, to functions on the page's side. The save, group and
 * alpha state is also tracked here in states_, which decides whether a restore, transform or group
 * pop is passed on. Alpha is not sent as state but multiplied into each fill, stroke and text
 * colour, or passed with a layer. Numbers are checked before they cross: coordinates that are not
 * finite are dropped, and colours go through unit().
 */
#include "platform/web/web_canvas.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace cg {

extern "C" {
// The page's side, in canvas.js.
int cgc_create(int w, int h);
void cgc_destroy(int id);
int cgc_width(int id);
int cgc_height(int id);
void cgc_save(int id);
void cgc_restore(int id);
void cgc_transform(int id, double a, double b, double c, double d, double e, double f);
void cgc_push(int id);
void cgc_pop(int id, double alpha);
void cgc_clear(int id, double r, double g, double b, double a);
void cgc_begin(int id);
void cgc_move(int id, double x, double y);
void cgc_line(int id, double x, double y);
void cgc_cubic(int id, double x1, double y1, double x2, double y2, double x, double y);
void cgc_quad(int id, double x1, double y1, double x, double y);
void cgc_close(int id);
void cgc_rect(int id, double x, double y, double w, double h);
void cgc_rounded(int id, double x, double y, double w, double h, double r);
void cgc_ellipse(int id, double cx, double cy, double rx, double ry);
void cgc_fill(int id, double r, double g, double b, double a);
void cgc_stroke(int id, double r, double g, double b, double a, double width);
void cgc_text(int id, const char* text, int length, double x, double y, double w, double h,
              double size, int bold, int align, double r, double g, double b, double a);
double cgc_text_height(int id, const char* text, int length, double width, double size, int bold);
void cgc_clip_circle(int id, double cx, double cy, double r);
void cgc_clip_rects(int id, const double* rects, int count);
void cgc_draw(int id, int layer, int x, int y, double alpha);
void cgc_glow(int id, int layer, int x, int y, double alpha, double r, double g, double b,
              double glowAlpha, double blurX, double blurY, double strength, int passes, int outer);
}

namespace {

constexpr int kMaxLayerSide = 16384;

double fontSize(const TextStyle& style) {
    // A size that is not finite becomes 16; others are held between 1 and 1000, so 0 draws at 1.
    return std::isfinite(style.size) ? std::clamp(style.size, 1.0, 1000.0) : 16;
}

int alignCode(TextAlign a) {
    return a == TextAlign::Left ? 0 : a == TextAlign::Right ? 2 : 1;
}

}  // namespace

WebCanvas::WebCanvas(int w, int h) : w_(std::max(w, 1)), h_(std::max(h, 1)) {
    id_ = cgc_create(w_, h_);
}

std::unique_ptr<WebCanvas> WebCanvas::page(int id) {
    // Not owned, so the destructor leaves the page's canvas in place. The size of 1 by 1 holds
    // only until refreshSize reads the real one.
    std::unique_ptr<WebCanvas> c(new WebCanvas(id, 1, 1, false));
    c->refreshSize();
    return c;
}

WebCanvas::~WebCanvas() {
    if (owned_ && id_) cgc_destroy(id_);
}

void WebCanvas::refreshSize() {
    // Neither side falls below 1, so code that divides by the size does not meet a zero.
    w_ = std::max(cgc_width(id_), 1);
    h_ = std::max(cgc_height(id_), 1);
}

void WebCanvas::save() {
    cgc_save(id_);
    states_.save();
}

void WebCanvas::restore() {
    // A restore that states_ refuses is not passed on, which keeps the page's stack in step with
    // this one.
    if (!states_.restore()) return;
    cgc_restore(id_);
}

void WebCanvas::setTransform(const Matrix& m) {
    if (!states_.setTransform(m)) return;
    cgc_transform(id_, m.a, m.b, m.c, m.d, m.tx, m.ty);
}

void WebCanvas::setAlpha(double alpha) {
    states_.setAlpha(alpha);
}

void WebCanvas::pushGroup() {
    cgc_push(id_);
    states_.pushGroup();
}

void WebCanvas::popGroup() {
    // states_ pops first, so the alpha() sent below is the one in force after the pop.
    if (!states_.popGroup()) return;
    cgc_pop(id_, alpha());
}

void WebCanvas::clear(const Color& c) {
    cgc_clear(id_, unit(c.r), unit(c.g), unit(c.b), unit(c.a));
}

void WebCanvas::beginPath() {
    cgc_begin(id_);
}

void WebCanvas::moveTo(double x, double y) {
    // A point that is not finite is left out and the path goes on from the one before.
    if (finite({x, y})) cgc_move(id_, x, y);
}

void WebCanvas::lineTo(double x, double y) {
    if (finite({x, y})) cgc_line(id_, x, y);
}

void WebCanvas::cubicTo(double x1, double y1, double x2, double y2, double x, double y) {
    if (finite({x1, y1, x2, y2, x, y})) cgc_cubic(id_, x1, y1, x2, y2, x, y);
}

void WebCanvas::quadTo(double x1, double y1, double x, double y) {
    if (finite({x1, y1, x, y})) cgc_quad(id_, x1, y1, x, y);
}

void WebCanvas::closePath() {
    cgc_close(id_);
}

void WebCanvas::rect(double x, double y, double w, double h) {
    if (finite({x, y, w, h})) cgc_rect(id_, x, y, w, h);
}

void WebCanvas::roundedRect(double x, double y, double w, double h, double radius) {
    if (!finite({x, y, w, h, radius})) return;
    // A negative size is turned round: x 10 with w -4 becomes x 6 with w 4.
    if (w < 0) x += w, w = -w;
    if (h < 0) y += h, h = -h;
    // The radius is held to half the shorter side: 5 on a box of 10 by 4 becomes 2. Zero or less
    // gives a plain rectangle.
    const double r = std::min({radius, w / 2, h / 2});
    if (r > 0)
        cgc_rounded(id_, x, y, w, h, r);
    else
        cgc_rect(id_, x, y, w, h);
}

void WebCanvas::ellipse(double cx, double cy, double rx, double ry) {
    if (finite({cx, cy, rx, ry}) && rx > 0 && ry > 0) cgc_ellipse(id_, cx, cy, rx, ry);
}

void WebCanvas::fill(const Color& c) {
    // The colour's alpha times the canvas's: 0.5 under an alpha of 0.5 fills at 0.25.
    const double a = unit(c.a) * alpha();
    if (drawable() && a > 0) cgc_fill(id_, unit(c.r), unit(c.g), unit(c.b), a);
}

void WebCanvas::stroke(const Color& c, double width) {
    const double a = unit(c.a) * alpha();
    // Written as !(width > 0) so that NaN is refused along with zero and negative widths.
    if (!drawable() || a <= 0 || !(width > 0) || !std::isfinite(width)) return;
    cgc_stroke(id_, unit(c.r), unit(c.g), unit(c.b), a, width);
}

void WebCanvas::fillText(const std::string& text, const Rect& box, const TextStyle& style,
                         const Color& c) {
    // Comes before the early return, so a call that draws no text still starts a new path.
    cgc_begin(id_);
    const double a = unit(c.a) * alpha();
    if (text.empty() || !drawable() || a <= 0 || !finite({box.x, box.y, box.w, box.h})) return;
    // The length goes along with the pointer and counts bytes, not characters.
    cgc_text(id_, text.data(), int(text.size()), box.x, box.y, box.w, box.h, fontSize(style),
             style.bold, alignCode(style.align), unit(c.r), unit(c.g), unit(c.b), a);
}

double WebCanvas::textHeight(const std::string& text, double width, const TextStyle& style) {
    if (text.empty() || !id_) return 0;
    return cgc_text_height(id_, text.data(), int(text.size()), width, fontSize(style), style.bold);
}

void WebCanvas::clipCircle(double cx, double cy, double r) {
    if (!drawable() || !finite({cx, cy, r}) || !(r > 0)) {
        // A circle that cannot be used becomes an empty list of rectangles, rather than leaving
        // the clip as it was.
        clipRects({});
        return;
    }
    cgc_clip_circle(id_, cx, cy, r);
}

void WebCanvas::clipRects(const std::vector<Rect>& rects) {
    std::vector<double> flat;
    if (drawable()) {
        for (const Rect& r : rects) {
            // Unusable rectangles are skipped one by one; if none is left, the call below still
            // goes out with a count of 0.
            if (!finite({r.x, r.y, r.w, r.h}) || !(r.w > 0) || !(r.h > 0)) continue;
            flat.insert(flat.end(), {r.x, r.y, r.w, r.h});
        }
    }
    // Each rectangle takes four numbers, so 12 of them make a count of 3.
    cgc_clip_rects(id_, flat.data(), int(flat.size() / 4));
}

std::unique_ptr<Canvas> WebCanvas::offscreen(int w, int h) const {
    // Callers must expect null, both for a size outside 1 to kMaxLayerSide and for a layer that
    // the page could not make.
    if (w < 1 || h < 1 || w > kMaxLayerSide || h > kMaxLayerSide) return nullptr;
    auto layer = std::make_unique<WebCanvas>(w, h);
    if (!layer->valid()) return nullptr;
    return layer;
}

const WebCanvas* WebCanvas::sibling(const Canvas& layer) const {
    const auto* src = dynamic_cast<const WebCanvas*>(&layer);
    // Layers can be drawn only from another valid WebCanvas: a different kind of Canvas, or this
    // one itself, gives null and the draw is skipped.
    return src && src != this && src->valid() && valid() ? src : nullptr;
}

void WebCanvas::drawCanvas(const Canvas& layer, int x, int y) {
    const WebCanvas* src = sibling(layer);
    if (src && alpha() > 0) cgc_draw(id_, src->id_, x, y, alpha());
}

void WebCanvas::drawGlow(const Canvas& layer, int x, int y, const Glow& glow) {
    const WebCanvas* src = sibling(layer);
    // Both alphas count: 0.5 on the glow and 0.5 on its colour give 0.25. The canvas's own alpha
    // is passed separately.
    const double glowAlpha = unit(glow.alpha) * unit(glow.color.a);
    if (!src || alpha() <= 0 || glowAlpha <= 0) return;
    // A strength that is negative or not finite becomes 0, a blur that is not finite becomes 0,
    // and passes are held to 0 to 8, which bounds the page's work.
    const double strength = std::isfinite(glow.strength) ? std::max(glow.strength, 0.0) : 0;
    const auto radius = [](double blur) { return std::isfinite(blur) ? blur : 0.0; };
    cgc_glow(id_, src->id_, x, y, alpha(), unit(glow.color.r), unit(glow.color.g),
             unit(glow.color.b), glowAlpha, radius(glow.blurX), radius(glow.blurY), strength,
             std::clamp(glow.passes, 0, 8), glow.outer);
}

}  // namespace cg
