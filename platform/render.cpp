#include "platform/render.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/ahead.h"
#include "platform/catalog.h"
#include "platform/drawing.h"
#include "platform/game.h"
#include "platform/stage.h"

namespace cg {

namespace {

constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kWhite{1, 1, 1, 1};
// Recorded art may take this many canvases' worth of memory, within these bounds: the busiest
// screen records about six at the stage's size (its tiles run past its ink); what does not fit
// is drawn straight until older art is let go.
constexpr std::size_t kCanvasesCached = 6;
constexpr std::size_t kMinCacheBudget = std::size_t(12) << 20;
constexpr std::size_t kMaxCacheBudget = std::size_t(128) << 20;
constexpr int kMaxCachedSide = 4096;
constexpr int kMaxLayerSide = 8192;
constexpr int kTileSide = 512;
// Fewer rows than this are not worth a thread of their own.
constexpr int kMinBandRows = 64;
constexpr long kNewTogether = 4;
// A cached surface lives this many renders unused (an element hidden a while, a screen that
// returns); a key seen only once is dropped sooner, as a moving element makes a new one a frame.
constexpr long kKeepSurface = 300;
constexpr long kKeepSeen = 2;
// A screen recorded ahead that no frame has shown after this many renders is let go.
constexpr long kKeepAhead = 300;

double unit(double v) {
    return v >= 0 ? std::min(v, 1.0) : 0.0;
}

bool usable(const Matrix& m) {
    const double det = m.a * m.d - m.b * m.c;
    return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) &&
           std::isfinite(m.tx) && std::isfinite(m.ty) && std::abs(det) >= 1e-12 &&
           std::isfinite(det);
}

// Art placed this far off is not cached: its whole-pixel offset and its tiles' places must
// fit an int.
bool withinReach(const Matrix& m) {
    return std::abs(m.tx) <= 1e7 && std::abs(m.ty) <= 1e7;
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

// A symbol's art on `frame` in the pieces it is cached in: items with at most one key hold one
// pose on every frame, and runs of them are cached as one (`run`); a keyed item is cached at its
// pose (`posed`), as an animation shows its poses again when it loops.
template <class Run, class Posed>
void eachPiece(const Symbol& s, int frame, Run run, Posed posed) {
    std::vector<int> items;
    for (int i = 0; i < int(s.art.size()); ++i) {
        const ArtItem& item = s.art[std::size_t(i)];
        if (frame < item.from || frame > item.to) continue;
        if (item.keys.size() <= 1) {
            items.push_back(i);
            continue;
        }
        if (!items.empty()) run(std::exchange(items, {}));
        posed(i, item.poseAt(frame));
    }
    if (!items.empty()) run(items);
}

// A canvas that draws nothing, for walking the tree as a frame would be drawn: sizes and text
// measures are those of the canvas it stands for.
class PlanCanvas final : public Canvas {
  public:
    PlanCanvas(int w, int h, Canvas& real) : w_(w), h_(h), real_(real) {}
    int width() const override { return w_; }
    int height() const override { return h_; }
    void save() override {}
    void restore() override {}
    void setTransform(const Matrix&) override {}
    void setAlpha(double) override {}
    double alpha() const override { return 1; }
    void pushGroup() override {}
    void popGroup() override {}
    void clear(const Color&) override {}
    void beginPath() override {}
    void moveTo(double, double) override {}
    void lineTo(double, double) override {}
    void cubicTo(double, double, double, double, double, double) override {}
    void quadTo(double, double, double, double) override {}
    void closePath() override {}
    void rect(double, double, double, double) override {}
    void roundedRect(double, double, double, double, double) override {}
    void ellipse(double, double, double, double) override {}
    void fill(const Color&) override {}
    void stroke(const Color&, double) override {}
    void fillText(const std::string&, const Rect&, const TextStyle&, const Color&) override {}
    double textHeight(const std::string& text, double width, const TextStyle& style) override {
        return real_.textHeight(text, width, style);
    }
    void clipCircle(double, double, double) override {}
    void clipRects(const std::vector<Rect>&) override {}
    std::unique_ptr<Canvas> offscreen(int w, int h) const override {
        return std::make_unique<PlanCanvas>(w, h, real_);
    }
    void drawCanvas(const Canvas&, int, int) override {}
    void drawGlow(const Canvas&, int, int, const Glow&) override {}

  private:
    int w_, h_;
    Canvas& real_;
};

// Threads that run a batch of tasks with the caller's; one batch at a time.
class Workers {
  public:
    explicit Workers(int threads) {
        try {
            for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { serve(); });
        } catch (const std::system_error&) {
            // Fewer threads, or only the caller's: slower, never wrong.
        }
    }
    ~Workers() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        for (std::thread& t : threads_) t.join();
    }
    int size() const { return int(threads_.size()); }

    // Runs task(0) to task(n - 1) and returns when all have finished.
    void run(int n, const std::function<void(int)>& task) {
        std::lock_guard batch(batch_);
        runBatch(n, task);
    }
    // As run, or false at once, running nothing, while another batch runs.
    bool tryRun(int n, const std::function<void(int)>& task) {
        std::unique_lock batch(batch_, std::try_to_lock);
        if (!batch) return false;
        runBatch(n, task);
        return true;
    }

  private:
    void runBatch(int n, const std::function<void(int)>& task) {
        {
            std::lock_guard lock(mutex_);
            task_ = &task;
            count_ = n;
            next_ = done_ = 0;
            ++round_;
        }
        wake_.notify_all();
        work();
        std::unique_lock lock(mutex_);
        finished_.wait(lock, [&] { return done_ == count_; });
        task_ = nullptr;
    }
    void work() {
        for (;;) {
            int i;
            {
                std::lock_guard lock(mutex_);
                if (!task_ || next_ >= count_) return;
                i = next_++;
            }
            (*task_)(i);
            std::lock_guard lock(mutex_);
            if (++done_ == count_) finished_.notify_all();
        }
    }
    void serve() {
        long seen = 0;
        for (;;) {
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [&] { return stop_ || round_ != seen; });
                if (stop_) return;
                seen = round_;
            }
            work();
        }
    }

    std::mutex batch_, mutex_;
    std::condition_variable wake_, finished_;
    const std::function<void(int)>* task_ = nullptr;
    int count_ = 0, next_ = 0, done_ = 0;
    long round_ = 0;
    bool stop_ = false;
    std::vector<std::thread> threads_;
};

std::mutex poolMutex;
std::unique_ptr<Workers> pool;

// The process's recording threads, started for the largest number asked for so far.
Workers& workers(int threads) {
    std::lock_guard lock(poolMutex);
    if (!pool || pool->size() < threads) {
        pool.reset();
        pool = std::make_unique<Workers>(threads);
    }
    return *pool;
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

// Whether boxes within `want` fill it: in every band between their edges, the spans of the
// boxes across the band join from one side to the other.
bool fills(const std::vector<PixelBox>& boxes, const PixelBox& want) {
    if (boxes.empty()) return false;
    std::vector<int> edges{want.y0};
    for (const PixelBox& b : boxes) edges.insert(edges.end(), {b.y0, b.y1});
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::vector<std::pair<int, int>> spans;
    for (const int y : edges) {
        if (y >= want.y1) break;
        spans.clear();
        for (const PixelBox& b : boxes)
            if (b.y0 <= y && y < b.y1) spans.emplace_back(b.x0, b.x1);
        std::sort(spans.begin(), spans.end());
        int reach = want.x0;
        for (const auto& [from, to] : spans) {
            if (from > reach) break;
            reach = std::max(reach, to);
        }
        if (reach < want.x1) return false;
    }
    return true;
}

}  // namespace

void stopRecordingThreads() {
    std::lock_guard lock(poolMutex);
    pool.reset();
}

View letterbox(int pixelW, int pixelH, int stageW, int stageH) {
    if (pixelW <= 0 || pixelH <= 0 || stageW <= 0 || stageH <= 0) return {};
    const double scale = std::min(double(pixelW) / stageW, double(pixelH) / stageH);
    return {scale, std::round((pixelW - stageW * scale) / 2),
            std::round((pixelH - stageH * scale) / 2)};
}

int spareThreads() {
    return std::clamp(int(std::thread::hardware_concurrency()) - 1, 0, 3);
}

Renderer::Renderer(bool caching) : caching_(caching), inbox_(std::make_shared<AheadInbox>()) {}

Renderer::~Renderer() {
    std::vector<std::unique_ptr<AheadJob>> posted;
    {
        std::lock_guard lock(inbox_->mutex);
        inbox_->closed = true;
        posted = std::move(inbox_->jobs);
    }
}

void Renderer::setCaching(bool on) {
    caching_ = on;
    if (!on) {
        cache_.clear();
        bytes_ = 0;
        ahead_.clear();
        aheadSince_.clear();
        inbox_->take();
    }
}

std::size_t Renderer::cachedSurfaces() const {
    std::size_t n = 0;
    for (const auto& [key, entry] : cache_)
        for (const Tile& t : entry.tiles) n += t.surface ? 1 : 0;
    return n;
}

std::function<void(std::function<std::unique_ptr<Stage>()>, const Matrix&)> Renderer::aheadPoster()
    const {
    return [inbox = inbox_](std::function<std::unique_ptr<Stage>()> preview, const Matrix& at) {
        inbox->post(std::move(preview), at);
    };
}

bool Renderer::settleAhead(double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        bool busy = false;
        {
            std::lock_guard lock(inbox_->mutex);
            for (const auto& job : inbox_->jobs) busy = busy || !job->done();
        }
        for (const auto& job : ahead_) busy = busy || !job->done();
        if (!busy) return true;
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

void Renderer::prepareNextPages(const Element& root,
                                const std::unordered_map<const Element*, Pose>& next) {
    if (!caching_ || !inbox_->like || likeW_ <= 0 || likeH_ <= 0) return;
    PlanCanvas plan(likeW_, likeH_, *inbox_->like);
    planning_ = true;
    hiddenNew_ = 0;
    next_ = &next;
    bool behind = cover_ != nullptr;
    planNextPages(root, likeView_.matrix(), plan, behind, false);
    next_ = nullptr;
    planStanding(root, plan);
    planning_ = false;
    // A next frame's art first seen here counts as first seen by the frame that shows it: art a
    // moving element shows once is let go soon, as if it had been drawn straight.
    for (const Sighting& s : sightings_)
        if (s.entry->renders == 1 && !s.entry->measured) s.entry->renders = 0;
    recordPlanned(*inbox_->like, true);
    peakBytes_ = std::max(peakBytes_, cachedBytes());
}

void Renderer::planStanding(const Element& root, Canvas& plan) {
    // The next frame shows what the input since the last one made (the page a click turned to,
    // the elements it made) where it stands now. Much of it never seen is a new screen, recorded
    // now rather than in that frame; art seen before (a moving piece drawn straight) is left to
    // the frames, as is a lone newcomer. Where a movie is loading or a screen is recorded ahead,
    // that screen is what the next frame shows instead.
    if (loadStarted_ == generation_ || !ahead_.empty() ||
        inbox_->posted.load(std::memory_order_acquire))
        return;
    const std::size_t from = sightings_.size();
    bool behind = cover_ != nullptr;
    drawElement(root, plan, likeView_.matrix(), 1, behind);
    const auto unseen = [](const Sighting& s) { return s.fresh && !s.entry->measured; };
    const auto last = sightings_.begin() + long(from);
    if (std::count_if(last, sightings_.end(), unseen) < kNewTogether) {
        for (auto it = last; it != sightings_.end(); ++it)
            if (unseen(*it)) it->entry->renders = 0;
        sightings_.erase(last, sightings_.end());
        return;
    }
    sightings_.erase(std::remove_if(last, sightings_.end(), std::not_fn(unseen)), sightings_.end());
}

void Renderer::planNextPages(const Element& e, const Matrix& parent, Canvas& plan, bool& behind,
                             bool moved) {
    if (!e.visible() || e.removed()) return;
    const auto tweened = next_->find(&e);
    const Pose& pose = tweened != next_->end() ? tweened->second : e.pose();
    moved = moved || tweened != next_->end();
    if (!(pose.alpha > 0)) return;
    const Matrix m = parent * Matrix::of(pose);
    if (!usable(m)) return;
    const Symbol* s = e.symbol();
    if (behind && &e == cover_) behind = false;
    // A playing timeline shows its next frame on the next tick, and a tweened element its art at
    // the tween's next pose, where they stand now unless the logic moves them: that art (two
    // curtains sliding apart, a pot bubbling, a bowl growing) is recorded now, and let go soon if
    // no frame shows it. What the cover hides is not.
    const bool plays = s && e.playing() && s->frames > 1;
    const bool shown = !behind || holdsCover(e);
    if ((plays || moved) && shown) {
        const int frame = !plays ? e.frame() : e.frame() >= s->frames ? 1 : e.frame() + 1;
        drawArt(e, plan, m, unit(pose.alpha), frame, false);
    }
    // The logic steps a stopped timeline on to its next frame more often than anywhere else (the
    // next instruction on the panel, a switch turned on): that frame is recorded too.
    if (s && !plays && !moved && e.frame() < s->frames && shown)
        drawArt(e, plan, m, unit(pose.alpha), e.frame() + 1, false);
    const Game* game = e.game();
    if (s && game && &game->root() == &e) {
        // Where the timeline's art changes next: a label, a frame it stops on as it plays, or
        // new art coming in.
        int next = 0;
        const auto sooner = [&](int f) {
            if (f > e.frame() && (next == 0 || f < next)) next = f;
        };
        for (const auto& label : s->labels) sooner(label.first);
        for (const ArtItem& item : s->art) sooner(item.from);
        if (e.playing())
            for (const int f : s->stops) sooner(f);
        if (next > 0) {
            const std::size_t from = sightings_.size();
            drawArt(e, plan, m, unit(pose.alpha), next, false);
            // The elements that the page makes, as their placements put them.
            for (int i = 0; i < int(s->children.size()); ++i) {
                if (std::none_of(e.children().begin(), e.children().end(),
                                 [i](const auto& c) { return c->placement() == i; }))
                    planNewcomer(s->children[std::size_t(i)], next, m, game->moviePtr(), plan, 1);
            }
            // Shown or not, a next page counts as seen twice, to be kept while it waits.
            for (std::size_t i = from; i < sightings_.size(); ++i)
                sightings_[i].entry->renders = std::max(sightings_[i].entry->renders, 2);
        }
    }
    for (const auto& child : e.children()) planNextPages(*child, m, plan, behind, moved);
}

void Renderer::planNewcomer(const Placement& pl, int frame, const Matrix& parent,
                            const std::shared_ptr<const Movie>& movie, Canvas& c, int depth) {
    const Symbol* placed =
        pl.covers(frame) && pl.visible && pl.pose.alpha > 0 ? movie->symbol(pl.symbol) : nullptr;
    const Matrix m = parent * Matrix::of(pl.pose);
    if (!placed || !usable(m)) return;
    const Symbol& s = *placed;
    const auto planAt = [&](std::vector<int> items, const Matrix& at, bool posed) {
        if (withinReach(at))
            plan(nullptr, movie, keyOf(&s, std::move(items), at, posed), int(std::floor(at.tx)),
                 int(std::floor(at.ty)), c, false);
    };
    eachPiece(
        s, 1, [&](const std::vector<int>& run) { planAt(run, m, false); },
        [&](int i, const Pose& pose) {
            const Matrix im = m * Matrix::of(pose);
            if (pose.alpha > 0 && usable(im)) planAt({i}, im, true);
        });
    // Placements never loop (the loader refuses a symbol placed inside itself); this bounds a
    // long chain of them.
    if (depth >= 64) return;
    for (const Placement& child : s.children) planNewcomer(child, 1, m, movie, c, depth + 1);
}

std::size_t Renderer::budgetFor(int w, int h) {
    return std::clamp(
        kCanvasesCached * std::size_t(std::max(w, 0)) * std::size_t(std::max(h, 0)) * 4,
        kMinCacheBudget, kMaxCacheBudget);
}

void Renderer::recordAheadFor(Stage& stage) {
    stage.onLoading = [this] { makeRoomAhead(); };
    stage.onLoaded = aheadPoster();
}

void Renderer::makeRoomAhead() {
    loadStarted_ = generation_;
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (it->second.used == generation_ || bytesOf(it->second) == 0) {
            ++it;
            continue;
        }
        crowded_ = true;
        it = letGo(it);
    }
}

Renderer::Cache::iterator Renderer::letGo(Cache::iterator it) {
    bytes_ -= bytesOf(it->second);
    return cache_.erase(it);
}

std::size_t Renderer::aheadBytes() const {
    std::size_t bytes = 0;
    for (const auto& job : ahead_) bytes += job->bytes();
    return bytes;
}

void Renderer::planTree(const Element& root, const Matrix& m, Canvas& like, int w, int h) {
    PlanCanvas plan(w, h, like);
    planning_ = true;
    hiddenNew_ = 0;
    bool behind = cover_ != nullptr;
    drawElement(root, plan, m, 1, behind);
    planning_ = false;
}

void Renderer::prerecord(const Element& root, const Matrix& m, Canvas& like, int w, int h,
                         std::size_t budget) {
    if (!caching_) return;
    cover_ = nullptr;
    ++generation_;
    budget_ = budget > 0 ? budget : budgetFor(w, h);
    planTree(root, m, like, w, h);
    recordPlanned(like, true);
    peakBytes_ = std::max(peakBytes_, cachedBytes());
}

void Renderer::collectAhead(Canvas& canvas, const View& view) {
    // What screens posted ahead are recorded for: this canvas's size and view, told to the inbox
    // only when they change, so that a frame takes no lock.
    if (canvas.width() != likeW_ || canvas.height() != likeH_ || view.scale != likeView_.scale ||
        view.x != likeView_.x || view.y != likeView_.y) {
        likeW_ = canvas.width();
        likeH_ = canvas.height();
        likeView_ = view;
        std::lock_guard lock(inbox_->mutex);
        inbox_->like = canvas.offscreen(1, 1);
        inbox_->w = likeW_;
        inbox_->h = likeH_;
        inbox_->view = view.matrix();
        inbox_->threads = threads_;
    }
    if (inbox_->posted.load(std::memory_order_acquire)) {
        for (auto& job : inbox_->take()) {
            ahead_.push_back(std::move(job));
            aheadSince_.push_back(generation_);
        }
    }
    for (std::size_t i = 0; i < ahead_.size();) {
        const bool stale = ahead_[i]->cancelled() || generation_ - aheadSince_[i] > kKeepAhead;
        if (!stale || !ahead_[i]->done()) {
            ++i;
            continue;
        }
        ahead_.erase(ahead_.begin() + long(i));
        aheadSince_.erase(aheadSince_.begin() + long(i));
    }
}

void Renderer::adopt(Renderer& from) {
    for (auto& [key, theirs] : from.cache_) {
        if (!theirs.measured) continue;
        Entry& mine = cache_[key];
        // Art already recorded here stays; a sighting this frame made but has not measured yet
        // is replaced.
        if (mine.measured) continue;
        const int renders = mine.renders;
        const long used = mine.used;
        mine = std::move(theirs);
        // Seen by the screen ahead and, if this frame planned it, by this frame.
        mine.renders = renders + 1;
        mine.used = used;
        bytes_ += bytesOf(mine);
    }
    from.cache_.clear();
    from.bytes_ = 0;
}

void Renderer::render(const Element& root, Canvas& canvas, const View& view) {
    cover_ = nullptr;
    paint(root, canvas, view);
}

void Renderer::paint(const Element& root, Canvas& canvas, const View& view) {
    const auto taken = prepare(root, canvas, view);
    canvas.save();
    bool behind = cover_ != nullptr;
    drawElement(root, canvas, view.matrix(), 1, behind);
    canvas.restore();
    sweep();
}

std::vector<std::unique_ptr<AheadJob>> Renderer::prepare(const Element& root, Canvas& canvas,
                                                         const View& view) {
    ++generation_;
    scale_ = view.scale > 0 && std::isfinite(view.scale) ? view.scale : 1;
    budget_ = budgetFor(canvas.width(), canvas.height());
    std::vector<std::unique_ptr<AheadJob>> taken;
    if (!caching_) return taken;
    collectAhead(canvas, view);
    // First the art this frame shows for the first time is recorded, all at once, then the
    // frame is composited. A frame that shows much new art may be a screen recorded ahead:
    // what was recorded is taken over (waited for if need be, never shown half done) and
    // the frame planned again.
    planTree(root, view.matrix(), canvas, canvas.width(), canvas.height());
    const bool together = newTogether();
    if (together && !ahead_.empty()) {
        std::vector<std::unique_ptr<AheadJob>> late;
        for (auto& job : ahead_) {
            if (job->done() && !job->cancelled()) {
                adopt(job->recorded());
                taken.push_back(std::move(job));
            } else {
                // Too late for this frame, which records its own art rather than wait.
                job->cancel();
                late.push_back(std::move(job));
            }
        }
        ahead_ = std::move(late);
        aheadSince_.assign(ahead_.size(), generation_);
        if (!taken.empty()) {
            // The screen's elements live until this frame has planned its own in their place.
            sightings_.clear();
            planTree(root, view.matrix(), canvas, canvas.width(), canvas.height());
        }
    }
    recordPlanned(canvas, together);
    return taken;
}

void Renderer::renderStage(const Element& root, Canvas& canvas, int stageW, int stageH) {
    const View view = letterbox(canvas.width(), canvas.height(), stageW, stageH);
    const bool bars = view.x > 0 || view.y > 0;
    cover_ = nullptr;
    // The clip lets what lies beneath show through in part along an edge that falls within a
    // pixel, so only a stage on whole pixels is ever covered.
    const auto whole = [](double v) { return std::abs(v - std::round(v)) < 1e-6; };
    Box area;
    area.add(std::max(view.x, 0.0), std::max(view.y, 0.0));
    area.add(std::min(view.x + stageW * view.scale, double(canvas.width())),
             std::min(view.y + stageH * view.scale, double(canvas.height())));
    if (culling_ && whole(area.x0) && whole(area.y0) && whole(area.x1) && whole(area.y1) &&
        area.x1 > area.x0 && area.y1 > area.y0)
        findCover(root, view.matrix(), area);
    const auto taken = prepare(root, canvas, view);
    const auto inStage = [&](Canvas& c) {
        c.setTransform(view.matrix());
        c.clipRects({{0, 0, double(stageW), double(stageH)}});
    };
    const auto draw = [&](Canvas& c) {
        c.clear(bars ? kBlack : kWhite);
        c.save();
        inStage(c);
        if (bars && !cover_) {
            c.beginPath();
            c.rect(0, 0, stageW, stageH);
            c.fill(kWhite);
        }
        bool behind = cover_ != nullptr;
        drawElement(root, c, view.matrix(), 1, behind);
        c.restore();
    };
    // Compositing a large picture is shared out in bands of rows among the recording threads,
    // unless they are busy recording a screen ahead.
    std::vector<std::unique_ptr<Canvas>> bands;
    if (threads_ > 0) {
        const int n = std::min(2 * (threads_ + 1), canvas.height() / kMinBandRows);
        for (int i = 0; n > 1 && i < n; ++i) {
            auto band = canvas.band(canvas.height() * i / n, canvas.height() * (i + 1) / n);
            if (!band) break;
            bands.push_back(std::move(band));
        }
    }
    if (bands.size() < 2 ||
        !workers(threads_).tryRun(int(bands.size()), [&](int i) { draw(*bands[std::size_t(i)]); }))
        draw(canvas);
    bands.clear();
    sweep();
    if (overlay) {
        canvas.save();
        inStage(canvas);
        overlay(canvas, view);
        canvas.restore();
    }
}

void Renderer::findCover(const Element& e, const Matrix& parent, const Box& area) {
    // Only what is drawn straight at full strength hides: through a fade, a glow or a
    // transition what lies beneath may show.
    if (!e.visible() || e.removed() || e.glow || e.transition || !(e.pose().alpha >= 1)) return;
    const Matrix m = parent * e.local();
    if (!usable(m)) return;
    if (const Symbol* s = e.symbol()) {
        for (const ArtItem& item : s->art) {
            if (e.frame() < item.from || e.frame() > item.to) continue;
            if (covers(item, item.poseAt(item.keys.size() <= 1 ? item.from : e.frame()), m, area)) {
                cover_ = &e;
                break;
            }
        }
    }
    for (const auto& child : e.children()) findCover(*child, m, area);
}

bool Renderer::covers(const ArtItem& item, const Pose& pose, const Matrix& m, const Box& area) {
    // A thousandth of a pixel is far below what the rasteriser resolves.
    constexpr double kSlack = 1e-3;
    const Matrix im = m * Matrix::of(pose);
    if (!(pose.alpha >= 1) || !usable(im) || im.b != 0 || im.c != 0) return false;
    const PixelBox want{int(std::lround(area.x0)), int(std::lround(area.y0)),
                        int(std::lround(area.x1)), int(std::lround(area.y1))};
    // The whole pixels that each opaque rectangle fills: nothing beneath shows there, whatever
    // the others' edges do (a wall and a counter that meet within a row of pixels each leave
    // part of it to what lies beneath).
    const auto inner = [&](double lo, double hi, int from, int to) {
        return std::pair{int(std::clamp(std::ceil(lo - kSlack), double(from), double(to))),
                         int(std::clamp(std::floor(hi + kSlack), double(from), double(to)))};
    };
    std::vector<PixelBox> filled;
    for (const Shape& s : item.shapes) {
        if (s.kind != ShapeKind::Rect || s.radius > 0 || !s.fill || !(s.fill->a >= 1) ||
            !(s.w > 0) || !(s.h > 0))
            continue;
        double x0 = s.x, y0 = s.y, x1 = s.x + s.w, y1 = s.y + s.h;
        im.apply(x0, y0);
        im.apply(x1, y1);
        if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1))
            continue;
        const auto [px0, px1] = inner(std::min(x0, x1), std::max(x0, x1), want.x0, want.x1);
        const auto [py0, py1] = inner(std::min(y0, y1), std::max(y0, y1), want.y0, want.y1);
        if (px1 > px0 && py1 > py0) filled.push_back({px0, py0, px1, py1});
    }
    return fills(filled, want);
}

bool Renderer::holdsCover(const Element& e) const {
    for (const Element* p = cover_; p; p = p->parent())
        if (p == &e) return true;
    return false;
}

void Renderer::drawElement(const Element& e, Canvas& c, const Matrix& parent, double alpha,
                           bool& behind) {
    if (!e.visible() || e.removed()) return;
    // Painted wholly before the cover. Planning walks it still, keeping its recorded art for
    // when it shows again.
    if (behind && !planning_ && !holdsCover(e)) return;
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
        drawContent(e, c, m, a, behind);
        return;
    }
    c.save();
    if (clips) clipTransition(e, *t, c, m);
    if (glows) {
        drawGlowing(e, c, m, a, behind);
    } else if (groups) {
        Box ink;
        contentInk(e, m, ink, c);
        if (!ink.empty) {
            const PixelBox p = pixels(ink, 1);
            c.setTransform({});
            c.clipRects({{double(p.x0), double(p.y0), double(p.w()), double(p.h())}});
            c.setAlpha(a);
            c.pushGroup();
            drawContent(e, c, m, 1, behind);
            c.popGroup();
        }
    } else {
        drawContent(e, c, m, a, behind);
    }
    c.restore();
}

void Renderer::drawContent(const Element& e, Canvas& c, const Matrix& m, double alpha,
                           bool& behind) {
    // The cover's element draws all of its art, earlier items too: its runs of static art stay
    // the runs recorded without culling.
    if (behind && &e == cover_) behind = false;
    drawArt(e, c, m, alpha, e.frame(), behind);
    for (const auto& child : e.children()) drawElement(*child, c, m, alpha, behind);
    if (e.drawing && !planning_ && !behind) drawDrawing(*e.drawing, c, m, alpha);
}

void Renderer::drawArt(const Element& e, Canvas& c, const Matrix& m, double alpha, int frame,
                       bool behind) {
    const Symbol* s = e.symbol();
    if (!s || (behind && !planning_)) return;
    eachPiece(
        *s, frame, [&](const std::vector<int>& run) { drawStatic(e, c, m, alpha, run, behind); },
        [&](int i, const Pose& pose) {
            const double a = alpha * unit(pose.alpha);
            const Matrix im = m * Matrix::of(pose);
            if (!(a > 0) || !usable(im)) return;
            if (cacheable(e, im) && drawCached(e, keyOf(s, {i}, im, true), im, c, a, behind))
                return;
            drawItem(s->art[std::size_t(i)], pose, c, m, alpha);
        });
}

void Renderer::drawItem(const ArtItem& item, const Pose& pose, Canvas& c, const Matrix& m,
                        double alpha) {
    if (planning_) return;
    const double a = alpha * unit(pose.alpha);
    const Matrix im = m * Matrix::of(pose);
    if (!(a > 0) || !usable(im)) return;
    if (a < 1 && item.shapes.size() > 1) {
        Box ink;
        for (const Shape& s : item.shapes) shapeInk(s, im, ink, &c);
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

bool Renderer::cacheable(const Element& e, const Matrix& m) const {
    return caching_ && !e.weak_from_this().expired() && withinReach(m);
}

Renderer::Key Renderer::keyOf(const Symbol* s, std::vector<int> items, const Matrix& m,
                              bool posed) {
    return {s,
            std::move(items),
            m.a,
            m.b,
            m.c,
            m.d,
            m.tx - std::floor(m.tx),
            m.ty - std::floor(m.ty),
            posed};
}

void Renderer::drawStatic(const Element& e, Canvas& c, const Matrix& m, double alpha,
                          const std::vector<int>& items, bool behind) {
    if (!cacheable(e, m) || !drawCached(e, keyOf(e.symbol(), items, m, false), m, c, alpha, behind))
        drawItems(*e.symbol(), items, c, m, alpha);
}

bool Renderer::drawCached(const Element& e, const Key& key, const Matrix& m, Canvas& c,
                          double alpha, bool behind) {
    const int x = int(std::floor(m.tx)), y = int(std::floor(m.ty));
    if (planning_) {
        plan(&e, e.game() ? e.game()->moviePtr() : nullptr, key, x, y, c, behind);
        return true;
    }
    const auto it = cache_.find(key);
    if (it == cache_.end()) return false;
    const Entry& entry = it->second;
    if (entry.blank) return true;
    if (!entry.measured || entry.direct) return false;
    for (const Tile& t : entry.tiles)
        if (!t.surface && shown(t, x, y, c.width(), c.height())) return false;
    c.setAlpha(alpha);
    for (const Tile& t : entry.tiles)
        if (t.surface && shown(t, x, y, c.width(), c.height()))
            c.drawCanvas(*t.surface, x + t.x, y + t.y);
    return true;
}

bool Renderer::shown(const Tile& t, int x, int y, int w, int h) {
    return x + t.x < w && y + t.y < h && x + t.x + t.w > 0 && y + t.y + t.h > 0;
}

std::size_t Renderer::bytesOf(const Entry& entry) {
    std::size_t bytes = 0;
    for (const Tile& t : entry.tiles)
        if (t.surface) bytes += std::size_t(t.w) * std::size_t(t.h) * 4;
    return bytes;
}

void Renderer::plan(const Element* e, const std::shared_ptr<const Movie>& movie, const Key& key,
                    int x, int y, Canvas& c, bool behind) {
    auto [it, fresh] = cache_.try_emplace(key);
    Entry& entry = it->second;
    if (!fresh) {
        const auto witness = entry.witness.lock();
        const auto holder = entry.movie.lock();
        const bool alive =
            (witness && e &&
             (witness.get() == e || (!witness->removed() && witness->symbol() == e->symbol()))) ||
            (holder && holder == movie);
        if (!alive) {
            bytes_ -= bytesOf(entry);
            entry = Entry{};
        }
    }
    const bool unsighted = entry.renders == 0;
    if (entry.used != generation_) ++entry.renders;
    entry.used = generation_;
    if (e) entry.witness = e->weak_from_this();
    if (movie) entry.movie = movie;
    // Hidden art is not recorded, and what is recorded of it stays, as it did while shown. It
    // counts as seen all the same, so that what is recorded when, and so drawn from a copy or
    // straight, is as it would be with nothing hidden.
    if (behind) {
        hiddenNew_ += entry.renders == 1;
        return;
    }
    if (!entry.blank && !entry.direct)
        sightings_.push_back({&entry, &it->first, x, y, c.width(), c.height(), unsighted});
}

void Renderer::measure(const Key& key, Entry& entry, const Canvas& like) {
    const Matrix at{key.a, key.b, key.c, key.d, key.fx, key.fy};
    std::unique_ptr<Canvas> meter;  // for text, whose height only a layout tells
    Box ink;
    for (int i : key.items) {
        const ArtItem& item = key.symbol->art[std::size_t(i)];
        const Pose pose = key.posed ? Pose{} : item.poseAt(item.from);
        if (!(pose.alpha > 0)) continue;
        const Matrix im = key.posed ? at : at * Matrix::of(pose);
        if (!usable(im)) continue;
        for (const Shape& shape : item.shapes) {
            if (shape.kind == ShapeKind::Text && !meter) meter = like.offscreen(1, 1);
            shapeInk(shape, im, ink, meter.get());
        }
    }
    if (ink.empty) {
        entry.blank = true;
        return;
    }
    const PixelBox p = pixels(ink, 1);
    if (p.w() > kMaxCachedSide || p.h() > kMaxCachedSide ||
        std::size_t(p.w()) * std::size_t(p.h()) * 4 > kMaxCacheBudget / 4) {
        entry.direct = true;
        return;
    }
    for (int y = p.y0; y < p.y1; y += kTileSide)
        for (int x = p.x0; x < p.x1; x += kTileSide)
            entry.tiles.push_back(
                {nullptr, x, y, std::min(kTileSide, p.x1 - x), std::min(kTileSide, p.y1 - y)});
}

void Renderer::recordTile(const Key& key, Tile& tile) {
    const Matrix at{key.a, key.b, key.c, key.d, key.fx, key.fy};
    const Matrix m = translation(-tile.x, -tile.y) * at;
    if (!key.posed) {
        drawItems(*key.symbol, key.items, *tile.surface, m, 1);
        return;
    }
    tile.surface->setTransform(m);
    for (const Shape& shape : key.symbol->art[std::size_t(key.items[0])].shapes)
        drawShape(shape, *tile.surface);
}

bool Renderer::newTogether() const {
    // Art recorded for this frame in the spare time before it is not new to it.
    return hiddenNew_ + std::count_if(sightings_.begin(), sightings_.end(),
                                      [](const Sighting& s) {
                                          return s.entry->renders == 1 && !s.entry->measured;
                                      }) >=
           kNewTogether;
}

void Renderer::recordPlanned(const Canvas& like, bool together) {
    const auto inParallel = [&](int n, const std::function<void(int)>& task) {
        if (n > 1 && threads_ > 0) {
            workers(threads_).run(n, task);
        } else {
            for (int i = 0; i < n; ++i) task(i);
        }
    };
    // Art seen for the first time is recorded at once only where much of it comes together (a
    // new screen); a lone newcomer, often an element moving to a new place every frame, is drawn
    // straight, and recorded if it is seen again.
    const auto firstSeen = [](const Sighting& s) { return s.entry->renders == 1; };
    std::vector<Sighting*> unmeasured;
    for (Sighting& s : sightings_) {
        if (s.entry->measured || (!together && firstSeen(s))) continue;
        s.entry->measured = true;
        unmeasured.push_back(&s);
    }
    const auto stopped = [this] { return stop_ && stop_->load(std::memory_order_relaxed); };
    inParallel(int(unmeasured.size()), [&](int i) {
        if (!stopped())
            measure(*unmeasured[std::size_t(i)]->key, *unmeasured[std::size_t(i)]->entry, like);
    });

    std::vector<TileJob> jobs;
    std::size_t bytes = 0;
    for (const Sighting& s : sightings_) {
        if (!s.entry->measured || s.entry->blank || s.entry->direct) continue;
        for (Tile& t : s.entry->tiles) {
            if (t.surface || t.pending || !shown(t, s.x, s.y, s.canvasW, s.canvasH)) continue;
            t.pending = true;
            jobs.push_back({s.key, &t});
            bytes += std::size_t(t.w) * std::size_t(t.h) * 4;
        }
    }
    sightings_.clear();
    std::vector<TileJob> kept = jobs;
    if (!makeRoom(bytes)) {
        keepWhatFits(kept);
        crowded_ = true;
    }
    // The largest first, so that no thread is left with a large one at the end.
    std::sort(kept.begin(), kept.end(), [](const TileJob& p, const TileJob& q) {
        return p.tile->w * p.tile->h > q.tile->w * q.tile->h;
    });
    // Each made by the thread that records it, which clears it when its memory is reused.
    inParallel(int(kept.size()), [&](int i) {
        const TileJob& job = kept[std::size_t(i)];
        if (stopped()) return;
        job.tile->surface = like.offscreen(job.tile->w, job.tile->h);
        if (job.tile->surface) recordTile(*job.key, *job.tile);
    });
    for (const TileJob& job : jobs) {
        job.tile->pending = false;
        if (job.tile->surface) bytes_ += std::size_t(job.tile->w) * std::size_t(job.tile->h) * 4;
    }
}

void Renderer::keepWhatFits(std::vector<TileJob>& jobs) const {
    // No room for all the new art: the largest pieces that fit whole are recorded, the rest is
    // drawn straight this frame and recorded on a later one, once older art has been let go. A
    // piece recorded only in part would be drawn straight anyway.
    // In the order of painting where sizes tie, so that the same frame always keeps the same.
    std::vector<std::pair<std::size_t, const Key*>> largest;
    for (const TileJob& job : jobs) {
        auto it = std::find_if(largest.begin(), largest.end(),
                               [&](const auto& piece) { return piece.second == job.key; });
        if (it == largest.end()) it = largest.insert(largest.end(), {0, job.key});
        it->first += std::size_t(job.tile->w) * std::size_t(job.tile->h) * 4;
    }
    std::stable_sort(largest.begin(), largest.end(),
                     [](const auto& p, const auto& q) { return p.first > q.first; });
    const std::size_t held = bytes_ + aheadBytes();
    std::size_t room = budget_ > held ? budget_ - held : 0;
    std::vector<const Key*> fit;
    for (const auto& [bytes, key] : largest) {
        if (bytes > room) continue;
        room -= bytes;
        fit.push_back(key);
    }
    std::erase_if(jobs, [&](const TileJob& job) {
        return std::find(fit.begin(), fit.end(), job.key) == fit.end();
    });
}

bool Renderer::makeRoom(std::size_t bytes) {
    // Art recorded ahead shares the budget: older art makes room for it too.
    const std::size_t ahead = aheadBytes();
    while (bytes_ + ahead + bytes > budget_) {
        auto oldest = cache_.end();
        for (auto it = cache_.begin(); it != cache_.end(); ++it) {
            if (it->second.used < generation_ && bytesOf(it->second) > 0 &&
                (oldest == cache_.end() || it->second.used < oldest->second.used))
                oldest = it;
        }
        if (oldest == cache_.end()) return false;
        crowded_ = true;
        letGo(oldest);
    }
    return true;
}

void Renderer::sweep() {
    std::size_t shownNow = 0;
    for (auto it = cache_.begin(); it != cache_.end();) {
        const Entry& entry = it->second;
        const long idle = generation_ - entry.used;
        const std::size_t bytes = bytesOf(entry);
        if (idle == 0) shownNow += bytes;
        // Art shown once (a moving element's, at a new place every frame) or whose elements
        // are all gone (a screen left, a recipe replaced) is kept only briefly.
        const bool lasting = bytes > 0 && entry.renders > 1 && !entry.witness.expired();
        if (idle <= (lasting ? kKeepSurface : kKeepSeen)) {
            ++it;
            continue;
        }
        it = letGo(it);
    }
    // A screen taken over brings its art in: what the screen before it showed goes at once, not
    // only when new art is next recorded.
    makeRoom(0);
    // A screen recorded ahead may take what this frame's art leaves of the budget: the rest is
    // let go as the recording needs it.
    inbox_->room.store(budget_ > shownNow ? budget_ - shownNow : 0, std::memory_order_relaxed);
    peakBytes_ = std::max(peakBytes_, cachedBytes());
}

void Renderer::drawGlowing(const Element& e, Canvas& c, const Matrix& m, double alpha,
                           bool& behind) {
    Box ink;
    contentInk(e, m, ink, c);
    if (ink.empty) return;
    const Glow& glow = *e.glow;
    const int rx = glowReach(glow.blurX, glow.passes, scale_);
    const int ry = glowReach(glow.blurY, glow.passes, scale_);
    PixelBox p = pixels(ink, 1);
    // Glow beyond the canvas (or the band of it drawn) is never seen; a margin keeps the blur
    // near its edges right.
    const auto [top, bottom] = c.drawnRows();
    p.x0 = std::max(p.x0 - rx, -rx);
    p.y0 = std::max(p.y0 - ry, top - ry);
    p.x1 = std::min(p.x1 + rx, c.width() + rx);
    p.y1 = std::min(p.y1 + ry, bottom + ry);
    if (p.w() <= 0 || p.h() <= 0) return;
    std::unique_ptr<Canvas> layer;
    if (p.w() <= kMaxLayerSide && p.h() <= kMaxLayerSide) layer = c.offscreen(p.w(), p.h());
    if (!layer) {
        drawContent(e, c, m, alpha, behind);
        return;
    }
    drawContent(e, *layer, translation(-p.x0, -p.y0) * m, 1, behind);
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
            for (const Shape& shape : item.shapes) shapeInk(shape, im, box, &c);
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

void Renderer::shapeInk(const Shape& s, const Matrix& m, Box& box, Canvas* c) {
    if (!shows(s)) return;
    if (s.kind == ShapeKind::Text) {
        // Glyphs may reach a little past their line's box.
        const double pad = std::clamp(s.fontSize, 1.0, 1000.0) / 4;
        const double bottom = s.y + std::max(s.h, c ? textHeight(s, *c) : 0.0);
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
    {
        std::lock_guard lock(textMutex_);
        if (const auto it = textHeights_.find(key); it != textHeights_.end()) return it->second;
    }
    const double h = c.textHeight(text, s.w, styleOf(s));
    std::lock_guard lock(textMutex_);
    if (textHeights_.size() >= 4096) textHeights_.clear();
    textHeights_.emplace(std::move(key), h);
    return h;
}

}  // namespace cg
