#include "platform/render.h"

#include <algorithm>
#include <cmath>

#include "platform/catalog.h"
#include "platform/drawing.h"

namespace cg {

namespace {

constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr std::size_t kCacheBudget = std::size_t(128) << 20;
constexpr int kMaxCachedSide = 4096;
constexpr int kMaxLayerSide = 8192;
// A cached surface lives this many renders unused (an element hidden a while, a screen that
// returns); a key seen only once is dropped sooner, as a moving element makes a new one a frame.
constexpr long kKeepSurface = 300;
constexpr long kKeepSeen = 2;

double unit(double v) {
    return v >= 0 ? std::min(v, 1.0) : 0.0;
}

bool usable(const Matrix& m) {
    const double det = m.a * m.d - m.b * m.c;
    return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) &&
           std::isfinite(m.tx) && std::isfinite(m.ty) && std::abs(det) >= 1e-12 &&
           std::isfinite(det);
}

Matrix translation(double x, double y) {
    return {1, 0, 0, 1, x, y};
}

void addBox(Box& box, double x0, double y0, double x1, double y1, const Matrix& m) {
    const double xs[] = {x0, x1, x1, x0}, ys[] = {y0, y0, y1, y1};
    for (int i = 0; i < 4; ++i) {
        double x = xs[i], y = ys[i];
        m.apply(x, y);
        if (std::isfinite(x) && std::isfinite(y)) box.add(x, y);
    }
}

Color textColor(const Shape& s) {
    return s.fill.value_or(kBlack);
}

bool shows(const Shape& s) {
    if (s.kind == ShapeKind::Text) return !s.text.empty() && textColor(s).a > 0;
    const double fillAlpha = s.fill ? s.fill->a : (s.stroke ? 0 : 1);
    const double strokeAlpha = s.stroke && s.strokeWidth > 0 ? s.stroke->a : 0;
    return fillAlpha > 0 || strokeAlpha > 0;
}

TextStyle styleOf(const Shape& s) {
    TextStyle style{s.fontSize, s.bold, TextAlign::Center};
    if (s.align == "left") style.align = TextAlign::Left;
    if (s.align == "right") style.align = TextAlign::Right;
    return style;
}

void drawShape(const Shape& s, Canvas& c) {
    if (!shows(s)) return;
    c.beginPath();
    switch (s.kind) {
        case ShapeKind::Text:
            c.fillText(localized(s.text), {s.x, s.y, s.w, s.h}, styleOf(s), textColor(s));
            return;
        case ShapeKind::Rect:
            if (s.radius > 0)
                c.roundedRect(s.x, s.y, s.w, s.h, s.radius);
            else
                c.rect(s.x, s.y, s.w, s.h);
            break;
        case ShapeKind::Ellipse:
            c.ellipse(s.x + s.w / 2, s.y + s.h / 2, s.w / 2, s.h / 2);
            break;
        case ShapeKind::Path:
            for (const PathCmd& p : s.path) {
                const double* v = p.v;
                switch (p.op) {
                    case 'M':
                        c.moveTo(v[0], v[1]);
                        break;
                    case 'L':
                        c.lineTo(v[0], v[1]);
                        break;
                    case 'C':
                        c.cubicTo(v[0], v[1], v[2], v[3], v[4], v[5]);
                        break;
                    case 'Q':
                        c.quadTo(v[0], v[1], v[2], v[3]);
                        break;
                    case 'Z':
                        c.closePath();
                        break;
                    default:
                        break;
                }
            }
            break;
    }
    if (s.fill || !s.stroke) c.fill(s.fill.value_or(kBlack));
    if (s.stroke) c.stroke(*s.stroke, s.strokeWidth);
}

// A zero width draws a line one pixel of the stage wide rather than none.
double lineWidth(double w) {
    return w > 0 ? w : 1;
}

bool sameColor(const Color& p, const Color& q) {
    return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a;
}

void drawDrawing(const Drawing& d, Canvas& c, const Matrix& m, double alpha) {
    if (d.segments.empty()) return;
    c.setTransform(m);
    c.setAlpha(alpha);
    const auto& segs = d.segments;
    // Joined segments of one style are stroked as one line, so that a translucent line does not
    // darken where its pieces meet.
    for (std::size_t i = 0; i < segs.size();) {
        const Drawing::Segment& first = segs[i];
        c.beginPath();
        c.moveTo(first.x0, first.y0);
        c.lineTo(first.x1, first.y1);
        std::size_t j = i + 1;
        for (; j < segs.size(); ++j) {
            const Drawing::Segment& s = segs[j];
            if (s.x0 != segs[j - 1].x1 || s.y0 != segs[j - 1].y1 || s.width != first.width ||
                !sameColor(s.color, first.color))
                break;
            c.lineTo(s.x1, s.y1);
        }
        c.stroke(first.color, lineWidth(first.width));
        i = j;
    }
}

// Elements whose parts may overlap: fading them needs a layer, or the parts show through.
bool layered(const Element& e) {
    if (!e.children().empty()) return true;
    if (e.drawing && !e.drawing->segments.empty()) return true;
    std::size_t shapes = 0;
    if (const Symbol* s = e.symbol()) {
        for (const ArtItem& item : s->art)
            if (e.frame() >= item.from && e.frame() <= item.to) shapes += item.shapes.size();
    }
    return shapes > 1;
}

// The glow's spread beyond the content, in device pixels.
int glowReach(double blur, int passes, double scale) {
    const double radius = blur > 0 && std::isfinite(blur) ? std::round(blur * scale / 2) : 0;
    return int(std::min(radius * std::clamp(passes, 0, 8), double(kMaxLayerSide))) + 2;
}

void modelBox(const Element& e, const Matrix& m, Box& box) {
    if (const Symbol* s = e.symbol()) {
        for (const ArtItem& item : s->art) {
            if (e.frame() < item.from || e.frame() > item.to) continue;
            const Matrix im = m * Matrix::of(item.poseAt(e.frame()));
            for (const Shape& shape : item.shapes) {
                const Box b = shape.bounds();
                if (!b.empty) addBox(box, b.x0, b.y0, b.x1, b.y1, im);
            }
        }
    }
    for (const auto& child : e.children()) modelBox(*child, m * child->local(), box);
}

// Pixels in whole device pixels with a pixel of room for antialiasing: x0, y0, x1, y1.
struct PixelBox {
    int x0, y0, x1, y1;
    int w() const { return x1 - x0; }
    int h() const { return y1 - y0; }
};

PixelBox pixels(const Box& b, int pad) {
    const auto lo = [](double v) { return int(std::clamp(std::floor(v), -1e8, 1e8)); };
    const auto hi = [](double v) { return int(std::clamp(std::ceil(v), -1e8, 1e8)); };
    return {lo(b.x0) - pad, lo(b.y0) - pad, hi(b.x1) + pad, hi(b.y1) + pad};
}

}  // namespace

View letterbox(int pixelW, int pixelH, int stageW, int stageH) {
    if (pixelW <= 0 || pixelH <= 0 || stageW <= 0 || stageH <= 0) return {};
    const double scale = std::min(double(pixelW) / stageW, double(pixelH) / stageH);
    return {scale, std::round((pixelW - stageW * scale) / 2),
            std::round((pixelH - stageH * scale) / 2)};
}

void Renderer::setCaching(bool on) {
    caching_ = on;
    if (!on) {
        cache_.clear();
        bytes_ = 0;
    }
}

std::size_t Renderer::cachedSurfaces() const {
    return std::size_t(std::count_if(cache_.begin(), cache_.end(),
                                     [](const auto& kv) { return bool(kv.second.surface); }));
}

void Renderer::render(const Element& root, Canvas& canvas, const View& view) {
    ++generation_;
    scale_ = view.scale > 0 && std::isfinite(view.scale) ? view.scale : 1;
    canvas.save();
    drawElement(root, canvas, view.matrix(), 1);
    canvas.restore();
    sweep();
}

void Renderer::renderStage(const Element& root, Canvas& canvas, int stageW, int stageH) {
    const View view = letterbox(canvas.width(), canvas.height(), stageW, stageH);
    const bool bars = view.x > 0 || view.y > 0;
    canvas.clear(bars ? kBlack : kWhite);
    canvas.save();
    canvas.setTransform(view.matrix());
    canvas.clipRects({{0, 0, double(stageW), double(stageH)}});
    if (bars) {
        canvas.beginPath();
        canvas.rect(0, 0, stageW, stageH);
        canvas.fill(kWhite);
    }
    render(root, canvas, view);
    if (overlay) overlay(canvas, view);
    canvas.restore();
}

void Renderer::drawElement(const Element& e, Canvas& c, const Matrix& parent, double alpha) {
    if (!e.visible() || e.removed()) return;
    const double a = alpha * unit(e.pose().alpha);
    if (!(a > 0)) return;
    const Matrix m = parent * e.local();
    if (!usable(m)) return;

    const Transition* t = e.transition ? &*e.transition : nullptr;
    const bool clips = t && t->kind != TransitionKind::ZoomIn;
    if (clips && !(t->progress < 1)) return;
    const bool glows = e.glow.has_value();
    const bool groups = !glows && a < 1 && layered(e);
    if (!clips && !glows && !groups) {
        drawContent(e, c, m, a);
        return;
    }
    c.save();
    if (clips) clipTransition(e, *t, c, m);
    if (glows) {
        drawGlowing(e, c, m, a);
    } else if (groups) {
        Box ink;
        contentInk(e, m, ink, c);
        if (!ink.empty) {
            const PixelBox p = pixels(ink, 1);
            c.setTransform({});
            c.clipRects({{double(p.x0), double(p.y0), double(p.w()), double(p.h())}});
            c.setAlpha(a);
            c.pushGroup();
            drawContent(e, c, m, 1);
            c.popGroup();
        }
    } else {
        drawContent(e, c, m, a);
    }
    c.restore();
}

void Renderer::drawContent(const Element& e, Canvas& c, const Matrix& m, double alpha) {
    drawArt(e, c, m, alpha);
    for (const auto& child : e.children()) drawElement(*child, c, m, alpha);
    if (e.drawing) drawDrawing(*e.drawing, c, m, alpha);
}

void Renderer::drawArt(const Element& e, Canvas& c, const Matrix& m, double alpha) {
    const Symbol* s = e.symbol();
    if (!s) return;
    const int frame = e.frame();
    // Items with at most one key hold one pose on every frame; runs of them can be cached.
    std::vector<int> run;
    const auto flush = [&] {
        if (!run.empty()) drawStatic(e, c, m, alpha, run);
        run.clear();
    };
    for (int i = 0; i < int(s->art.size()); ++i) {
        const ArtItem& item = s->art[std::size_t(i)];
        if (frame < item.from || frame > item.to) continue;
        if (item.keys.size() <= 1) {
            run.push_back(i);
            continue;
        }
        flush();
        drawItem(item, item.poseAt(frame), c, m, alpha);
    }
    flush();
}

void Renderer::drawItem(const ArtItem& item, const Pose& pose, Canvas& c, const Matrix& m,
                        double alpha) {
    const double a = alpha * unit(pose.alpha);
    const Matrix im = m * Matrix::of(pose);
    if (!(a > 0) || !usable(im)) return;
    if (a < 1 && item.shapes.size() > 1) {
        Box ink;
        for (const Shape& s : item.shapes) shapeInk(s, im, ink, c);
        if (ink.empty) return;
        const PixelBox p = pixels(ink, 1);
        c.save();
        c.setTransform({});
        c.clipRects({{double(p.x0), double(p.y0), double(p.w()), double(p.h())}});
        c.setAlpha(a);
        c.pushGroup();
        c.setTransform(im);
        for (const Shape& s : item.shapes) drawShape(s, c);
        c.popGroup();
        c.restore();
        return;
    }
    c.setTransform(im);
    c.setAlpha(a);
    for (const Shape& s : item.shapes) drawShape(s, c);
}

void Renderer::drawItems(const Symbol& s, const std::vector<int>& items, Canvas& c, const Matrix& m,
                         double alpha) {
    for (int i : items) {
        const ArtItem& item = s.art[std::size_t(i)];
        drawItem(item, item.poseAt(item.from), c, m, alpha);
    }
}

void Renderer::drawStatic(const Element& e, Canvas& c, const Matrix& m, double alpha,
                          const std::vector<int>& items) {
    std::weak_ptr<const Element> self = e.weak_from_this();
    const double ix = std::floor(m.tx), iy = std::floor(m.ty);
    if (!caching_ || self.expired() || std::abs(ix) > 1e7 || std::abs(iy) > 1e7) {
        drawItems(*e.symbol(), items, c, m, alpha);
        return;
    }
    const double fx = m.tx - ix, fy = m.ty - iy;
    const int px = int(ix), py = int(iy);

    auto [it, fresh] = cache_.try_emplace(Key{e.symbol(), items, m.a, m.b, m.c, m.d, fx, fy});
    Entry& entry = it->second;
    if (!fresh) {
        const auto witness = entry.witness.lock();
        const bool alive = witness && (witness.get() == &e ||
                                       (!witness->removed() && witness->symbol() == e.symbol()));
        if (!alive) {
            if (entry.surface)
                bytes_ -=
                    std::size_t(entry.surface->width()) * std::size_t(entry.surface->height()) * 4;
            entry = Entry{};
            fresh = true;
        }
    }
    entry.used = generation_;
    entry.witness = self;
    // Art drawn only once (the first sighting, or a new offset every frame while it moves) is
    // cheaper drawn straight than recorded.
    if (fresh || entry.direct) {
        drawItems(*e.symbol(), items, c, m, alpha);
        return;
    }
    if (!entry.surface && !entry.blank) {
        Matrix at = m;
        at.tx = fx;
        at.ty = fy;
        if (!record(entry, *e.symbol(), items, c, at)) {
            drawItems(*e.symbol(), items, c, m, alpha);
            return;
        }
    }
    if (entry.blank) return;
    c.setAlpha(alpha);
    c.drawCanvas(*entry.surface, px + entry.x, py + entry.y);
}

bool Renderer::record(Entry& entry, const Symbol& s, const std::vector<int>& items, Canvas& c,
                      const Matrix& m) {
    Box ink;
    for (int i : items) {
        const ArtItem& item = s.art[std::size_t(i)];
        const Pose pose = item.poseAt(item.from);
        if (!(pose.alpha > 0)) continue;
        const Matrix im = m * Matrix::of(pose);
        if (!usable(im)) continue;
        for (const Shape& shape : item.shapes) shapeInk(shape, im, ink, c);
    }
    if (ink.empty) {
        entry.blank = true;
        return true;
    }
    const PixelBox p = pixels(ink, 1);
    const std::size_t bytes = std::size_t(p.w()) * std::size_t(p.h()) * 4;
    if (p.w() > kMaxCachedSide || p.h() > kMaxCachedSide || bytes > kCacheBudget / 4) {
        entry.direct = true;
        return false;
    }
    if (!makeRoom(bytes)) return false;
    std::unique_ptr<Canvas> surface = c.offscreen(p.w(), p.h());
    if (!surface) {
        entry.direct = true;
        return false;
    }
    drawItems(s, items, *surface, translation(-p.x0, -p.y0) * m, 1);
    entry.surface = std::move(surface);
    entry.x = p.x0;
    entry.y = p.y0;
    bytes_ += bytes;
    return true;
}

bool Renderer::makeRoom(std::size_t bytes) {
    while (bytes_ + bytes > kCacheBudget) {
        auto oldest = cache_.end();
        for (auto it = cache_.begin(); it != cache_.end(); ++it) {
            if (it->second.surface && it->second.used < generation_ &&
                (oldest == cache_.end() || it->second.used < oldest->second.used))
                oldest = it;
        }
        if (oldest == cache_.end()) return false;
        const Canvas& s = *oldest->second.surface;
        bytes_ -= std::size_t(s.width()) * std::size_t(s.height()) * 4;
        cache_.erase(oldest);
    }
    return true;
}

void Renderer::sweep() {
    for (auto it = cache_.begin(); it != cache_.end();) {
        const Entry& entry = it->second;
        const long idle = generation_ - entry.used;
        if (idle <= (entry.surface ? kKeepSurface : kKeepSeen)) {
            ++it;
            continue;
        }
        if (entry.surface)
            bytes_ -=
                std::size_t(entry.surface->width()) * std::size_t(entry.surface->height()) * 4;
        it = cache_.erase(it);
    }
}

void Renderer::drawGlowing(const Element& e, Canvas& c, const Matrix& m, double alpha) {
    Box ink;
    contentInk(e, m, ink, c);
    if (ink.empty) return;
    const Glow& glow = *e.glow;
    const int rx = glowReach(glow.blurX, glow.passes, scale_);
    const int ry = glowReach(glow.blurY, glow.passes, scale_);
    PixelBox p = pixels(ink, 1);
    // Glow beyond the canvas is never seen; a margin keeps the blur near its edges right.
    p.x0 = std::max(p.x0 - rx, -rx);
    p.y0 = std::max(p.y0 - ry, -ry);
    p.x1 = std::min(p.x1 + rx, c.width() + rx);
    p.y1 = std::min(p.y1 + ry, c.height() + ry);
    if (p.w() <= 0 || p.h() <= 0) return;
    std::unique_ptr<Canvas> layer;
    if (p.w() <= kMaxLayerSide && p.h() <= kMaxLayerSide) layer = c.offscreen(p.w(), p.h());
    if (!layer) {
        drawContent(e, c, m, alpha);
        return;
    }
    drawContent(e, *layer, translation(-p.x0, -p.y0) * m, 1);
    Glow device = glow;
    device.blurX = glow.blurX * scale_;
    device.blurY = glow.blurY * scale_;
    c.setAlpha(alpha);
    if (glow.outer) {
        c.drawGlow(*layer, p.x0, p.y0, device);
        c.drawCanvas(*layer, p.x0, p.y0);
    } else {
        c.drawCanvas(*layer, p.x0, p.y0);
        c.drawGlow(*layer, p.x0, p.y0, device);
    }
}

void Renderer::clipTransition(const Element& e, const Transition& t, Canvas& c, const Matrix& m) {
    Box box;
    modelBox(e, {}, box);
    if (box.empty) {
        c.clipRects({});
        return;
    }
    const double progress = std::clamp(t.progress, 0.0, 1.0);
    const double w = box.x1 - box.x0, h = box.y1 - box.y0;
    c.setTransform(m);
    if (t.kind == TransitionKind::IrisOut) {
        c.clipCircle(box.x0 + w / 2, box.y0 + h / 2, (1 - progress) * std::hypot(w, h) / 2);
        return;
    }
    // The strips narrow across the box; upwards and downwards they reach as far as the ink.
    Box ink;
    contentInk(e, m, ink, c);
    Box local = box;
    if (!ink.empty) addBox(local, ink.x0, ink.y0, ink.x1, ink.y1, m.inverse());
    const int strips = std::clamp(t.strips, 1, 1000);
    const double strip = w / strips, open = strip * (1 - progress);
    std::vector<Rect> rects;
    rects.reserve(std::size_t(strips));
    for (int i = 0; i < strips; ++i) {
        const double centre = box.x0 + (i + 0.5) * strip;
        rects.push_back({centre - open / 2, local.y0, open, local.y1 - local.y0});
    }
    c.clipRects(rects);
}

void Renderer::contentInk(const Element& e, const Matrix& m, Box& box, Canvas& c) {
    if (const Symbol* s = e.symbol()) {
        for (const ArtItem& item : s->art) {
            if (e.frame() < item.from || e.frame() > item.to) continue;
            const Pose pose = item.poseAt(e.frame());
            const Matrix im = m * Matrix::of(pose);
            if (!(pose.alpha > 0) || !usable(im)) continue;
            for (const Shape& shape : item.shapes) shapeInk(shape, im, box, c);
        }
    }
    for (const auto& child : e.children()) {
        if (!child->visible() || child->removed() || !(child->pose().alpha > 0)) continue;
        const Matrix cm = m * child->local();
        if (!usable(cm)) continue;
        Box inner;
        contentInk(*child, cm, inner, c);
        if (inner.empty) continue;
        if (child->glow) {
            inner.x0 -= glowReach(child->glow->blurX, child->glow->passes, scale_);
            inner.x1 += glowReach(child->glow->blurX, child->glow->passes, scale_);
            inner.y0 -= glowReach(child->glow->blurY, child->glow->passes, scale_);
            inner.y1 += glowReach(child->glow->blurY, child->glow->passes, scale_);
        }
        box.add(inner);
    }
    if (e.drawing) {
        for (const Drawing::Segment& s : e.drawing->segments) {
            const double r = lineWidth(s.width) / 2;
            addBox(box, std::min(s.x0, s.x1) - r, std::min(s.y0, s.y1) - r,
                   std::max(s.x0, s.x1) + r, std::max(s.y0, s.y1) + r, m);
        }
    }
}

void Renderer::shapeInk(const Shape& s, const Matrix& m, Box& box, Canvas& c) {
    if (!shows(s)) return;
    if (s.kind == ShapeKind::Text) {
        // Glyphs may reach a little past their line's box.
        const double pad = std::clamp(s.fontSize, 1.0, 1000.0) / 4;
        const double bottom = s.y + std::max(s.h, textHeight(s, c));
        addBox(box, s.x - pad, s.y - pad, s.x + std::max(s.w, 0.0) + pad, bottom + pad, m);
        return;
    }
    const Box b = s.bounds();
    if (b.empty) return;
    const double r = s.stroke ? std::max(s.strokeWidth, 0.0) / 2 : 0;
    addBox(box, b.x0 - r, b.y0 - r, b.x1 + r, b.y1 + r, m);
}

double Renderer::textHeight(const Shape& s, Canvas& c) {
    const std::string& text = localized(s.text);
    std::string key =
        std::to_string(s.w) + '/' + std::to_string(s.fontSize) + (s.bold ? 'b' : 'r') + text;
    if (const auto it = textHeights_.find(key); it != textHeights_.end()) return it->second;
    if (textHeights_.size() >= 4096) textHeights_.clear();
    const double h = c.textHeight(text, s.w, styleOf(s));
    textHeights_.emplace(std::move(key), h);
    return h;
}

}  // namespace cg
