#include "platform/cairo/cairo_canvas.h"

#include <cairo.h>
#include <glib.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <utility>

#include "platform/cairo/pixel_store.h"

namespace cg {

namespace {

constexpr int kMaxLayerSide = 16384;

void source(cairo_t* cr, const Color& c, double alpha) {
    cairo_set_source_rgba(cr, unit(c.r), unit(c.g), unit(c.b), unit(c.a) * alpha);
}

// Box blur of one line of `n` values spaced `step` apart, reading `edge` beyond both ends.
void blurLine(float* v, int n, int step, int radius, float edge, std::vector<double>& prefix) {
    prefix.assign(n + 1, 0.0);
    for (int i = 0; i < n; ++i) prefix[i + 1] = prefix[i] + v[i * step];
    const double width = 2.0 * radius + 1;
    for (int i = 0; i < n; ++i) {
        const int lo = i - radius, hi = i + radius;
        const int cl = std::max(lo, 0), ch = std::min(hi, n - 1);
        const int outside = (cl - lo) + (hi - ch);
        v[i * step] = float((prefix[ch + 1] - prefix[cl] + double(edge) * outside) / width);
    }
}

void boxBlur(std::vector<float>& v, int w, int h, int rx, int ry, int passes, float edge) {
    std::vector<double> prefix;
    for (int p = 0; p < passes; ++p) {
        if (rx > 0)
            for (int y = 0; y < h; ++y) blurLine(&v[size_t(y) * w], w, 1, rx, edge, prefix);
        if (ry > 0)
            for (int x = 0; x < w; ++x) blurLine(&v[x], h, w, ry, edge, prefix);
    }
}

int blurRadius(double blur, int side) {
    if (!(blur > 0)) return 0;
    return int(std::min(std::round(blur / 2), double(side)));
}

}  // namespace

CairoCanvas::CairoCanvas(int w, int h) : w_(std::max(w, 1)), h_(std::max(h, 1)) {
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, w_);
    if (stride > 0) pixels_ = pixels::take(std::size_t(stride) * std::size_t(h_), held_);
    surface_ =
        pixels_ ? cairo_image_surface_create_for_data(pixels_, CAIRO_FORMAT_ARGB32, w_, h_, stride)
                : cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w_, h_);
    cr_ = cairo_create(surface_);
}

CairoCanvas::CairoCanvas(unsigned char* pixels, int w, int h, int stride)
    : w_(std::max(w, 1)), h_(std::max(h, 1)) {
    surface_ = cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, w_, h_, stride);
    cr_ = cairo_create(surface_);
}

CairoCanvas::~CairoCanvas() {
    cairo_destroy(cr_);
    if (whole_) {
        cairo_surface_mark_dirty_rectangle(whole_, 0, top_, w_,
                                           cairo_image_surface_get_height(surface_));
        cairo_surface_destroy(whole_);
    }
    // Whatever still holds the surface draws nothing from it once its memory is another's.
    if (pixels_) cairo_surface_finish(surface_);
    cairo_surface_destroy(surface_);
    pixels::give(pixels_, held_);
}

bool CairoCanvas::drawable() const {
    return !states_.degenerate() && cairo_status(cr_) == CAIRO_STATUS_SUCCESS;
}

void CairoCanvas::save() {
    cairo_save(cr_);
    states_.save();
}

void CairoCanvas::restore() {
    if (!states_.restore()) return;
    cairo_restore(cr_);
}

void CairoCanvas::setTransform(const Matrix& m) {
    if (!states_.setTransform(m)) return;
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
    cairo_set_matrix(cr_, &cm);
}

void CairoCanvas::setAlpha(double alpha) {
    states_.setAlpha(alpha);
}

void CairoCanvas::pushGroup() {
    cairo_push_group(cr_);
    states_.pushGroup();
}

void CairoCanvas::popGroup() {
    if (!states_.popGroup()) return;
    cairo_pop_group_to_source(cr_);
    cairo_paint_with_alpha(cr_, alpha());
}

void CairoCanvas::clear(const Color& color) {
    cairo_save(cr_);
    cairo_identity_matrix(cr_);
    cairo_reset_clip(cr_);
    cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
    source(cr_, color, 1);
    cairo_paint(cr_);
    cairo_restore(cr_);
}

void CairoCanvas::beginPath() {
    cairo_new_path(cr_);
}

void CairoCanvas::moveTo(double x, double y) {
    if (finite({x, y})) cairo_move_to(cr_, x, y);
}

void CairoCanvas::lineTo(double x, double y) {
    if (finite({x, y})) cairo_line_to(cr_, x, y);
}

void CairoCanvas::cubicTo(double x1, double y1, double x2, double y2, double x, double y) {
    if (finite({x1, y1, x2, y2, x, y})) cairo_curve_to(cr_, x1, y1, x2, y2, x, y);
}

void CairoCanvas::quadTo(double x1, double y1, double x, double y) {
    if (!finite({x1, y1, x, y})) return;
    double x0 = x1, y0 = y1;
    if (cairo_has_current_point(cr_))
        cairo_get_current_point(cr_, &x0, &y0);
    else
        cairo_move_to(cr_, x0, y0);
    cairo_curve_to(cr_, x0 + 2.0 / 3 * (x1 - x0), y0 + 2.0 / 3 * (y1 - y0), x + 2.0 / 3 * (x1 - x),
                   y + 2.0 / 3 * (y1 - y), x, y);
}

void CairoCanvas::closePath() {
    cairo_close_path(cr_);
}

void CairoCanvas::rect(double x, double y, double w, double h) {
    if (finite({x, y, w, h})) cairo_rectangle(cr_, x, y, w, h);
}

void CairoCanvas::roundedRect(double x, double y, double w, double h, double radius) {
    if (!finite({x, y, w, h, radius})) return;
    if (w < 0) x += w, w = -w;
    if (h < 0) y += h, h = -h;
    const double r = std::min({radius, w / 2, h / 2});
    if (!(r > 0)) {
        cairo_rectangle(cr_, x, y, w, h);
        return;
    }
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr_, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr_, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr_, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr_);
}

void CairoCanvas::ellipse(double cx, double cy, double rx, double ry) {
    if (!finite({cx, cy, rx, ry}) || !(rx > 0) || !(ry > 0)) return;
    cairo_save(cr_);
    cairo_translate(cr_, cx, cy);
    cairo_scale(cr_, rx, ry);
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr_);
    cairo_restore(cr_);
}

void CairoCanvas::fill(const Color& color) {
    const double a = unit(color.a) * alpha();
    if (!drawable() || a <= 0) return;
    source(cr_, color, alpha());
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill_preserve(cr_);
}

void CairoCanvas::stroke(const Color& color, double width) {
    const double a = unit(color.a) * alpha();
    if (!drawable() || a <= 0 || !(width > 0) || !std::isfinite(width)) return;
    source(cr_, color, alpha());
    cairo_set_line_width(cr_, width);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr_);
}

namespace {

// Pango keeps a font map for each thread that lays out text, and in it every font the thread has
// used. One layout of the thread's serves all its canvases. A thread that draws text (the
// renderer's recording threads) lets its layout and map go when it ends, so nothing of them
// outlives the release of the font caches at exit.
//
// Text is laid out, and its outline taken, untransformed and at one size, on a context of the
// thread's own, and the canvas fills the outline scaled to the text's size under its transform.
// A thread so keeps one font for each weight: a font of a new size costs about a millisecond
// to load, and Cairo kept one, with its own cache of glyph images, for every scale that a
// zooming panel passed through. The outlines are unhinted and the glyphs placed unrounded, so
// the layout at one size is the layout at any other, scaled. The context's surface is
// unbounded, as Cairo leaves out the glyphs that fall outside a surface or its clip.
class ThreadText {
  public:
    // The size at which text is laid out.
    static constexpr double kSize = 256;

    ~ThreadText() { release(); }
    ThreadText() = default;
    ThreadText(const ThreadText&) = delete;
    ThreadText& operator=(const ThreadText&) = delete;

    PangoLayout* layout() {
        if (!layout_) {
            layout_ = pango_cairo_create_layout(scratch());
            PangoContext* context = pango_layout_get_context(layout_);
            // Layout in user space, the same at every scale, so that text wraps alike in any
            // window and a cached copy matches a fresh one.
            cairo_font_options_t* options = cairo_font_options_create();
            cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
            cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
            pango_cairo_context_set_font_options(context, options);
            cairo_font_options_destroy(options);
            pango_context_set_round_glyph_positions(context, FALSE);
            pango_layout_context_changed(layout_);
            pango_layout_set_wrap(layout_, PANGO_WRAP_WORD_CHAR);
        }
        return layout_;
    }

    // Whether the layout holds this text already (never an empty one, which is not laid out).
    // The last text laid out is kept with its outline: text drawn again at once, at another place
    // or size (the copies of a word that make its border), is neither laid out nor outlined again.
    bool holds(const std::string& text, int wrap, bool bold, TextAlign align) {
        if (text == text_ && wrap == wrap_ && bold == bold_ && align == align_) return true;
        forget();
        text_ = text, wrap_ = wrap, bold_ = bold, align_ = align;
        return false;
    }

    // The outline of the laid-out text with its top left at the origin.
    const cairo_path_t* outline(PangoLayout* laid) {
        if (!outline_) {
            cairo_t* cr = scratch();
            cairo_new_path(cr);
            cairo_move_to(cr, 0, 0);
            pango_cairo_layout_path(cr, laid);
            outline_ = cairo_copy_path(cr);
            cairo_new_path(cr);
        }
        return outline_;
    }

    void release() {
        forget();
        text_.clear();
        if (layout_) g_object_unref(layout_);
        layout_ = nullptr;
        if (scratch_) cairo_destroy(scratch_);
        scratch_ = nullptr;
        pango_cairo_font_map_set_default(nullptr);
    }

  private:
    cairo_t* scratch() {
        if (!scratch_) {
            cairo_surface_t* unbounded =
                cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr);
            scratch_ = cairo_create(unbounded);
            cairo_surface_destroy(unbounded);
        }
        return scratch_;
    }

    void forget() {
        if (outline_) cairo_path_destroy(outline_);
        outline_ = nullptr;
    }

    cairo_t* scratch_ = nullptr;
    PangoLayout* layout_ = nullptr;
    cairo_path_t* outline_ = nullptr;
    std::string text_;  // what the layout holds, as set below
    int wrap_ = -1;
    bool bold_ = false;
    TextAlign align_ = TextAlign::Center;
};

thread_local ThreadText threadText;

// From the size text is laid out at to the style's.
double layoutScale(const TextStyle& style) {
    const double size = std::isfinite(style.size) ? std::clamp(style.size, 1.0, 1000.0) : 16;
    return size / ThreadText::kSize;
}

}  // namespace

void releaseThreadText() {
    threadText.release();
}

PangoLayout* CairoCanvas::layout(const std::string& text, double width, const TextStyle& style) {
    PangoLayout* laid = threadText.layout();
    const double wrap = width / layoutScale(style);
    const int wrapUnits =
        std::isfinite(wrap) && wrap > 0 ? int(std::min(wrap, 1e6) * PANGO_SCALE) : -1;
    if (threadText.holds(text, wrapUnits, style.bold, style.align)) return laid;
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, "Sans");
    pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(font, ThreadText::kSize * PANGO_SCALE);
    pango_layout_set_font_description(laid, font);
    pango_font_description_free(font);

    pango_layout_set_width(laid, wrapUnits);
    pango_layout_set_alignment(laid, style.align == TextAlign::Left    ? PANGO_ALIGN_LEFT
                                     : style.align == TextAlign::Right ? PANGO_ALIGN_RIGHT
                                                                       : PANGO_ALIGN_CENTER);
    if (g_utf8_validate(text.data(), gssize(text.size()), nullptr)) {
        pango_layout_set_text(laid, text.data(), int(text.size()));
    } else {
        gchar* valid = g_utf8_make_valid(text.data(), gssize(text.size()));
        pango_layout_set_text(laid, valid, -1);
        g_free(valid);
    }
    return laid;
}

double CairoCanvas::textHeight(const std::string& text, double width, const TextStyle& style) {
    if (text.empty() || cairo_status(cr_) != CAIRO_STATUS_SUCCESS) return 0;
    PangoRectangle logical;
    pango_layout_get_extents(layout(text, width, style), nullptr, &logical);
    return double(logical.height) / PANGO_SCALE * layoutScale(style);
}

void CairoCanvas::fillText(const std::string& text, const Rect& box, const TextStyle& style,
                           const Color& color) {
    cairo_new_path(cr_);
    if (text.empty() || !drawable() || unit(color.a) * alpha() <= 0 ||
        !finite({box.x, box.y, box.w, box.h}))
        return;
    PangoLayout* laid = layout(text, box.w, style);
    PangoRectangle logical;
    pango_layout_get_extents(laid, nullptr, &logical);
    const double scale = layoutScale(style);
    const double height = double(logical.height) / PANGO_SCALE * scale;
    const double top = height <= box.h ? box.y + (box.h - height) / 2 : box.y;
    const cairo_path_t* outline = threadText.outline(laid);
    cairo_save(cr_);
    cairo_translate(cr_, box.x, top - double(logical.y) / PANGO_SCALE * scale);
    cairo_scale(cr_, scale, scale);
    cairo_append_path(cr_, outline);
    cairo_restore(cr_);
    source(cr_, color, alpha());
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
    cairo_fill(cr_);
}

void CairoCanvas::clipCircle(double cx, double cy, double r) {
    if (!drawable() || !finite({cx, cy, r}) || !(r > 0)) {
        clipRects({});
        return;
    }
    cairo_new_path(cr_);
    cairo_arc(cr_, cx, cy, r, 0, 2 * M_PI);
    cairo_clip(cr_);
}

void CairoCanvas::clipRects(const std::vector<Rect>& rects) {
    cairo_new_path(cr_);
    bool any = false;
    if (drawable()) {
        for (const Rect& r : rects) {
            if (!finite({r.x, r.y, r.w, r.h}) || !(r.w > 0) || !(r.h > 0)) continue;
            cairo_rectangle(cr_, r.x, r.y, r.w, r.h);
            any = true;
        }
    }
    if (!any) {
        cairo_matrix_t m;
        cairo_get_matrix(cr_, &m);
        cairo_identity_matrix(cr_);
        cairo_rectangle(cr_, 0, 0, 0, 0);
        cairo_set_matrix(cr_, &m);
    }
    // Overlapping rectangles add up rather than cancel.
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
    cairo_clip(cr_);
}

std::unique_ptr<Canvas> CairoCanvas::offscreen(int w, int h) const {
    if (w < 1 || h < 1 || w > kMaxLayerSide || h > kMaxLayerSide) return nullptr;
    auto layer = std::make_unique<CairoCanvas>(w, h);
    if (cairo_surface_status(layer->surface_) != CAIRO_STATUS_SUCCESS) return nullptr;
    return layer;
}

void CairoCanvas::drawCanvas(const Canvas& layer, int x, int y) {
    const auto* src = dynamic_cast<const CairoCanvas*>(&layer);
    if (!src || src == this || alpha() <= 0 || cairo_status(cr_) != CAIRO_STATUS_SUCCESS) return;
    cairo_save(cr_);
    cairo_identity_matrix(cr_);
    cairo_set_source_surface(cr_, src->surface_, x, y);
    cairo_paint_with_alpha(cr_, alpha());
    cairo_restore(cr_);
}

std::unique_ptr<Canvas> CairoCanvas::band(int y0, int y1) {
    y0 = std::clamp(y0, 0, h_);
    y1 = std::clamp(y1, y0, h_);
    cairo_surface_flush(surface_);
    unsigned char* d = cairo_image_surface_get_data(surface_);
    if (!d || y1 <= y0 || top_ != 0 || whole_ || cairo_status(cr_) != CAIRO_STATUS_SUCCESS)
        return nullptr;
    const int stride = cairo_image_surface_get_stride(surface_);
    auto b = std::make_unique<CairoCanvas>(d + std::size_t(y0) * std::size_t(stride), w_, y1 - y0,
                                           stride);
    if (cairo_status(b->cr_) != CAIRO_STATUS_SUCCESS) return nullptr;
    // Device row y0 is the band's first: drawn at this canvas's coordinates, what falls
    // outside the band's rows is clipped away.
    cairo_surface_set_device_offset(b->surface_, 0, -y0);
    b->h_ = h_;
    b->top_ = y0;
    b->whole_ = cairo_surface_reference(surface_);
    return b;
}

std::pair<int, int> CairoCanvas::drawnRows() const {
    return {top_, top_ + cairo_image_surface_get_height(surface_)};
}

void CairoCanvas::drawGlow(const Canvas& layer, int x, int y, const Glow& glow) {
    const auto* src = dynamic_cast<const CairoCanvas*>(&layer);
    const double glowAlpha = unit(glow.alpha) * unit(glow.color.a);
    // A band is no layer: its pixels are only its rows of another's.
    if (!src || src == this || src->whole_ || alpha() <= 0 || glowAlpha <= 0 ||
        cairo_status(cr_) != CAIRO_STATUS_SUCCESS)
        return;
    const unsigned char* in = src->data();
    if (!in) return;
    const int w = src->w_, h = src->h_, inStride = src->stride();

    std::vector<float> content(size_t(w) * h), v(size_t(w) * h);
    for (int y0 = 0; y0 < h; ++y0) {
        const auto* row = reinterpret_cast<const uint32_t*>(in + size_t(y0) * inStride);
        for (int x0 = 0; x0 < w; ++x0) content[size_t(y0) * w + x0] = float(row[x0] >> 24) / 255;
    }
    for (size_t i = 0; i < v.size(); ++i) v[i] = glow.outer ? content[i] : 1 - content[i];
    const int passes = std::clamp(glow.passes, 0, 8);
    boxBlur(v, w, h, blurRadius(glow.blurX, w), blurRadius(glow.blurY, h), passes,
            glow.outer ? 0.0f : 1.0f);

    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    if (cairo_surface_status(out) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(out);
        return;
    }
    cairo_surface_flush(out);
    unsigned char* outData = cairo_image_surface_get_data(out);
    const int outStride = cairo_image_surface_get_stride(out);
    const double strength = std::isfinite(glow.strength) ? std::max(glow.strength, 0.0) : 0;
    const double r = unit(glow.color.r), g = unit(glow.color.g), b = unit(glow.color.b);
    for (int y0 = 0; y0 < h; ++y0) {
        auto* row = reinterpret_cast<uint32_t*>(outData + size_t(y0) * outStride);
        for (int x0 = 0; x0 < w; ++x0) {
            const size_t i = size_t(y0) * w + x0;
            const double mask = glow.outer ? 1 - content[i] : content[i];
            const double a = std::min(1.0, v[i] * strength) * glowAlpha * mask;
            const auto channel = [a](double c) { return uint32_t(std::lround(c * a * 255)); };
            row[x0] = channel(1) << 24 | channel(r) << 16 | channel(g) << 8 | channel(b);
        }
    }
    cairo_surface_mark_dirty(out);

    cairo_save(cr_);
    cairo_identity_matrix(cr_);
    cairo_set_source_surface(cr_, out, x, y);
    cairo_paint_with_alpha(cr_, alpha());
    cairo_restore(cr_);
    cairo_surface_destroy(out);
}

const unsigned char* CairoCanvas::data() const {
    cairo_surface_flush(surface_);
    return cairo_image_surface_get_data(surface_);
}

int CairoCanvas::stride() const {
    return cairo_image_surface_get_stride(surface_);
}

Color CairoCanvas::pixel(int x, int y) const {
    const unsigned char* d = data();
    y -= top_;
    if (!d || x < 0 || y < 0 || x >= w_ || y >= cairo_image_surface_get_height(surface_))
        return {0, 0, 0, 0};
    uint32_t word;
    std::memcpy(&word, d + size_t(y) * stride() + size_t(x) * 4, 4);
    const double a = double(word >> 24) / 255;
    if (a == 0) return {0, 0, 0, 0};
    const auto channel = [&](int shift) { return double((word >> shift) & 0xff) / 255 / a; };
    return {channel(16), channel(8), channel(0), a};
}

bool CairoCanvas::writePng(const std::string& path, std::string& error) const {
    cairo_surface_flush(surface_);
    const cairo_status_t status = cairo_surface_write_to_png(surface_, path.c_str());
    if (status == CAIRO_STATUS_SUCCESS) return true;
    error = path + ": " + cairo_status_to_string(status);
    return false;
}

}  // namespace cg
