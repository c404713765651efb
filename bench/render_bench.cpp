// Rendering a busy synthetic screen: a backdrop of a few hundred shapes and an instruction, and
// 30 elements (bowls, labels, a keyframed animation, one element sliding as a tween moves it), at
// the stage's own size and at full HD, with and without the cache of static art.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/cairo/cairo_canvas.h"
#include "platform/render.h"

namespace cg {
namespace {

Shape rect(double x, double y, double w, double h, Color fill, double radius = 0) {
    Shape s;
    s.x = x, s.y = y, s.w = w, s.h = h;
    s.radius = radius;
    s.fill = fill;
    return s;
}

// Takes a centre and radii but stores the bounding box: centre (0, -4) with radii 36 and 12
// becomes x -36, y -16, w 72, h 24.
Shape ellipse(double cx, double cy, double rx, double ry, Color fill, Color stroke) {
    Shape s;
    s.kind = ShapeKind::Ellipse;
    s.x = cx - rx, s.y = cy - ry, s.w = 2 * rx, s.h = 2 * ry;
    s.fill = fill;
    s.stroke = stroke;
    s.strokeWidth = 2;
    return s;
}

// A closed outline that mixes a cubic, a quadratic and a straight segment. For x 20, y 60, r 8 it
// runs from (12, 60) over the top to (28, 60), down to (20, 68) and back.
Shape blob(double x, double y, double r, Color fill) {
    Shape s;
    s.kind = ShapeKind::Path;
    s.path = {{'M', {x - r, y}},
              {'C', {x - r, y - r, x + r, y - r, x + r, y}},
              {'Q', {x + r, y + r, x, y + r}},
              {'L', {x - r, y}},
              {'Z', {}}};
    s.fill = fill;
    return s;
}

Shape text(std::string t, double x, double y, double w, double h, double size) {
    Shape s;
    s.kind = ShapeKind::Text;
    s.text = std::move(t);
    s.x = x, s.y = y, s.w = w, s.h = h;
    s.fontSize = size;
    s.fill = Color{0.15, 0.1, 0.05, 1};
    return s;
}

// The elements are given the addresses of the symbols in this object, so the symbols are declared
// first and destroyed last. A copy of a `Screen` would share the first one's elements, so keep one
// in place.
struct Screen {
    Symbol backdrop, bowl, label, stirrer;
    std::shared_ptr<Element> root = std::make_shared<Element>(nullptr, nullptr, "root");
    std::vector<std::shared_ptr<Element>> bowls;
    std::shared_ptr<Element> spoon;
    int tick = 0;

    Screen() {
        ArtItem back;
        back.shapes.push_back(rect(0, 0, 800, 600, {0.96, 0.92, 0.8, 1}));
        // 16 by 10 tiles on a 50 by 22 pitch, 4 apart. The last one ends at (798, 596), just
        // inside the 800 by 600 backdrop, and the colour steps stay below 1.
        for (int i = 0; i < 16; ++i)
            for (int j = 0; j < 10; ++j)
                back.shapes.push_back(rect(i * 50 + 2, 380 + j * 22, 46, 18,
                                           {0.8 + 0.01 * j, 0.6, 0.4 + 0.02 * i, 1}, 3));
        for (int i = 0; i < 40; ++i)
            back.shapes.push_back(blob(20 + i * 19.5, 60 + (i % 5) * 9, 8, {0.5, 0.7, 0.3, 1}));
        back.shapes.push_back(rect(150, 8, 500, 56, {1, 1, 1, 0.9}, 12));
        back.shapes.push_back(text("Drag the chicken into the hot pan, then stir it until golden",
                                   160, 10, 480, 52, 20));
        backdrop.art.push_back(back);

        // Drawn around the origin, as the label is, so `moveTo` places the middle of the bowl and
        // not its corner.
        ArtItem b;
        b.shapes = {ellipse(0, 0, 44, 20, {0.3, 0.5, 0.9, 1}, {0.1, 0.2, 0.4, 1}),
                    ellipse(0, -4, 36, 12, {0.95, 0.95, 0.9, 1}, {0.6, 0.6, 0.6, 1}),
                    blob(-10, -6, 8, {0.9, 0.7, 0.2, 1}), blob(8, -8, 7, {0.8, 0.3, 0.2, 1}),
                    rect(-30, 18, 60, 6, {0.2, 0.2, 0.2, 0.3}, 3)};
        bowl.art.push_back(b);

        ArtItem l;
        l.shapes = {rect(-40, -12, 80, 24, {1, 0.95, 0.7, 1}, 6),
                    text("Cream", -40, -12, 80, 24, 14)};
        label.art.push_back(l);

        stirrer.frames = 30;
        ArtItem s;
        s.from = 1, s.to = 30;
        s.shapes = {rect(-3, -40, 6, 60, {0.6, 0.4, 0.2, 1}, 3),
                    ellipse(0, 22, 10, 6, {0.6, 0.4, 0.2, 1}, {0.3, 0.2, 0.1, 1})};
        // The keys at frames 1 and 30 are equal, so the animation wraps without a jump.
        s.keys = {{1, {0, 0, 1, 1, -20}}, {15, {0, 0, 1, 1, 20}}, {30, {0, 0, 1, 1, -20}}};
        stirrer.art.push_back(s);

        root->addChild(std::make_shared<Element>(nullptr, &backdrop, "backdrop"));
        // Rows of five: bowl 7 lands at (390, 200) and bowl 19 at (710, 320), which leaves the
        // height of 380 free for the bowl that slides.
        for (int i = 0; i < 20; ++i) {
            auto e = std::make_shared<Element>(nullptr, &bowl, "bowl" + std::to_string(i));
            e->moveTo(70 + (i % 5) * 160, 140 + (i / 5) * 60);
            root->addChild(e);
            bowls.push_back(e);
        }
        for (int i = 0; i < 9; ++i) {
            auto e = std::make_shared<Element>(nullptr, &label, "label" + std::to_string(i));
            e->moveTo(60 + i * 85, 580);
            root->addChild(e);
        }
        spoon = std::make_shared<Element>(nullptr, &stirrer, "spoon");
        spoon->moveTo(0, -10);
        // The spoon hangs on a bowl and not on the root, so the animated element is nested one
        // level deeper than the others.
        bowls[7]->addChild(spoon);
    }

    // What changes from one tick to the next on a live screen.
    void advance() {
        ++tick;
        // Keeps the frame within 1 to 30, the stirrer's range: tick 29 shows frame 30 and tick 30
        // shows frame 1. Change it together with `stirrer.frames`.
        spoon->show(tick % 30 + 1);
        // Moves 4.37 a tick, from 100 at tick 120 to 620.03 at tick 239, then starts again. The
        // fractional step puts the bowl at positions that are mostly not whole numbers.
        bowls[12]->moveTo(100 + (tick % 120) * 4.37, 380);
    }
};

void renderScreen(benchmark::State& state) {
    const int w = int(state.range(0)), h = int(state.range(1));
    Screen screen;
    CairoCanvas canvas(w, h);
    // Made once, outside the loop, so that art cached in one iteration can serve the next. A
    // renderer made per iteration would start with an empty cache each time.
    Renderer renderer(state.range(2) != 0);
    for (auto _ : state) {
        // Runs inside the timed loop, so its small cost is part of the result.
        screen.advance();
        renderer.renderStage(*screen.root, canvas);
        benchmark::DoNotOptimize(canvas.data());
    }
    state.counters["cachedMB"] = double(renderer.cachedBytes()) / (1 << 20);
}

// The order of each `Args` must match the `state.range` indices in `renderScreen`: width, height,
// then 0 or 1 for the cache.
BENCHMARK(renderScreen)
    ->ArgNames({"w", "h", "cached"})
    ->Args({800, 600, 0})
    ->Args({800, 600, 1})
    ->Args({1920, 1080, 0})
    ->Args({1920, 1080, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cg
