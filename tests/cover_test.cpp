// Art that an opaque rectangle painted later hides on the whole stage is neither recorded nor
// drawn, and the picture is the one drawn with it: on small stages built for the purpose, and on
// every tick of every walkthrough at the stage's size and letterboxed at full HD.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/drawing.h"
#include "platform/render.h"
#include "support.h"
#include "support/counting_canvas.h"

namespace cg::test {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kGreen{0, 1, 0, 1};

Shape rect(double x, double y, double w, double h, Color fill) {
    Shape s;
    s.x = x, s.y = y, s.w = w, s.h = h;
    s.fill = fill;
    return s;
}

Symbol symbolOf(std::vector<std::vector<Shape>> items) {
    Symbol s;
    s.name = "art";
    for (auto& shapes : items) {
        ArtItem item;
        item.shapes = std::move(shapes);
        s.art.push_back(std::move(item));
    }
    return s;
}

// A menu beneath (art, a child and drawn lines) and a screen over it whose own art may cover the
// stage, with art of its own on top.
struct Scene {
    Symbol under = symbolOf({{rect(0, 0, 100, 90, kBlue)}, {rect(10, 10, 20, 20, kGreen)}});
    Symbol top = symbolOf({{rect(40, 40, 20, 20, kGreen)}});
    Symbol cover;
    std::shared_ptr<Element> root = std::make_shared<Element>(nullptr, nullptr, "root");
    std::shared_ptr<Element> screen;

    Scene(std::vector<std::vector<Shape>> coverArt, Pose pose)
        : cover(symbolOf(std::move(coverArt))) {
        auto menu = std::make_shared<Element>(nullptr, &under, "menu");
        menu->addChild(std::make_shared<Element>(nullptr, &top, "button"));
        menu->drawing = std::make_shared<Drawing>();
        menu->drawing->lineStyle(3, kRed);
        menu->drawing->lineTo(90, 90);
        root->addChild(menu);
        auto holder = std::make_shared<Element>(nullptr, nullptr, "container");
        screen = std::make_shared<Element>(nullptr, &cover, "screen");
        screen->poseForEffects() = pose;
        auto button = std::make_shared<Element>(nullptr, &top, "button");
        button->poseForEffects() = {20, 20};
        screen->addChild(button);
        holder->addChild(screen);
        root->addChild(holder);
    }
};

// The third frame (the art recorded by then) drawn with and without culling.
struct Drawn {
    int draws = 0, plainDraws = 0;
    std::size_t surfaces = 0, plainSurfaces = 0;
    bool same = true;
};

Drawn drawBoth(const Element& root, bool caching, int w, int h, int stageW = 100,
               int stageH = 100) {
    Renderer culled(caching), plain(caching);
    plain.setCulling(false);
    Drawn d;
    for (int i = 0; i < 3; ++i) {
        CountingCanvas a(w, h), b(w, h);
        culled.renderStage(root, a, stageW, stageH);
        plain.renderStage(root, b, stageW, stageH);
        d.same = d.same && samePixels(a.real, b.real);
        d.draws = a.draws;
        d.plainDraws = b.draws;
    }
    d.surfaces = culled.cachedSurfaces();
    d.plainSurfaces = plain.cachedSurfaces();
    return d;
}

TEST(CoverTest, OnlyAnOpaqueRectangleOverTheWholeStageHidesWhatIsBeneath) {
    const Color halfRed{1, 0, 0, 0.5};
    Shape rounded = rect(0, 0, 100, 100, kRed);
    rounded.radius = 4;
    Shape outline = rect(0, 0, 100, 100, kRed);
    outline.fill.reset();
    outline.stroke = kRed;
    struct Case {
        const char* what;
        std::vector<std::vector<Shape>> art;
        Pose pose;
        std::function<void(Element&)> change;
        bool hides;
    };
    const std::vector<Case> cases = {
        {"the stage exactly", {{rect(0, 0, 100, 100, kRed)}}, {}, {}, true},
        {"past the stage", {{rect(-10, -5, 130, 120, kRed)}}, {}, {}, true},
        {"moved and scaled onto it", {{rect(-25, 0, 50, 50, kRed)}}, {50, 0, 2, 2}, {}, true},
        {"after a smaller shape of its item",
         {{rect(0, 0, 5, 5, kBlue), rect(0, 0, 100, 100, kRed)}},
         {},
         {},
         true},
        {"in two parts meeting on a pixel's edge",
         {{rect(0, 0, 100, 50, kRed), rect(0, 50, 100, 50, kBlue)}},
         {},
         {},
         true},
        {"in two parts meeting within a pixel",
         {{rect(0, 0, 100, 50.5, kRed), rect(0, 50.5, 100, 49.5, kBlue)}},
         {},
         {},
         false},
        {"a pixel short", {{rect(0, 0, 100, 99, kRed)}}, {}, {}, false},
        {"half transparent", {{rect(0, 0, 100, 100, halfRed)}}, {}, {}, false},
        {"faded", {{rect(0, 0, 100, 100, kRed)}}, {0, 0, 1, 1, 0, 0.5}, {}, false},
        {"turned a little", {{rect(-50, -50, 200, 200, kRed)}}, {0, 0, 1, 1, 5}, {}, false},
        {"rounded", {{rounded}}, {}, {}, false},
        {"outlined", {{outline}}, {}, {}, false},
        {"glowing",
         {{rect(0, 0, 100, 100, kRed)}},
         {},
         [](Element& e) { e.glow = Glow{kGreen}; },
         false},
        {"in a transition",
         {{rect(0, 0, 100, 100, kRed)}},
         {},
         [](Element& e) { e.transition = Transition{TransitionKind::ZoomIn}; },
         false},
        {"hidden itself",
         {{rect(0, 0, 100, 100, kRed)}},
         {},
         [](Element& e) { e.setVisible(false); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene(c.art, c.pose);
        if (c.change) c.change(*scene.screen);
        // At the stage's size, letterboxed on whole pixels, drawn straight and cached.
        for (const auto& [w, h] : {std::pair{100, 100}, std::pair{160, 100}}) {
            for (const bool caching : {false, true}) {
                const Drawn d = drawBoth(*scene.root, caching, w, h);
                EXPECT_TRUE(d.same) << w << "x" << h << (caching ? " cached" : " straight");
                if (c.hides) {
                    EXPECT_LT(d.draws, d.plainDraws) << w << "x" << h;
                    if (caching) {
                        EXPECT_LT(d.surfaces, d.plainSurfaces) << w << "x" << h;
                    }
                } else {
                    EXPECT_EQ(d.draws, d.plainDraws) << w << "x" << h;
                    EXPECT_EQ(d.surfaces, d.plainSurfaces) << w << "x" << h;
                }
            }
        }
    }
}

TEST(CoverTest, WhatIsHiddenIsLeftOutAndNothingElse) {
    Scene scene({{rect(0, 0, 100, 100, kRed)}}, {});
    // Straight: the cover and the button over it; the menu's art, child and lines are left out.
    const Drawn straight = drawBoth(*scene.root, false, 100, 100);
    EXPECT_EQ(straight.draws, 2);
    EXPECT_EQ(straight.plainDraws, 6);  // the menu's two rects, its button and lines besides
    // Cached: only the cover's and its button's art is recorded.
    const Drawn cached = drawBoth(*scene.root, true, 100, 100);
    EXPECT_EQ(cached.surfaces, 2u);
    EXPECT_EQ(cached.plainSurfaces, 3u);  // the menu's art too (the buttons share theirs)

    // The bars beside a covered stage are drawn as ever.
    Renderer r;
    CountingCanvas wide(160, 100);
    r.renderStage(*scene.root, wide, 100, 100);
    const unsigned char* bar = wide.real.data() + 50 * wide.real.stride() + 10 * 4;
    EXPECT_EQ(bar[0] | bar[1] | bar[2], 0);
    EXPECT_EQ(bar[3], 255);

    // A stage whose edge falls within a pixel shows a sliver of what is beneath along it:
    // nothing is left out.
    const Drawn fractional = drawBoth(*scene.root, false, 200, 100, 100, 60);
    EXPECT_TRUE(fractional.same);
    EXPECT_EQ(fractional.draws, fractional.plainDraws);

    // Drawn without the stage (a probe, a test), nothing is taken as covered.
    Renderer straightOnly(false);
    CountingCanvas probe(100, 100);
    straightOnly.render(*scene.root, probe, View{});
    EXPECT_EQ(probe.draws, 6);
}

std::vector<std::string> walkthroughs() {
    std::vector<std::string> names;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(COOKGAME_ASSETS_DIR) + "/walkthroughs"))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class WalkthroughCover : public testing::TestWithParam<std::string> {};

// The app played through a walkthrough, each tick drawn with culling, recording ahead as the
// desktop game does, and without, at the stage's size and letterboxed at full HD.
TEST_P(WalkthroughCover, EveryTickDrawsTheSamePictureWithLessDrawn) {
    AppRun app;
    struct Size {
        Size(int width, int height) : w(width), h(height) {}
        int w, h;
        Renderer culled, plain;
        int frames = 0, lighter = 0, differing = 0;
    };
    Size sizes[] = {{800, 600}, {1920, 1080}};
    sizes[0].culled.setRecordingThreads(2);
    sizes[0].culled.recordAheadFor(*app.stage);
    for (Size& s : sizes) s.plain.setCulling(false);
    const auto frame = [&] {
        for (Size& s : sizes) {
            s.culled.settleAhead(1.0);
            CountingCanvas a(s.w, s.h), b(s.w, s.h);
            s.culled.renderStage(app.stage->root(), a);
            s.plain.renderStage(app.stage->root(), b);
            ++s.frames;
            s.lighter += a.draws < b.draws;
            if (samePixels(a.real, b.real)) continue;
            // The renderer drawing everything holds the hidden art too; once either fills its
            // budget, art one draws straight the other may draw from its recorded copy, whose
            // antialiased edges may be a few steps apart (a panel's rounded outline at full HD:
            // 7). Anywhere else the pictures are the same to the byte; art left out or shown
            // through differs far more.
            const bool crowded = s.plain.crowded() || s.culled.crowded();
            const int step = maxChannelDifference(a.real, b.real);
            if ((!crowded || step > 8) && s.differing++ == 0)
                ADD_FAILURE() << s.w << "x" << s.h << " differs first on frame " << s.frames
                              << " by " << step;
        }
    };
    app.runner->afterTick = frame;
    frame();
    std::ifstream in(std::string(COOKGAME_ASSETS_DIR) + "/walkthroughs/" + GetParam());
    for (std::string line; std::getline(in, line);) {
        bool handled = false;
        const auto result = app.runner->run(line, handled);
        ASSERT_TRUE(!handled || result.value("ok", false)) << line;
    }
    for (const Size& s : sizes) {
        EXPECT_EQ(s.differing, 0) << s.w << "x" << s.h << " of " << s.frames << " frames";
        // The recipe's screens cover the menu beneath them; at full HD only those whose parts
        // meet on whole pixels.
        if (s.w == 800) {
            EXPECT_GT(s.lighter * 2, s.frames);
        } else {
            EXPECT_GT(s.lighter, 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Walkthroughs, WalkthroughCover, testing::ValuesIn(walkthroughs()),
                         [](const testing::TestParamInfo<std::string>& p) { return p.param; });

}  // namespace
}  // namespace cg::test
