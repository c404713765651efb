/*
 * Draws small scenes into Cairo canvases in memory and checks the pixels, mostly twice: straight,
 * and from the copies a caching renderer has recorded. The helpers build a scene from the inside
 * out, shapes into art items, these into a symbol, and elements from the symbol's address, so a
 * symbol has to outlive the elements made from it. Canvases are new for every draw while a
 * renderer may be kept, so what carries over between frames is the renderer's cache. Larger scenes
 * compare whole images: cached with uncached, and a stage drawn in bands with one drawn whole. The
 * rest covers text, letterboxing, PNG output and unusable values.
 */
#include "platform/render.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/cairo/cairo_canvas.h"
#include "platform/cairo/snapshot.h"
#include "platform/drawing.h"
#include "tests/support/counting_canvas.h"

// Fontconfig keeps the font caches that Pango loads for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
    // LeakSanitizer finds this function by its C name, which is why it is extern "C" and outside
    // the namespaces. Each line of the string is one pattern, and leaks whose call stack matches
    // it are not reported.
    return "leak:libfontconfig\n";
}

namespace cg {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kWhite{1, 1, 1, 1};

Shape rectShape(double x, double y, double w, double h, Color fill = kRed) {
    Shape s;
    s.kind = ShapeKind::Rect;
    s.x = x, s.y = y, s.w = w, s.h = h;
    s.fill = fill;
    return s;
}

// The alignment is passed on as it is, so a test can also hand over a word that names none.
Shape textShape(std::string text, double x, double y, double w, double h, std::string align) {
    Shape s;
    s.kind = ShapeKind::Text;
    s.text = std::move(text);
    s.x = x, s.y = y, s.w = w, s.h = h;
    s.fontSize = 20;
    s.align = std::move(align);
    s.fill = Color{0, 0, 0, 1};
    return s;
}

// The item shows from frame `from` to frame `to`, both included. Without keys the art stays at the
// element's own origin.
ArtItem itemOf(std::vector<Shape> shapes, int from = 1, int to = 1,
               std::vector<PoseKey> keys = {}) {
    ArtItem item;
    item.from = from, item.to = to;
    item.shapes = std::move(shapes);
    item.keys = std::move(keys);
    return item;
}

Symbol symbolOf(std::vector<ArtItem> art, int frames = 1) {
    Symbol s;
    s.name = "art";
    s.frames = frames;
    s.art = std::move(art);
    return s;
}

// The whole pose is set at once, scales, rotation and alpha included. The element refers to `s`,
// which must live as long as it is drawn; a null `s` gives a group with no art of its own.
std::shared_ptr<Element> make(const Symbol* s, Pose pose = {}) {
    auto e = std::make_shared<Element>(nullptr, s, "e");
    e->poseForEffects() = pose;
    return e;
}

// A holder made by code, as the stage's root is.
std::shared_ptr<Element> holder() {
    return std::make_shared<Element>(nullptr, nullptr, "root");
}

// The renderer is the caller's, so its cache lasts from one call to the next. The canvas starts
// white and opaque: untouched pixels compare equal to kWhite, and half-transparent art shows its
// colour mixed with white.
std::unique_ptr<CairoCanvas> draw(Renderer& r, const Element& root, int w = 200, int h = 200,
                                  View view = {}) {
    auto canvas = std::make_unique<CairoCanvas>(w, h);
    canvas->clear(kWhite);
    r.render(root, *canvas, view);
    return canvas;
}

// Caching is switched off, which makes this the reference that cached drawing is held against.
std::unique_ptr<CairoCanvas> uncached(const Element& root, int w = 200, int h = 200,
                                      View view = {}) {
    Renderer r(false);
    return draw(r, root, w, h, view);
}

// The third render of a caching renderer, once the static art has been recorded and is reused.
std::unique_ptr<CairoCanvas> cached(Renderer& r, const Element& root, int w = 200, int h = 200,
                                    View view = {}) {
    draw(r, root, w, h, view);
    draw(r, root, w, h, view);
    return draw(r, root, w, h, view);
}

::testing::AssertionResult pixelIs(const CairoCanvas& c, int x, int y, Color want,
                                   double tolerance = 0.03) {
    // Channels run from 0 to 1, so the default tolerance of 0.03 allows about 7 steps of 255.
    // Alpha is compared as well, so a transparent pixel does not pass for a white one.
    const Color got = c.pixel(x, y);
    if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
        std::abs(got.b - want.b) <= tolerance && std::abs(got.a - want.a) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "pixel (" << x << ", " << y << ") is rgba(" << got.r << ", " << got.g << ", " << got.b
           << ", " << got.a << "), want rgba(" << want.r << ", " << want.g << ", " << want.b << ", "
           << want.a << ")";
}

// White sums to 3, so 1.5 is half way to black. Alpha is tested first because a pixel nothing was
// drawn on may sum to 0 and would count as ink.
bool dark(const Color& c) {
    return c.a > 0.5 && c.r + c.g + c.b < 1.5;
}

// The right and bottom bounds are left out, so regions that share a bound, such as x 20..100 and
// 100..180, count no pixel twice.
int countDark(const CairoCanvas& c, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += dark(c.pixel(x, y)) ? 1 : 0;
    return n;
}

// Compares the bytes of all four channels and returns the largest step, 0 to 255. The loops run
// over the size of `a`, so `b` must have the same size; each row is found by its own canvas's
// stride, which may be wider than the pixels.
int maxChannelDifference(const CairoCanvas& a, const CairoCanvas& b) {
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        const unsigned char* ra = a.data() + std::size_t(y) * a.stride();
        const unsigned char* rb = b.data() + std::size_t(y) * b.stride();
        for (int i = 0; i < a.width() * 4; ++i) worst = std::max(worst, std::abs(ra[i] - rb[i]));
    }
    return worst;
}

// The braces of a Pose give x, y, the two scales, the rotation in degrees and the alpha, with the
// ones left out at their defaults.
struct PoseCase {
    const char* name;
    Pose element;
    std::vector<PoseKey> keys;  // one key: a fixed pose of the art inside the element
    View view;
    int inX, inY;  // device pixels that the 20 x 10 rect at the origin must cover
    std::vector<std::pair<int, int>> outside;
};

TEST(RenderTest, ShapesLandWhereTheirPosesSay) {
    // The covered area follows from the 20 x 10 rect. Scaled by 2 at (10, 10) it fills 10..50 x
    // 10..30. Turned by 90 degrees at (100, 100) its width runs downwards and its height to the
    // left, filling 90..100 x 100..120. The key moves the art to 40..60 x 15..25, so (15, 12),
    // where it would lie without the key, must be white. The view doubles the rect and shifts it
    // by 10, giving 10..50 x 0..20.
    const std::vector<PoseCase> cases = {
        {"translated", {50, 30}, {}, {}, 60, 35, {{45, 35}, {75, 35}, {60, 45}}},
        {"scaled", {10, 10, 2, 2}, {}, {}, 45, 25, {{55, 25}, {45, 35}, {5, 5}}},
        {"rotated a quarter turn", {100, 100, 1, 1, 90}, {}, {}, 95, 110, {{105, 110}, {110, 95}}},
        {"keyed art inside the element",
         {10, 10},
         {{1, {30, 5}}},
         {},
         45,
         20,
         {{15, 12}, {65, 20}}},
        {"view scaled and offset", {}, {}, {2, 10, 0}, 45, 15, {{5, 5}, {55, 15}, {45, 25}}},
    };
    for (const PoseCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Symbol s = symbolOf({itemOf({rectShape(0, 0, 20, 10)}, 1, 1, c.keys)});
        const auto e = make(&s, c.element);
        Renderer r;
        // The list keeps both canvases alive for the whole loop. They are taken by reference
        // because a unique_ptr cannot be copied.
        for (const auto& canvas :
             {uncached(*e, 200, 200, c.view), cached(r, *e, 200, 200, c.view)}) {
            EXPECT_TRUE(pixelIs(*canvas, c.inX, c.inY, kRed));
            for (auto [x, y] : c.outside) EXPECT_TRUE(pixelIs(*canvas, x, y, kWhite));
        }
    }
}

TEST(RenderTest, HiddenElementsAndAllTheyHoldDrawNothing) {
    const Symbol red = symbolOf({itemOf({rectShape(0, 0, 40, 40)})});
    const Symbol blue = symbolOf({itemOf({rectShape(0, 0, 40, 40, kBlue)})});
    const auto root = holder();
    const auto shown = make(&red, {10, 10});
    // The blue square lies exactly on its red parent, so if it were drawn, (30, 30) would be blue.
    const auto hiddenChild = make(&blue, {0, 0});
    hiddenChild->setVisible(false);
    shown->addChild(hiddenChild);
    const auto hidden = make(&red, {100, 100});
    // This child is itself visible; being inside a hidden element is what must keep it from being
    // drawn.
    hidden->addChild(make(&blue, {0, 0}));
    hidden->setVisible(false);
    root->addChild(shown);
    root->addChild(hidden);

    const auto canvas = uncached(*root);
    EXPECT_TRUE(pixelIs(*canvas, 30, 30, kRed));
    EXPECT_TRUE(pixelIs(*canvas, 120, 120, kWhite));
}

TEST(RenderTest, AlphaMultipliesDownTheTreeAndFadesAnElementAsOne) {
    const Symbol red = symbolOf({itemOf({rectShape(0, 0, 40, 40)})});
    const auto parent = make(nullptr, {10, 10, 1, 1, 0, 0.5});
    parent->addChild(make(&red, {0, 0, 1, 1, 0, 0.5}));
    // The alphas give 0.5 * 0.5 = 0.25. Red at a quarter over white leaves green and blue at 0.75;
    // with one of the alphas lost they would be 0.5.
    EXPECT_TRUE(pixelIs(*uncached(*parent), 30, 30, {1, 0.75, 0.75, 1}));

    // Blue over red at half alpha: the red beneath must not show through the blue.
    const Symbol stacked =
        symbolOf({itemOf({rectShape(0, 0, 40, 40), rectShape(20, 0, 40, 40, kBlue)})});
    const auto fading = make(&stacked, {10, 10, 1, 1, 0, 0.5});
    Renderer r;
    for (const auto& canvas : {uncached(*fading), cached(r, *fading)}) {
        EXPECT_TRUE(pixelIs(*canvas, 20, 30, {1, 0.5, 0.5, 1}));
        // Here both shapes overlap. Faded as one, the pixel is blue at half over white, (0.5, 0.5,
        // 1). Fading each shape by itself would mix in the red and give (0.5, 0.25, 0.75).
        EXPECT_TRUE(pixelIs(*canvas, 40, 30, {0.5, 0.5, 1, 1}));
    }
}

TEST(RenderTest, KeyedArtMovesBetweenFrames) {
    const Symbol s =
        symbolOf({itemOf({rectShape(0, 0, 10, 10)}, 1, 10, {{1, {0, 0}}, {10, {90, 0}}})}, 10);
    const auto e = make(&s);
    Renderer r;
    // The keys span 90 units over 9 steps, so the art moves 10 per frame: at frame 4 it covers x
    // 30..40, which makes 35 red and 5 white. The renderer is shared by all three frames, so a
    // copy reused at an old place would show.
    for (auto [frame, drawnX, emptyX] :
         std::vector<std::array<int, 3>>{{1, 5, 35}, {4, 35, 5}, {10, 95, 35}}) {
        SCOPED_TRACE(frame);
        e->show(frame);
        const auto canvas = cached(r, *e, 120, 20);
        EXPECT_TRUE(pixelIs(*canvas, drawnX, 5, kRed));
        EXPECT_TRUE(pixelIs(*canvas, emptyX, 5, kWhite));
    }
}

TEST(RenderTest, CachedStaticArtFollowsTheFrameRangeItCovers) {
    const Symbol s = symbolOf(
        {itemOf({rectShape(0, 0, 20, 20)}, 1, 1), itemOf({rectShape(0, 0, 20, 20, kBlue)}, 2, 2)},
        2);
    const auto e = make(&s);
    Renderer r;
    // Going back to frame 1 checks that the red art returns after the blue has been recorded.
    for (auto [frame, want] :
         std::vector<std::pair<int, Color>>{{1, kRed}, {2, kBlue}, {1, kRed}}) {
        e->show(frame);
        EXPECT_TRUE(pixelIs(*cached(r, *e), 10, 10, want)) << "frame " << frame;
    }
    // Without this the colours above would also pass with a renderer that recorded nothing.
    EXPECT_GT(r.cachedSurfaces(), 0u);
}

TEST(RenderTest, CacheNeverServesTheArtOfAFreedSymbolAtTheSameAddress) {
    // An optional builds its value inside itself, so the symbol emplaced below has the address of
    // the one it replaces. A cache that knew symbols by address alone would go on drawing red.
    std::optional<Symbol> s(symbolOf({itemOf({rectShape(0, 0, 20, 20)})}));
    Renderer r;
    auto e = make(&*s);
    EXPECT_TRUE(pixelIs(*cached(r, *e), 10, 10, kRed));
    // The element refers to the symbol, so it goes before the symbol is replaced.
    e.reset();
    s.emplace(symbolOf({itemOf({rectShape(0, 0, 20, 20, kBlue)})}));
    e = make(&*s);
    EXPECT_TRUE(pixelIs(*cached(r, *e), 10, 10, kBlue));
}

// The points are device pixels: those in `drawn` must still show the element, those in `empty` the
// white behind it.
struct TransitionCase {
    const char* name;
    TransitionKind kind;
    double progress;
    std::vector<std::pair<int, int>> drawn, empty;
};

TEST(RenderTest, TransitionsHideTheirShareOfTheElement) {
    // A 200 x 100 rect at (0, 0); four blinds strips of 50 pixels.
    const std::vector<TransitionCase> cases = {
        {"iris at the start", TransitionKind::IrisOut, 0, {{100, 50}, {1, 1}, {198, 98}}, {}},
        {"iris half way",
         TransitionKind::IrisOut,
         0.5,
         {{100, 50}, {140, 50}},
         {{2, 2}, {197, 97}, {2, 97}}},
        {"iris done", TransitionKind::IrisOut, 1, {}, {{100, 50}, {2, 2}}},
        {"blinds half way",
         TransitionKind::BlindsOut,
         0.5,
         {{25, 50}, {75, 2}, {175, 97}},
         {{5, 50}, {45, 50}, {55, 50}, {195, 50}}},
        {"blinds done", TransitionKind::BlindsOut, 1, {}, {{25, 50}, {125, 50}}},
        {"zoom draws the whole element", TransitionKind::ZoomIn, 0.5, {{2, 2}, {100, 50}}, {}},
    };
    // At half way each 50 pixel strip keeps its middle 25. The first keeps 12.5..37.5, so 25 is
    // red while 5 and 45 are white; the second keeps 62.5..87.5, so 55 is white and 75 red.
    const Symbol s = symbolOf({itemOf({rectShape(0, 0, 200, 100)})});
    for (const TransitionCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto e = make(&s);
        // The fourth value is the number of strips and the last the progress, from 0 to 1, which
        // is set here directly instead of being reached by playing frames.
        e->transition = Transition{c.kind, 10, 5, 4, c.progress};
        Renderer r;
        for (const auto& canvas : {uncached(*e, 200, 100), cached(r, *e, 200, 100)}) {
            for (auto [x, y] : c.drawn) EXPECT_TRUE(pixelIs(*canvas, x, y, kRed));
            for (auto [x, y] : c.empty) EXPECT_TRUE(pixelIs(*canvas, x, y, kWhite));
        }
    }

    const auto blinds = make(&s);
    blinds->transition = Transition{TransitionKind::BlindsOut, 10, 5, 4, 0.5};
    const auto canvas = uncached(*blinds, 200, 100);
    int drawn = 0;
    // Red has no green and white has it in full, so low green marks a column still drawn. Four
    // strips with 25 left make 100; the strips' edges fall in the middle of pixels, hence the
    // slack of 4.
    for (int x = 0; x < 200; ++x) drawn += canvas->pixel(x, 50).g < 0.5 ? 1 : 0;
    EXPECT_NEAR(drawn, 100, 4);
}

TEST(RenderTest, GlowColoursJustOutsideTheShapeAndNotFarAway) {
    const Symbol s = symbolOf({itemOf({rectShape(80, 80, 40, 40)})});
    const auto e = make(&s);
    e->glow = Glow{kBlue, 1, 8, 8, 2, 2, true};
    const auto canvas = uncached(*e);
    // The rect ends at x = 120, so this pixel is 2 outside it. White is full of blue too, so it is
    // the drop in red that proves the glow is there.
    const Color near = canvas->pixel(122, 100);
    EXPECT_GT(near.b, 0.9);
    EXPECT_LT(near.r, 0.9);
    EXPECT_TRUE(pixelIs(*canvas, 100, 100, kRed));
    EXPECT_TRUE(pixelIs(*canvas, 150, 100, kWhite));
    EXPECT_TRUE(pixelIs(*canvas, 100, 40, kWhite));

    // An inner glow tints the shape along its edges, neither its middle nor what lies outside.
    e->glow = Glow{kBlue, 1, 8, 8, 2, 1, false};
    const auto inner = uncached(*e);
    // One pixel inside the left edge. The shape's own red has no blue, so what blue there is comes
    // from the glow.
    EXPECT_GT(inner->pixel(81, 100).b, 0.3);
    EXPECT_TRUE(pixelIs(*inner, 100, 100, kRed));
    EXPECT_TRUE(pixelIs(*inner, 123, 100, kWhite));
}

TEST(RenderTest, TextDrawsInsideItsBoxWrappedAndAligned) {
    struct Case {
        const char* align;
        bool left, right;  // dark pixels in the box's left and right halves
    };
    // The box spans x 20..180 and is split at 100, so a centred word leaves ink on both sides.
    for (const Case& c :
         {Case{"left", true, false}, Case{"right", false, true}, Case{"center", true, true}}) {
        SCOPED_TRACE(c.align);
        const Symbol s = symbolOf({itemOf({textShape("Stir", 20, 20, 160, 40, c.align)})});
        const auto canvas = uncached(*make(&s));
        EXPECT_EQ(countDark(*canvas, 20, 20, 100, 60) > 0, c.left);
        EXPECT_EQ(countDark(*canvas, 100, 20, 180, 60) > 0, c.right);
        // One line sits in the middle of its box, clear of the box's top and bottom.
        EXPECT_EQ(countDark(*canvas, 0, 0, 200, 26) + countDark(*canvas, 0, 54, 200, 200), 0);
    }

    // Words that do not fit the width go on to further lines, within the width, down from the
    // top of a box too small for them.
    const Symbol s =
        symbolOf({itemOf({textShape("Pour the cream into the pan", 50, 10, 100, 30, "center")})});
    const auto e = make(&s);
    Renderer r;
    for (const auto& canvas : {uncached(*e), cached(r, *e)}) {
        // Nothing may stick out at the sides of the box, x 50..150, by more than 2 pixels.
        EXPECT_EQ(countDark(*canvas, 0, 0, 48, 200) + countDark(*canvas, 152, 0, 200, 200), 0);
        // Ink in the top 6 rows shows that the lines start at the top of the box and are not
        // centred on it, as a single line that fits would be.
        EXPECT_GT(countDark(*canvas, 50, 10, 150, 16), 0);
        // The box ends at y = 40, yet ink is expected from 70 on: lines that do not fit run over
        // the bottom and are not cut off.
        EXPECT_GT(countDark(*canvas, 50, 70, 150, 200), 0);
    }
}

// Text is laid out at its own size and drawn under its element's transform: here its box, far
// off the canvas in its own units, is brought into view at twice its size.
TEST(RenderTest, TextShowsWhereAndAsLargeAsItsTransformPutsIt) {
    const Symbol s = symbolOf({itemOf({textShape("Stir", -1000, -1000, 80, 40, "left")})});
    int inkAtOne = 0;
    for (double scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        const auto e = make(&s);
        e->setScale(scale);
        // At scale 2 the box's corner goes from -1000 to -2000, and 2010 brings it back to 10.
        e->moveTo(1000 * scale + 10, 1000 * scale + 10);  // the box's top left at (10, 10)
        const int right = 10 + int(80 * scale), bottom = 10 + int(40 * scale);
        Renderer r;
        for (const auto& canvas : {uncached(*e), cached(r, *e)}) {
            const int ink = countDark(*canvas, 10, 10, right, bottom);
            // The whole canvas holds as much ink as the box alone, so none of it lies outside.
            EXPECT_EQ(countDark(*canvas, 0, 0, 200, 200), ink) << "all of it inside its box";
            if (scale == 1) {
                EXPECT_GT(ink, 50);
                // The second pass needs this count, so scale 1 has to come first in the list.
                inkAtOne = ink;
            } else {
                // Twice the width and height is four times the area; the slack lets the count lie
                // between 3 and 5 times the first.
                EXPECT_NEAR(ink, 4 * inkAtOne, inkAtOne) << "twice as wide and as high";
            }
        }
    }
}

// Text has one shape at every size: small text scaled up is large text, its lines broken at
// the same words, whatever sizes were drawn before it.
TEST(RenderTest, TextOfAnySizeScaledIsTheSameTextAtAnother) {
    const std::string words = "Put the chicken in the marinade";
    // The box is 11 by 4 times the font size, and every call keeps size * scale at 40, so on the
    // canvas it is 440 x 160 each time. The height is measured in the text's own units and
    // multiplied by the scale to compare in pixels.
    const auto drawn = [&](double size, double scale) {
        auto c = std::make_unique<CairoCanvas>(460, 200);
        c->setTransform({scale, 0, 0, scale, 10, 10});
        const TextStyle style{size, true, TextAlign::Center};
        c->fillText(words, {0, 0, 11 * size, 4 * size}, style, {0, 0, 0, 1});
        const double high = c->textHeight(words, 11 * size, style) * scale;
        return std::make_pair(std::move(c), high);
    };
    const auto [large, high] = drawn(40, 1);
    ASSERT_GT(high, 80) << "two lines";
    ASSERT_LT(high, 120);
    // The sizes lie on both sides of 40: the text at 8.5 is enlarged about 4.7 times and the text
    // at 80 is halved.
    for (double size : {8.5, 13.0, 21.0, 29.4, 80.0}) {
        SCOPED_TRACE(size);
        const auto [scaled, scaledHigh] = drawn(size, 40 / size);
        EXPECT_NEAR(scaledHigh, high, 1e-6);
        int differ = 0, ink = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 460; ++x) {
                // These canvases are not cleared to white, so alpha alone tells how much ink a
                // pixel has.
                const double a = large->pixel(x, y).a, b = scaled->pixel(x, y).a;
                ink += a > 0.5;
                // Differences of up to 2 steps of 255 are let through; the half keeps rounding in
                // the division from deciding.
                differ += std::abs(a - b) > 2.5 / 255;
            }
        // Two empty canvases would agree as well, so there has to be ink to compare.
        EXPECT_GT(ink, 1000);
        EXPECT_EQ(differ, 0);
    }
}

TEST(RenderTest, DrawingSurfaceLinesShowAboveArtAndChildren) {
    const Symbol red = symbolOf({itemOf({rectShape(0, 0, 200, 100)})});
    const auto e = make(&red);
    // The child covers the same area as its parent's art, so the lines must come after both to be
    // seen.
    e->addChild(make(&red));
    e->drawing = std::make_shared<Drawing>();
    e->drawing->lineStyle(4, kBlue);
    // The line is 4 wide and centred on y = 50, so it covers about 48..52 and leaves (50, 60) red.
    e->drawing->moveTo(10, 50);
    e->drawing->lineTo(100, 50);
    e->drawing->lineTo(100, 90);
    const auto canvas = uncached(*e, 200, 100);
    EXPECT_TRUE(pixelIs(*canvas, 50, 50, kBlue));
    EXPECT_TRUE(pixelIs(*canvas, 100, 80, kBlue));
    EXPECT_TRUE(pixelIs(*canvas, 50, 60, kRed));
    // The Drawing stays attached to the element, now with no lines in it.
    e->drawing->clear();
    EXPECT_TRUE(pixelIs(*uncached(*e, 200, 100), 50, 50, kRed));
}

// A scene of every kind of art at fractional positions, with a fading group and a glow.
struct Busy {
    // The symbols are declared before the elements that refer to them, so they are destroyed after
    // them. The elements hold the addresses of these members, so a Busy must stay where it was
    // made.
    Symbol back =
        symbolOf({itemOf({rectShape(0, 0, 800, 600, {0.9, 0.85, 0.6, 1}),
                          textShape("Add the chicken to the pan", 200, 20, 400, 40, "center")})});
    Symbol bowl = [] {
        Shape e;
        e.kind = ShapeKind::Ellipse;
        e.x = -40, e.y = -20, e.w = 80, e.h = 40;
        e.fill = Color{0.3, 0.5, 0.9, 1};
        e.stroke = Color{0, 0, 0, 1};
        e.strokeWidth = 3;
        Shape p;
        p.kind = ShapeKind::Path;
        p.path = {
            {'M', {-30, 0}}, {'Q', {0, 40, 30, 0}}, {'C', {20, -10, -20, -10, -30, 0}}, {'Z', {}}};
        p.fill = Color{0.9, 0.9, 0.9, 0.8};
        Shape r = rectShape(-10, -40, 20, 20, {0.2, 0.7, 0.2, 1});
        r.radius = 5;
        return symbolOf({itemOf({e, p, r}),
                         itemOf({rectShape(-5, -5, 10, 10)}, 1, 1, {{1, {0, 0}}, {5, {20, 0}}})});
    }();
    std::shared_ptr<Element> root = holder();
    std::vector<std::shared_ptr<Element>> bowls;

    Busy() {
        root->addChild(make(&back));
        for (int i = 0; i < 6; ++i) {
            // Place, width and rotation differ from bowl to bowl, and the fractions keep edges off
            // whole pixels, where a copy drawn slightly out of place would show.
            bowls.push_back(
                make(&bowl, {100.3 + 110 * i, 200.6 + 40 * i, 1 + 0.1 * i, 1, 7.0 * i, 1}));
            root->addChild(bowls.back());
        }
        bowls[1]->setAlpha(0.5);
        bowls[2]->glow = Glow{{1, 1, 0, 1}, 1, 6, 6, 2, 1, true};
        bowls[3]->addChild(make(&bowl, {10.25, 10.75, 0.5, 0.5}));
    }
};

TEST(RenderTest, CachedAndUncachedRendersGiveTheSamePixels) {
    Busy scene;
    for (auto [w, h, threads] : std::vector<std::tuple<int, int, int>>{
             {800, 600, 0}, {1096, 822, 0}, {800, 600, 3}, {1096, 822, 3}}) {
        SCOPED_TRACE(testing::Message() << w << " wide, " << threads << " recording threads");
        Renderer r;
        r.setRecordingThreads(threads);
        // 800 x 600 is the stage at scale 1; 1096 x 822 is the same shape at 1.37, so there the
        // copies have to be recorded at a fractional scale.
        const View view = letterbox(w, h);
        const auto cold = uncached(*scene.root, w, h, view);
        // A new screen's first frame is drawn from copies recorded for it.
        EXPECT_LE(maxChannelDifference(*cold, *draw(r, *scene.root, w, h, view)), 1);
        // The copies must exist after one single frame, or the comparison above would have tested
        // straight drawing only.
        EXPECT_GT(r.cachedSurfaces(), 6u);
        const auto warm = cached(r, *scene.root, w, h, view);
        EXPECT_GT(r.cachedSurfaces(), 6u);
        // Compositing a recorded copy rounds once more than drawing straight.
        EXPECT_LE(maxChannelDifference(*cold, *warm), 1);

        // A move by fractions of a pixel after the cache is warm: the bowl must appear at its new
        // place as if freshly drawn. The scene is shared, so the shift stays for the next sizes.
        scene.bowls[4]->moveTo(scene.bowls[4]->x() + 0.4, scene.bowls[4]->y() - 3.7);
        EXPECT_LE(maxChannelDifference(*uncached(*scene.root, w, h, view),
                                       *cached(r, *scene.root, w, h, view)),
                  1);
    }
}

// A window's canvas whose bands are the Cairo canvas's, counted.
class BandedCanvas final : public test::OwnedCairo, public test::PassingCanvas {
  public:
    // OwnedCairo is the first base and is built first, so `real` exists by the time PassingCanvas
    // is given it.
    BandedCanvas(int w, int h) : OwnedCairo(w, h), PassingCanvas(real) {}
    std::unique_ptr<Canvas> band(int y0, int y1) override {
        // Counts the request and hands out the Cairo canvas's own band, so what is drawn on a band
        // goes straight to Cairo.
        ++bands;
        return real.band(y0, y1);
    }
    int bands = 0;
};

TEST(RenderTest, AStageDrawnInBandsAtOnceIsTheStageDrawnWhole) {
    Busy scene;
    // Blinds and an iris clip what crosses the bands' edges.
    scene.bowls[0]->transition = Transition{TransitionKind::BlindsOut, 10, 5, 4, 0.4};
    scene.bowls[5]->transition = Transition{TransitionKind::IrisOut, 10, 5, 20, 0.3};
    for (auto [w, h, caching] : std::vector<std::tuple<int, int, bool>>{
             {1920, 1080, true}, {1096, 822, true}, {1096, 822, false}, {800, 120, true}}) {
        SCOPED_TRACE(testing::Message() << w << " x " << h << (caching ? "" : ", drawn straight"));
        // Both renderers live through the three frames, so the first is drawn with empty caches
        // and the later ones with what was recorded. They differ in the recording threads: the
        // renderer given 3 is the one expected to ask for bands.
        Renderer whole(caching), banded(caching);
        banded.setRecordingThreads(3);
        for (int frame = 0; frame < 3; ++frame) {
            BandedCanvas a(w, h), b(w, h);
            whole.renderStage(*scene.root, a);
            banded.renderStage(*scene.root, b);
            EXPECT_EQ(a.bands, 0);
            // Too few rows for bands: drawn whole.
            EXPECT_EQ(b.bands, h < 512 ? 0 : 8);
            // Unlike the cached and uncached renders, which may differ by one step, the two images
            // must be the same to the byte.
            EXPECT_EQ(maxChannelDifference(a.real, b.real), 0) << "frame " << frame;
            // The next frame finds a warm cache but one bowl elsewhere, at another fraction of a
            // pixel and possibly across other bands.
            scene.bowls[4]->moveTo(scene.bowls[4]->x() + 0.4, scene.bowls[4]->y() + 37.3);
        }
    }
}

TEST(RenderTest, StageIsLetterboxedIntoAnyPixelSize) {
    struct Case {
        int w, h;
        View want;
    };
    // The smaller of the two ratios sets the scale, and what is left over is shared by two equal
    // bars. For 1920 x 1080 the ratios are 2.4 and 1.8; at 1.8 the stage is 1440 wide and (1920 -
    // 1440) / 2 = 240 is the bar. A width of 0 gives scale 1 with no offset.
    for (const Case& c :
         {Case{800, 600, {1, 0, 0}}, Case{1600, 600, {1, 400, 0}}, Case{1920, 1080, {1.8, 240, 0}},
          Case{400, 600, {0.5, 0, 150}}, Case{0, 600, {1, 0, 0}}}) {
        const View v = letterbox(c.w, c.h);
        EXPECT_DOUBLE_EQ(v.scale, c.want.scale) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(v.x, c.want.x) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(v.y, c.want.y) << c.w << "x" << c.h;
    }

    // Art beyond the stage stays out of the bars.
    const Symbol s = symbolOf({itemOf({rectShape(-100, 100, 300, 100)})});
    const auto root = holder();
    root->addChild(make(&s));
    CairoCanvas canvas(1600, 600);
    Renderer r;
    r.renderStage(*root, canvas);
    // The stage fills x 400..1200 here and the rect, -100..200 on the stage, falls on 300..600. So
    // 350 lies in the rect but in the bar and is black, 450 is red, 650 is bare stage and 1250 is
    // in the right bar.
    EXPECT_TRUE(pixelIs(canvas, 350, 150, {0, 0, 0, 1}));
    EXPECT_TRUE(pixelIs(canvas, 450, 150, kRed));
    EXPECT_TRUE(pixelIs(canvas, 650, 150, kWhite));
    EXPECT_TRUE(pixelIs(canvas, 1250, 150, {0, 0, 0, 1}));
}

TEST(RenderTest, SnapshotWritesAStagePng) {
    const Symbol s = symbolOf({itemOf({rectShape(100, 100, 50, 50)})});
    const auto root = holder();
    root->addChild(make(&s));
    // The process id in the name keeps test runs going on at the same time from sharing a file.
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("render_test_" + std::to_string(::getpid()) + ".png"))
                                 .string();
    std::string error;
    ASSERT_TRUE(snapshot(*root, 800, 600, path, error)) << error;

    cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(png), 800);
    EXPECT_EQ(cairo_image_surface_get_height(png), 600);
    // Cairo stores a pixel as one 32-bit word in the machine's byte order, with red, green and
    // blue below the top byte. Read as a word, opaque red is 0xffff0000 on any machine.
    const auto word = [&](int x, int y) {
        const unsigned char* d = cairo_image_surface_get_data(png);
        return *reinterpret_cast<const uint32_t*>(d + y * cairo_image_surface_get_stride(png) +
                                                  x * 4);
    };
    EXPECT_EQ(word(125, 125), 0xffff0000u);
    EXPECT_EQ(word(10, 10), 0xffffffffu);
    cairo_surface_destroy(png);
    // Removed before the calls that must fail, so that the last check can tell that the snapshot
    // of width 0 wrote no file.
    std::remove(path.c_str());

    EXPECT_FALSE(snapshot(*root, 800, 600, "/nonexistent-dir/shot.png", error));
    // The message has to name the file that could not be written.
    EXPECT_NE(error.find("/nonexistent-dir/shot.png"), std::string::npos);
    EXPECT_FALSE(snapshot(*root, 0, 600, path, error));
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(RenderTest, BadInputDrawsWhatItCanAndLeavesTheRestIntact) {
    struct Case {
        const char* name;
        // Changes the element, its symbol or both, before anything has been drawn.
        std::function<void(Element&, Symbol&)> spoil;
    };
    const std::vector<Case> cases = {
        {"scaled to nothing", [](Element& e, Symbol&) { e.setScale(0); }},
        {"position not a number", [](Element& e, Symbol&) { e.moveTo(std::nan(""), 5); }},
        {"enormous scale", [](Element& e, Symbol&) { e.setScale(1e12); }},
        {"no strips",
         [](Element& e, Symbol&) {
             e.transition = Transition{TransitionKind::BlindsOut, 1, 0, -3, 0.5};
         }},
        {"progress not a number",
         [](Element& e, Symbol&) {
             e.transition = Transition{TransitionKind::IrisOut, 1, 0, 4, std::nan("")};
         }},
        {"huge glow",
         [](Element& e, Symbol&) { e.glow = Glow{kBlue, 1, 1e9, -5, 1e9, 1000, false}; }},
        {"glow on nothing",
         [](Element& e, Symbol& s) {
             s.art.clear();
             e.glow = Glow{};
         }},
        {"invalid text",
         [](Element&, Symbol& s) {
             // The bytes ff and fe occur in no valid UTF-8. The box has a negative width and the
             // alignment is no known word.
             s.art[0].shapes.push_back(textShape("bad \xff\xfe utf-8", 0, 0, -10, 0, "up"));
         }},
        {"huge text",
         [](Element&, Symbol& s) {
             auto t = textShape("x", 0, 0, 1e300, 1e300, "left");
             t.fontSize = 1e9;
             s.art[0].shapes.push_back(t);
         }},
        {"degenerate shapes",
         [](Element&, Symbol& s) {
             Shape e;
             e.kind = ShapeKind::Ellipse;
             e.w = -4, e.h = 0;
             Shape p;
             p.kind = ShapeKind::Path;
             // The path opens with a curve before any starting point, goes on with an unknown
             // command and ends at a point that is not a number.
             p.path = {{'Q', {1, 1, 2, 2}}, {'?', {}}, {'L', {std::nan(""), 0}}};
             Shape r = rectShape(0, 0, -10, 1e308);
             r.radius = -3;
             r.stroke = Color{std::nan(""), 2, -1, 1};
             r.strokeWidth = std::nan("");
             s.art[0].shapes.insert(s.art[0].shapes.end(), {e, p, r});
         }},
        {"drawing with no width",
         [](Element& e, Symbol&) {
             e.drawing = std::make_shared<Drawing>();
             // A width of 0, and then a line with no moveTo before it.
             e.drawing->lineStyle(0, kBlue);
             e.drawing->lineTo(std::nan(""), 1e300);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both symbols are built anew for each case, since some of the cases change the symbol
        // itself.
        Symbol spoilt = symbolOf({itemOf({rectShape(0, 0, 20, 20, kBlue)})});
        const Symbol fine = symbolOf({itemOf({rectShape(0, 0, 20, 20)})});
        const auto root = holder();
        // The alpha of 0.7 makes the element fade as a group, so the bad values go through that
        // way of drawing too.
        const auto bad = make(&spoilt, {10, 10, 1, 1, 0, 0.7});
        c.spoil(*bad, spoilt);
        // The spoilt element is added first and the sound one is drawn after it. A Cairo context
        // that has run into an error ignores further drawing, so the red square also shows that no
        // such error was left behind.
        root->addChild(bad);
        root->addChild(make(&fine, {150, 150}));
        Renderer r;
        // What the spoilt element itself looks like is left open; the check is on its neighbour,
        // which covers 150..170 both ways.
        EXPECT_TRUE(pixelIs(*uncached(*root), 160, 160, kRed));
        EXPECT_TRUE(pixelIs(*cached(r, *root), 160, 160, kRed));
    }
}

}  // namespace
}  // namespace cg
