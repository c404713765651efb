/*
 * Checks a game's stage in two ways. Overlaps and misplaced elements are found from ink boxes, the
 * bounds of what an element visibly shows in stage coordinates. Texts are judged from pixels, by
 * rendering the same state with and without its texts and comparing the pictures. look() runs both
 * and also notes where the root's children first stood on a screen. afterRelease() needs those
 * places, and needs beforeRelease() and pointerAt() to have been called before the release is
 * handled.
 */
#include "tests/support/layout_check.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <sstream>

#include "platform/cairo/cairo_canvas.h"
#include "platform/render.h"
#include "platform/stage.h"
#include "tests/support/passing_canvas.h"

namespace cg {

namespace {

const std::set<std::string> kArrows = {"arrowMc", "arrow_mc"};
const std::set<std::string> kFrameParts = {"inst", "inst_mc", "snd_mc", "moregames", "logoMc"};
// The contrast ratio that WCAG asks of normal text at level AA.
constexpr double kMinContrast = 4.5;
// Text that shows less of its colour than this is dimmed on purpose.
constexpr double kFaded = 0.75;
// Text drawn smaller than this many pixels high is a smudge, not a word.
constexpr double kSmallest = 6;
// A dropped item may settle by this much; farther is a jump the eye sees.
constexpr double kJump = 12;

// Walks up to the root, since one hidden, removed or wholly transparent ancestor hides everything
// below it.
bool shows(const Element& e) {
    for (const Element* p = &e; p; p = p->parent())
        if (!p->visible() || p->removed() || !(p->pose().alpha > 0)) return false;
    return true;
}

// A shape with neither fill nor stroke counts as filled and so as seen. One whose fill and stroke
// are both fully transparent is a hot spot and does not count.
bool seen(const Shape& s) {
    if (s.kind == ShapeKind::Text) return !s.text.empty();
    const double fill = s.fill ? s.fill->a : (s.stroke ? 0 : 1);
    return fill > 0 || (s.stroke && s.stroke->a > 0 && s.strokeWidth > 0);
}

// `m` must already hold the element's own place on the stage; children get it multiplied by their
// local matrix. Ancestors are not looked at here, so inkBox() asks shows() first.
void inkInto(const Element& e, const Matrix& m, Box& box) {
    if (!e.visible() || e.removed() || !(e.pose().alpha > 0)) return;
    if (const Symbol* s = e.symbol()) {
        for (const ArtItem& item : s->art) {
            // Both ends of an item's frame range are included.
            if (e.frame() < item.from || e.frame() > item.to) continue;
            const Pose pose = item.poseAt(e.frame());
            if (!(pose.alpha > 0)) continue;
            const Matrix im = m * Matrix::of(pose);
            for (const Shape& shape : item.shapes) {
                if (!seen(shape)) continue;
                const Box b = shape.bounds();
                if (b.empty) continue;
                // All four corners are needed because the matrix may rotate. A 10 by 10 square
                // turned by 45 degrees has two opposite corners at x = 0; only the other two, at
                // about -7 and 7, give its width.
                for (double x : {b.x0, b.x1})
                    for (double y : {b.y0, b.y1}) {
                        double px = x, py = y;
                        im.apply(px, py);
                        box.add(px, py);
                    }
            }
        }
    }
    for (const auto& c : e.children()) inkInto(*c, m * c->local(), box);
}

// Visits a parent before its children and skips the whole subtree of a hidden or removed element.
// Alpha is not tested, so a caller that cares about it must ask shows() as well.
void collect(const Element& e, const std::function<void(const Element&)>& each) {
    if (!e.visible() || e.removed()) return;
    each(e);
    for (const auto& c : e.children()) collect(*c, each);
}

std::string box(const Element& e) {
    std::ostringstream s;
    const Box b = inkBox(e);
    s << e.name() << " [" << std::lround(b.x0) << "," << std::lround(b.y0) << ","
      << std::lround(b.x1) << "," << std::lround(b.y1) << "]";
    return s.str();
}

// The overlap must exceed one pixel in both directions: spans 0 to 10 and 9 to 20 share exactly 1
// and pass, while 0 to 10 and 8 to 20 share 2 and count if the other axis does too.
bool overlapping(const Box& a, const Box& b) {
    // Shadows and outlines may touch; a pixel's worth is no overlap a player sees.
    return !a.empty && !b.empty && std::min(a.x1, b.x1) - std::max(a.x0, b.x0) > 1 &&
           std::min(a.y1, b.y1) - std::max(a.y0, b.y0) > 1;
}

// An element the player can use may be a bare hot spot with no ink; its bounds then stand in for
// the picture.
Box centreBox(const Element& e) {
    const Box ink = inkBox(e);
    return ink.empty ? e.bounds() : ink;
}

// A canvas that passes every call to a Cairo canvas and notes the texts drawn, drawing only those
// that `draws` lets through (by their number in drawing order).
class TextProbe final : public test::PassingCanvas {
  public:
    struct Drawn {
        std::string text;
        Rect box;
        TextStyle style;
        Color color;
        // The matrix in force when the text was drawn; it takes `box` to stage pixels.
        Matrix m;
        double alpha;  // the global alpha, groups included
    };
    TextProbe(CairoCanvas& inner, std::function<bool(std::size_t)> draws)
        : PassingCanvas(inner), c_(inner), draws_(std::move(draws)) {}
    std::vector<Drawn> drawn;

    // The probe keeps its own stack of matrices in step with the inner canvas, so that fillText()
    // can note the current one.
    void save() override {
        ms_.push_back(m_);
        c_.save();
    }
    void restore() override {
        if (!ms_.empty()) {
            m_ = ms_.back();
            ms_.pop_back();
        }
        c_.restore();
    }
    void setTransform(const Matrix& m) override {
        m_ = m;
        c_.setTransform(m);
    }
    void pushGroup() override {
        // The alpha is read before the group opens, and nested groups multiply. A group opened at
        // 0.5 inside one of 0.8 stands at 0.4, and a text drawn in it at 0.5 is noted with 0.2.
        groups_.push_back(groupAlpha() * c_.alpha());
        c_.pushGroup();
    }
    void popGroup() override {
        if (!groups_.empty()) groups_.pop_back();
        c_.popGroup();
    }
    void fillText(const std::string& text, const Rect& box, const TextStyle& style,
                  const Color& color) override {
        // The text's number is the count noted so far, so the question comes before the push. A
        // text held back is noted all the same, which keeps the numbers equal between renders of
        // one state.
        if (draws_(drawn.size())) c_.fillText(text, box, style, color);
        drawn.push_back({text, box, style, color, m_, groupAlpha() * c_.alpha()});
    }

  private:
    double groupAlpha() const { return groups_.empty() ? 1 : groups_.back(); }

    CairoCanvas& c_;
    std::function<bool(std::size_t)> draws_;
    Matrix m_;
    std::vector<Matrix> ms_;
    std::vector<double> groups_;
};

// Renders the game alone (what lies beneath it is the shell, never seen through it) on white.
std::vector<TextProbe::Drawn> renderGame(const Element& root, CairoCanvas& into,
                                         std::function<bool(std::size_t)> draws) {
    TextProbe probe(into, std::move(draws));
    // Every render starts from the same opaque ground, so two pictures of one state differ only by
    // the texts let through.
    probe.clear({1, 1, 1, 1});
    Renderer(false).render(root, probe, View{});
    return probe.drawn;
}

// Copies of a text drawn just before it around the same place: its rim, not a text to read.
bool rimOf(const TextProbe::Drawn& rim, const TextProbe::Drawn& face) {
    // The two offsets are added and compared with a limit that grows with the font size. At size
    // 18 the limit is 9, so a copy shifted by 2 and 2 is a rim and one shifted by 5 and 5 is not.
    return rim.text == face.text &&
           std::abs(rim.m.tx + rim.box.x - face.m.tx - face.box.x) +
                   std::abs(rim.m.ty + rim.box.y - face.m.ty - face.box.y) <
               face.style.size / 3 + 3;
}

// Relative luminance as WCAG defines it, from channels between 0 and 1: each is made linear before
// the weighted sum.
double luminance(const Color& c) {
    auto lin = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}

// The order of the colours does not matter. Black on white gives 1.05 / 0.05 = 21, equal colours
// give 1.
double contrast(const Color& a, const Color& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The three channel differences are summed. A change of 8 steps of 255 in one channel (0.031)
// counts, one of 7 (0.027) does not.
bool differ(const Color& a, const Color& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.03;
}

// What a state of the stage draws, as far as its texts go: the art shown and where.
void hashInto(const Element& e, std::size_t& h) {
    // What is not drawn must not change the hash, or an arrow that moves or blinks would force a
    // new render of the same texts.
    if (!e.visible() || e.removed() || kArrows.count(e.name())) return;
    // Values are counted in quarters, so 10 and 10.1 both give 40. Alpha and progress are
    // multiplied by 100 first, or 0.5 and 0.51 would fall together.
    auto mix = [&h](double v) {
        h ^= std::hash<long long>{}(std::llround(v * 4)) + 0x9e3779b97f4a7c15ULL + (h << 6) +
             (h >> 2);
    };
    // The symbol's address stands for its art, so a hash means something only within this run.
    mix(reinterpret_cast<std::uintptr_t>(e.symbol()));
    mix(e.frame());
    const Pose& p = e.pose();
    for (double v : {p.x, p.y, p.sx, p.sy, p.rot, p.alpha * 100}) mix(v);
    if (e.transition) mix(e.transition->progress * 100);
    for (const auto& c : e.children()) hashInto(*c, h);
}

}  // namespace

Box inkBox(const Element& e) {
    Box box;
    if (!shows(e)) return box;
    inkInto(e, e.toStage(), box);
    return box;
}

std::vector<LayoutFinding> LayoutCheck::look(const Game& game) {
    // Homes are noted on each look, so a look must come before an item is first dragged for its
    // waiting place to be known.
    noteHomes(game);
    std::vector<LayoutFinding> out;
    std::vector<const Element*> parts, arrows, available;
    collect(game.root(), [&](const Element& e) {
        if (!shows(e)) return;
        // An element lands in one list at most, and its name decides first: an armed frame button
        // is a part, not an available element.
        if (kFrameParts.count(e.name()))
            parts.push_back(&e);
        else if (kArrows.count(e.name()))
            arrows.push_back(&e);
        else if (e.armed() && e.receptive() && !e.ignoresPointer())
            available.push_back(&e);
    });
    for (std::size_t i = 0; i < parts.size(); ++i)
        for (std::size_t j = i + 1; j < parts.size(); ++j)
            if (overlapping(inkBox(*parts[i]), inkBox(*parts[j])))
                out.push_back({"overlap", parts[i]->name() + " and " + parts[j]->name(),
                               box(*parts[i]) + " " + box(*parts[j])});
    for (const Element* a : arrows) {
        const Box ab = inkBox(*a);
        if (ab.empty) continue;
        const std::string arrow = a->name() + " frame " + std::to_string(a->frame());
        for (const Element* p : parts)
            if (overlapping(ab, inkBox(*p)))
                out.push_back({"arrow", arrow + " over " + p->name(), box(*a) + " " + box(*p)});
        // An arrow may touch what it points at, but not hide its middle. For an element from 100
        // to 200 across, an arrow from 160 to 220 is fine, while one from 140 to 180 is reported
        // if it spans the middle vertically too.
        for (const Element* e : available) {
            const Box b = centreBox(*e);
            const double cx = (b.x0 + b.x1) / 2, cy = (b.y0 + b.y1) / 2;
            if (ab.x0 < cx && cx < ab.x1 && ab.y0 < cy && cy < ab.y1)
                out.push_back(
                    {"arrow", arrow + " over the middle of " + e->name(), box(*a) + " " + box(*e)});
        }
    }
    for (const Element* e : available) {
        const Box b = centreBox(*e);
        // Parked wholly off the stage is the convention for "not wanted now".
        const bool parked =
            b.empty || b.x1 <= 0 || b.y1 <= 0 || b.x0 >= kStageWidth || b.y0 >= kStageHeight;
        if (parked) continue;
        // Only elements partly on the stage get here, with half a pixel of tolerance. A box from
        // -40 to 20 across is reported; one from -40 to 0 was taken as parked.
        if (b.x0 < -0.5 || b.y0 < -0.5 || b.x1 > kStageWidth + 0.5 || b.y1 > kStageHeight + 0.5)
            out.push_back({"off stage", e->name(), box(*e)});
    }
    for (auto& f : lookAtText(game)) out.push_back(f);
    return out;
}

// try_emplace keeps the first position seen on a screen, so an item later dragged elsewhere still
// has its old home. Only direct children of the root are noted, and the pointers serve as keys and
// are not followed.
void LayoutCheck::noteHomes(const Game& game) {
    if (game.screen() != screen_) {
        screen_ = game.screen();
        homes_.clear();
    }
    for (const auto& c : game.root().children())
        homes_.try_emplace(c.get(), std::make_pair(c->x(), c->y()));
}

std::vector<LayoutFinding> LayoutCheck::lookAtText(const Game& game) {
    // Things still zooming in are on their way: their words are read once they are there.
    bool zooming = false;
    collect(game.root(), [&](const Element& e) {
        zooming |= e.transition && e.transition->kind == TransitionKind::ZoomIn &&
                   e.transition->progress < 1;
    });
    // This return comes before anything is hidden, so there is nothing to show again.
    if (zooming) return {};
    // Covers and the arrow come and go over everything; the text is judged as the screen stands
    // once they are out of the way. A carried item moves with the pointer over whatever it
    // passes.
    std::vector<Element*> hidden;
    collect(game.root(), [&](const Element& e) {
        const bool cover = e.ignoresPointer() && !kFrameParts.count(e.name());
        if (cover || kArrows.count(e.name()) || game.stage().dragging() == &e)
            hidden.push_back(const_cast<Element*>(&e));
    });
    // collect() passes only visible elements, so setting them all visible at the end restores the
    // former state. A return added in between would leave them hidden. The hash is taken after
    // this, so it describes the picture that is judged.
    for (Element* e : hidden) e->setVisible(false);
    std::size_t h = 0;
    hashInto(game.root(), h);
    std::vector<LayoutFinding> out;
    if (auto it = textByPicture_.find(h); it != textByPicture_.end()) {
        ++reused_;
        out = it->second;
    } else {
        ++renders_;
        // Three pictures of one state: with all texts, with none, and with only the rims.
        CairoCanvas with(kStageWidth, kStageHeight), without(kStageWidth, kStageHeight),
            rims(kStageWidth, kStageHeight);
        const auto drawn = renderGame(game.root(), with, [](std::size_t) { return true; });
        renderGame(game.root(), without, [](std::size_t) { return false; });
        std::vector<bool> rim(drawn.size(), false), rimmed(drawn.size(), false);
        // Each copy followed by a close twin is a rim, so in a run of four copies and a face only
        // the last is read as text. Writing `i + 1 < size` keeps an empty list from wrapping below
        // zero.
        for (std::size_t i = 0; i + 1 < drawn.size(); ++i)
            if (rimOf(drawn[i], drawn[i + 1])) rim[i] = rimmed[i + 1] = true;
        if (std::find(rim.begin(), rim.end(), true) != rim.end())
            renderGame(game.root(), rims,
                       [&rim](std::size_t i) { return i < rim.size() && rim[i]; });
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            if (rim[i]) continue;
            const TextProbe::Drawn& d = drawn[i];
            // A rimmed text is read against its rim, so its contrast is measured over the picture
            // that has the rims in it.
            const CairoCanvas& beneath = rimmed[i] ? rims : without;
            const std::string name = "\"" + d.text + "\"";
            // Fit: the text wrapped to its box's width stays inside the box, no word broken.
            const std::string fitKey = d.text + "|" + std::to_string(d.box.w) + "|" +
                                       std::to_string(d.box.h) + "|" +
                                       std::to_string(d.style.size) + (d.style.bold ? "b" : "");
            // The fit does not depend on where the text stands, so it is kept across pictures and
            // measured once for each key.
            auto fit = fitByText_.find(fitKey);
            if (fit == fitByText_.end()) {
                std::vector<LayoutFinding> fits;
                const double tall = with.textHeight(d.text, d.box.w, d.style);
                if (tall > d.box.h + 1)
                    fits.push_back({"text", name + " taller than its box",
                                    std::to_string(std::lround(tall)) + " in " +
                                        std::to_string(std::lround(d.box.h))});
                // A word that is taller at the box's width than on a practically endless line has
                // been broken over several lines.
                std::istringstream words(d.text);
                for (std::string w; words >> w;)
                    if (with.textHeight(w, d.box.w, d.style) >
                        with.textHeight(w, 1e5, d.style) + 0.5)
                        fits.push_back({"text", name + ": \"" + w + "\" wider than its box"});
                fit = fitByText_.emplace(fitKey, fits).first;
            }
            out.insert(out.end(), fit->second.begin(), fit->second.end());
            const bool dimmed = d.alpha * d.color.a < kFaded;
            // The root of the determinant is the mean scale, unchanged by rotation. Size 12 drawn
            // at 0.4 both ways comes to 4.8 pixels and is reported.
            const double high = d.style.size * std::sqrt(std::abs(d.m.a * d.m.d - d.m.b * d.m.c));
            if (!dimmed && high < kSmallest) {
                char buf[32];
                std::snprintf(buf, sizeof buf, "%.1f px", high);
                out.push_back({"text", name + " too small to read", buf});
            }

            // The text alone, to know its pixels; then what shows there and what lies beneath.
            CairoCanvas alone(kStageWidth, kStageHeight);
            // Opaque black whatever the text's own colour and alpha, so that a pixel's alpha here
            // tells only how much of it the letters cover.
            alone.setTransform(d.m);
            alone.fillText(d.text, d.box, d.style, {0, 0, 0, 1});
            Box dev;
            // The search reaches one box height above and below the box, because a text may spill
            // out of it: a box at y 100 with height 20 is searched from 80 to 140.
            for (double x : {d.box.x, d.box.x + d.box.w})
                for (double y : {d.box.y - d.box.h, d.box.y + 2 * d.box.h}) {
                    double px = x, py = y;
                    d.m.apply(px, py);
                    dev.add(px, py);
                }
            // Clipped to the stage so that pixels are read only inside the canvases. A text wholly
            // outside gives an empty range and so no core pixels.
            const int x0 = std::max(0, int(dev.x0)), x1 = std::min(kStageWidth, int(dev.x1) + 1);
            const int y0 = std::max(0, int(dev.y0)), y1 = std::min(kStageHeight, int(dev.y1) + 1);
            int core = 0, shown = 0;
            std::vector<double> ratios, through;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    // The soft edges of letters blend with the ground and would lower the measured
                    // contrast, so only nearly solid pixels count.
                    if (alone.pixel(x, y).a < 0.8) continue;
                    ++core;
                    const Color a = with.pixel(x, y), b = beneath.pixel(x, y);
                    // Where both pictures agree the text does not show. The pixel stays in `core`
                    // but not in `shown`, which makes up the hidden share.
                    if (!differ(a, b)) continue;
                    ++shown;
                    ratios.push_back(contrast(a, b));
                    // How much of the text's own colour comes through, over what lies beneath.
                    const double full = std::abs(d.color.r - b.r) + std::abs(d.color.g - b.g) +
                                        std::abs(d.color.b - b.b);
                    // When the text's colour is close to the ground the quotient would say
                    // nothing, and at zero it would divide by zero.
                    if (full > 0.1)
                        through.push_back(
                            (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b)) /
                            full);
                }
            // A blank text or one off the stage has no solid pixels; leaving here also keeps the
            // percentage below from dividing by zero.
            if (core == 0) continue;
            if (!dimmed && shown < 0.85 * core) {
                out.push_back({"text", name + " covered",
                               std::to_string(100 * (core - shown) / core) + "% hidden"});
                continue;
            }
            // A text dimmed by its alpha or by a veil over it is a picture of something not
            // at hand (a used jar, a dish still to come), not something to read.
            std::sort(through.begin(), through.end());
            // The median decides, so a few odd pixels do not make a text count as veiled. Black
            // text on white that shows as 0.6 grey comes through at 0.4, below the limit.
            if (dimmed || (!through.empty() && through[through.size() / 2] < kFaded)) continue;
            if (ratios.empty()) continue;
            std::sort(ratios.begin(), ratios.end());
            // The value a fifth of the way up: of 100 sorted ratios it is number 20 counted from
            // 0, so a few weak pixels alone do not condemn a text.
            const double low = ratios[ratios.size() / 5];
            if (low < kMinContrast) {
                char buf[32];
                std::snprintf(buf, sizeof buf, "%.1f", low);
                out.push_back({"contrast", name, std::string(buf) + ":1"});
            }
        }
        // Stored even when empty, so that a picture without findings is not rendered again either.
        textByPicture_.emplace(h, out);
    }
    for (Element* e : hidden) e->setVisible(true);
    return out;
}

// Keeps only a weak pointer, since handling the release may destroy the item. The element must be
// owned by a shared_ptr for shared_from_this() to work.
void LayoutCheck::beforeRelease(const Element* carried) {
    carried_.reset();
    if (!carried) return;
    carried_ = carried->shared_from_this();
    // Where its picture lies from its origin, which the pointer carries.
    const Box b = inkBox(*carried);
    double ox = 0, oy = 0;
    carried->toStage().apply(ox, oy);
    carriedX_ = (b.x0 + b.x1) / 2 - ox;
    carriedY_ = (b.y0 + b.y1) / 2 - oy;
}

void LayoutCheck::pointerAt(double x, double y) {
    pointerX_ = x;
    pointerY_ = y;
}

std::vector<LayoutFinding> LayoutCheck::afterRelease(const Game& game) {
    std::vector<LayoutFinding> out;
    auto e = carried_.lock();
    // Forgotten at once, so that one release is judged only once.
    carried_.reset();
    if (!e || e->removed() || game.stage().dragging() == e.get()) return out;
    const Box b = inkBox(*e);
    if (b.empty || b.x1 < 0 || b.y1 < 0 || b.x0 > kStageWidth || b.y0 > kStageHeight) return out;
    // Compared in the element's own x and y, as noteHomes() stored them, not in ink box
    // coordinates.
    if (auto home = homes_.find(e.get()); home != homes_.end() &&
                                          std::abs(home->second.first - e->x()) < 1 &&
                                          std::abs(home->second.second - e->y()) < 1)
        return out;  // back where it waited: a miss, or a used item put back
    // The picture's middle should lie at the pointer plus the offset it had while carried. With
    // the pointer at 300 and an offset of 30 it is expected at 330: found at 340 it has settled,
    // at 350 it has jumped.
    const double dx = (b.x0 + b.x1) / 2 - pointerX_ - carriedX_;
    const double dy = (b.y0 + b.y1) / 2 - pointerY_ - carriedY_;
    const double d = std::hypot(dx, dy);
    if (d > kJump)
        out.push_back({"jump", e->name() + " away from where it was let go",
                       std::to_string(std::lround(d)) + " px"});
    return out;
}

}  // namespace cg
