// A recipe's first screen recorded while its movie loads, and a timeline's next page and next
// frame and the tweens' next poses in a frame's spare time: the frame that shows them takes the
// recorded art over, and every frame, predicted or not, is the picture drawn without it (but for
// the rounding of a copy where the other draws straight).
#include <gtest/gtest.h>

#include <memory>

#include "platform/ahead.h"
#include "platform/cairo/cairo_canvas.h"
#include "platform/render.h"
#include "platform/stage.h"
#include "support.h"
#include "support/counting_canvas.h"

namespace cg::test {
namespace {

// The app from its start, drawn each tick by a renderer that records ahead and by one that does
// not, at a size where the view scales the stage, with bars beside it. The stage lands on whole
// pixels there: where it does not, a copy and a straight drawing differ more at the stage's edge
// and where art meets within a pixel, and a page's first frame shows the copy that all its later
// frames show.
struct TwoRenderers {
    AppRun app;
    Renderer ahead, plain;
    int w = 1700, h = 1200;
    int aheadSurfaces = 0, plainSurfaces = 0, aheadDraws = 0, plainDraws = 0;
    bool same = true;
    // A page recorded ahead is drawn from its copy on its first frame, and a playing timeline's
    // next frame from the copy recorded for it, where the renderer without drew them straight (a
    // lone newcomer). Their edges land on the same 256th of a pixel in both but for the last
    // bit of a double: where that tips an edge across one of the rasteriser's 15 rows a pixel,
    // an edge that runs almost level covers up to a fifteenth more or less (17 steps).
    static constexpr int kCopyRounding = 17;

    TwoRenderers() {
        ahead.setRecordingThreads(2);
        ahead.recordAheadFor(*app.stage);
        app.runner->beforeTick = [this] {
            ahead.prepareNextPages(app.stage->root(), app.stage->nextPoses());
        };
        app.runner->afterTick = [this] { frame(); };
        frame();
    }
    void frame() {
        // What records ahead is given the time the game idles between ticks.
        ahead.settleAhead(1.0);
        CountingCanvas a(w, h), p(w, h);
        ahead.renderStage(app.stage->root(), a);
        plain.renderStage(app.stage->root(), p);
        aheadSurfaces = a.surfaces();
        plainSurfaces = p.surfaces();
        aheadDraws = a.draws;
        plainDraws = p.draws;
        same = same && (samePixels(a.real, p.real) ||
                        maxChannelDifference(a.real, p.real) <= kCopyRounding);
    }
};

TEST(AheadTest, ARecipesFirstScreenIsRecordedWhileItLoadsAndDrawsTheSame) {
    TwoRenderers r;
    r.app("until state title within 200");
    r.app("click shell/playBut");
    r.app("until state menu");
    r.app("tick 60");  // the menu settles, its art recorded
    ASSERT_TRUE(r.same);
    r.app("click shell/baked");
    // The click's frame; the load ends and the title shows on the next tick.
    r.app("tick 1");
    EXPECT_EQ(r.app.stage->hosted()->screen(), "title");
    EXPECT_GT(r.plainSurfaces, 4) << "the title's art is new: recorded in its frame";
    // What the menu beneath it newly shows is still recorded in the frame.
    EXPECT_LE(r.aheadSurfaces * 3, r.plainSurfaces)
        << "the title's art was recorded ahead: " << r.aheadSurfaces << " of " << r.plainSurfaces
        << " surfaces made in its frame";
    EXPECT_TRUE(r.same);
    EXPECT_GT(r.ahead.peakCachedBytes(), 0u);

    // Screens that nothing predicted are recorded in their frames, as without recording ahead.
    r.app("click game/playBut");
    r.app("tick 40");
    EXPECT_NE(r.app.stage->hosted()->screen(), "title");
    EXPECT_TRUE(r.same);
}

TEST(AheadTest, TheNextPageIsRecordedInSpareTime) {
    TwoRenderers r;
    // The intro plays on to the title, whose page is recorded while it plays; the title's
    // frame draws it from its copy.
    r.app("until state title within 200");
    // Its shapes drawn straight, against a few copies.
    EXPECT_GT(r.plainDraws, 100);
    EXPECT_LT(r.aheadDraws * 4, r.plainDraws);
    EXPECT_EQ(r.aheadSurfaces, 0) << "nothing left to record in the title's frame";
    // On to the menu, its page recorded while the title waits.
    r.app("click shell/playBut");
    r.app("until state menu");
    r.app("tick 30");
    EXPECT_TRUE(r.same);
}

TEST(AheadTest, APlayingTimelinesNextFrameIsRecordedInSpareTime) {
    TwoRenderers r;
    // The intro plays: its art comes in turning, growing and sliding, at new poses every frame.
    r.app("tick 3");
    int aheadMade = 0, plainMade = 0, aheadDraws = 0, plainDraws = 0;
    for (int i = 0; i < 12; ++i) {
        r.app("tick 1");
        aheadMade += r.aheadSurfaces;
        plainMade += r.plainSurfaces;
        aheadDraws += r.aheadDraws;
        plainDraws += r.plainDraws;
    }
    // Without, the frames record the new poses or draw them straight.
    EXPECT_EQ(aheadMade, 0) << "each frame's poses were recorded before it";
    EXPECT_GT(plainMade, 0);
    EXPECT_LT(aheadDraws * 2, plainDraws) << "the frames draw copies, not shapes";
    EXPECT_TRUE(r.same);
}

TEST(AheadTest, TheTweensNextPosesAreRecordedInSpareTime) {
    Fixture f(R"({
      "format": "cookgame-movie/1", "stage": {"width": 800, "height": 600}, "fps": 30,
      "root": "main",
      "symbols": {
        "main": {"children": [
          {"name": "a", "symbol": "bowl", "x": 150, "y": 300},
          {"name": "b", "symbol": "bowl", "x": 400, "y": 300},
          {"name": "c", "symbol": "bowl", "x": 650, "y": 300}
        ]},
        "bowl": {"art": [{"shapes": [
          {"ellipse": [-80, -50, 160, 100], "fill": "#cc6633", "stroke": "#402010", "width": 6}]}]}
      }
    })");
    Renderer ahead, plain;
    ahead.setRecordingThreads(2);
    CountingCanvas first(800, 600);
    ahead.renderStage(f.stage->root(), first);
    f.stage->transition(*f.el("a").get(), TransitionKind::ZoomIn, 0.5);
    f.stage->tween(*f.el("b").get(), TweenProp::Scale, 0.5, 1.5, 0.5, Ease::StrongOut);
    f.stage->tween(*f.el("c").get(), TweenProp::Y, 300, 420.3, 0.5, Ease::Linear);
    for (int i = 0; i < 15; ++i) {
        ahead.prepareNextPages(f.stage->root(), f.stage->nextPoses());
        f.stage->tick();
        CountingCanvas a(800, 600), p(800, 600);
        ahead.renderStage(f.stage->root(), a);
        plain.renderStage(f.stage->root(), p);
        EXPECT_EQ(a.surfaces(), 0) << "tick " << i << ": its poses were recorded before it";
        EXPECT_EQ(a.draws, 3) << "tick " << i << ": three copies";
        EXPECT_EQ(p.draws, 6) << "tick " << i << ": filled and stroked straight";
        EXPECT_LE(maxChannelDifference(a.real, p.real), TwoRenderers::kCopyRounding)
            << "tick " << i;
    }
}

TEST(AheadTest, TheElementsANextPageMakesAreRecordedBeforeTheyExist) {
    Fixture f(R"({
      "format": "cookgame-movie/1", "stage": {"width": 800, "height": 600}, "fps": 30,
      "root": "main",
      "symbols": {
        "main": {"frames": 2, "labels": {"first": 1, "second": 2}, "children": [
          {"name": "jug", "symbol": "jug", "x": 100, "y": 100, "frames": [2, 2]},
          {"name": "pan", "symbol": "pan", "x": 300.5, "y": 100, "frames": [2, 2]},
          {"name": "bowl", "symbol": "pan", "x": 500, "y": 300, "sx": 0.5, "frames": [2, 2]},
          {"name": "shelf", "symbol": "shelf", "x": 0, "y": 400, "frames": [2, 2]}
        ]},
        "jug": {"art": [{"shapes": [{"ellipse": [-40, -60, 80, 120], "fill": "#3366aa"}]}]},
        "pan": {"art": [{"shapes": [
          {"ellipse": [-70, -40, 140, 80], "fill": "#555555", "stroke": "#222222", "width": 4}]}]},
        "shelf": {"art": [{"shapes": [{"rect": [0, 0, 800, 40], "fill": "#996633"}]}],
                  "children": [{"name": "lid", "symbol": "jug", "x": 600, "y": -30}]}
      }
    })");
    f.game->root().show(1);
    Renderer ahead, plain;
    ahead.setRecordingThreads(2);
    CountingCanvas a(800, 600), p(800, 600);
    ahead.renderStage(f.stage->root(), a);
    plain.renderStage(f.stage->root(), p);
    ahead.prepareNextPages(f.stage->root(), f.stage->nextPoses());
    EXPECT_FALSE(f.el("jug")) << "not made yet";

    f.game->root().show(2);
    CountingCanvas a2(800, 600), p2(800, 600);
    ahead.renderStage(f.stage->root(), a2);
    plain.renderStage(f.stage->root(), p2);
    EXPECT_EQ(a2.surfaces(), 0) << "the five newcomers, the shelf's lid too, were recorded ahead";
    EXPECT_GE(p2.surfaces(), 5) << "recorded in the frame";
    EXPECT_LE(maxChannelDifference(a2.real, p2.real), TwoRenderers::kCopyRounding);
}

// What a click shows, that no timeline foretold (five pans it makes visible), is recorded in the
// spare time before the frame that shows it; a lone newcomer is left to the frames, as is what
// shows while a movie starts loading in its place.
TEST(AheadTest, TheNewArtOfTheTreeAsItStandsIsRecordedInSpareTime) {
    const char* const movieText = R"({
      "format": "cookgame-movie/1", "stage": {"width": 800, "height": 600}, "fps": 30,
      "root": "main",
      "symbols": {
        "main": {"children": [
          {"name": "p1", "symbol": "pan", "x": 100, "y": 100, "visible": false},
          {"name": "p2", "symbol": "pan", "x": 300.5, "y": 100, "visible": false},
          {"name": "p3", "symbol": "pan", "x": 500, "y": 300, "sx": 0.5, "visible": false},
          {"name": "p4", "symbol": "pan", "x": 200, "y": 450.25, "visible": false},
          {"name": "p5", "symbol": "pan", "x": 650, "y": 420, "rot": 10, "visible": false}
        ]},
        "pan": {"art": [{"shapes": [
          {"ellipse": [-70, -40, 140, 80], "fill": "#555555", "stroke": "#222222", "width": 4}]}]}
      }
    })";
    struct Case {
        const char* what;
        int shown;
        bool loading;
        bool recorded;
    };
    for (const Case& c : {Case{"five at once", 5, false, true}, Case{"one alone", 1, false, false},
                          Case{"five as a movie loads", 5, true, false}}) {
        SCOPED_TRACE(c.what);
        Fixture f(movieText);
        Renderer ahead, plain;
        ahead.setRecordingThreads(2);
        ahead.recordAheadFor(*f.stage);
        CountingCanvas first(800, 600);
        ahead.renderStage(f.stage->root(), first);
        for (int i = 1; i <= c.shown; ++i) f.el("p" + std::to_string(i)).visible(true);
        if (c.loading) f.stage->load(f.game->root(), "next");
        const std::size_t before = ahead.cachedSurfaces();
        ahead.prepareNextPages(f.stage->root(), f.stage->nextPoses());
        EXPECT_EQ(ahead.cachedSurfaces() > before, c.recorded);
        if (!c.recorded) continue;
        CountingCanvas a(800, 600), p(800, 600);
        ahead.renderStage(f.stage->root(), a);
        plain.renderStage(f.stage->root(), p);
        EXPECT_EQ(a.surfaces(), 0) << "recorded before the frame";
        EXPECT_EQ(a.draws, 5) << "five copies";
        EXPECT_GE(p.surfaces(), 5) << "recorded in the frame";
        EXPECT_LE(maxChannelDifference(a.real, p.real), TwoRenderers::kCopyRounding);
    }
}

TEST(AheadTest, AMovieStartingToLoadMakesRoomForItsScreenToBeRecorded) {
    const char* const movieText = R"({
      "format": "cookgame-movie/1", "stage": {"width": 800, "height": 600}, "fps": 30,
      "root": "main",
      "symbols": {
        "main": {"frames": 2, "children": [
          {"name": "jug", "symbol": "jug", "x": 200, "y": 300, "frames": [1, 1]},
          {"name": "pan", "symbol": "pan", "x": 500, "y": 300, "frames": [2, 2]}
        ]},
        "jug": {"art": [{"shapes": [{"ellipse": [-90, -120, 180, 240], "fill": "#3366aa"}]}]},
        "pan": {"art": [{"shapes": [{"ellipse": [-70, -40, 140, 80], "fill": "#555555"}]}]}
      }
    })";
    // The pan's page alone, for what its art takes.
    Fixture alone(movieText);
    alone.game->root().show(2);
    Renderer panOnly;
    CairoCanvas canvas(800, 600);
    for (int i = 0; i < 3; ++i) panOnly.renderStage(alone.stage->root(), canvas);
    ASSERT_GT(panOnly.cachedBytes(), 0u);

    // The jug's page was shown and left: its art is kept, should the page come back.
    Fixture f(movieText);
    Renderer r;
    r.recordAheadFor(*f.stage);
    for (int i = 0; i < 2; ++i) r.renderStage(f.stage->root(), canvas);
    f.game->root().show(2);
    for (int i = 0; i < 2; ++i) r.renderStage(f.stage->root(), canvas);
    EXPECT_GT(r.cachedBytes(), panOnly.cachedBytes());
    EXPECT_FALSE(r.crowded());

    // A recipe starts loading: what the last frame did not show goes, before its screen is
    // recorded ahead in what the rest leaves of the budget.
    f.stage->load(f.game->root(), "next");
    EXPECT_EQ(r.cachedBytes(), panOnly.cachedBytes());
    EXPECT_TRUE(r.crowded());
    CountingCanvas again(800, 600);
    r.renderStage(f.stage->root(), again);
    EXPECT_EQ(again.surfaces(), 0) << "what the frame showed is still drawn from its copies";
}

TEST(AheadTest, AStoppedTimelinesNextFrameIsRecordedInSpareTime) {
    Fixture f(R"({
      "format": "cookgame-movie/1", "stage": {"width": 800, "height": 600}, "fps": 30,
      "root": "main",
      "symbols": {
        "main": {"children": [{"name": "inst", "symbol": "panel", "x": 400, "y": 56}]},
        "panel": {"frames": 3, "art": [
          {"shapes": [{"rect": [-240, -38, 480, 76], "fill": "#fff3d6", "stroke": "#553311",
                       "width": 3, "r": 18}]},
          {"frames": [1, 1], "shapes": [{"text": "Drag the butter onto the pan.",
                                          "box": [-200, -30, 400, 60], "size": 21}]},
          {"frames": [2, 2], "shapes": [{"text": "Switch the stove on.",
                                          "box": [-200, -30, 400, 60], "size": 21}]},
          {"frames": [3, 3], "shapes": [{"text": "Stir until it thickens.",
                                          "box": [-200, -30, 400, 60], "size": 21}]}]}
      }
    })");
    Renderer ahead, plain;
    Element& inst = *f.el("inst").get();
    for (int frame = 1; frame <= 3; ++frame) {
        inst.show(frame);
        CountingCanvas a(800, 600), p(800, 600);
        ahead.renderStage(f.stage->root(), a);
        plain.renderStage(f.stage->root(), p);
        ahead.prepareNextPages(f.stage->root(), f.stage->nextPoses());
        if (frame == 1) continue;
        EXPECT_EQ(a.surfaces(), 0) << "frame " << frame << " was recorded while the last showed";
        EXPECT_EQ(a.draws, 1) << "frame " << frame << ": its copy";
        EXPECT_GT(p.draws, 1) << "frame " << frame << ": drawn straight";
        EXPECT_LE(maxChannelDifference(a.real, p.real), TwoRenderers::kCopyRounding);
    }
}

// Each screen places a wall of its own; the next screen's wall shows the copy of the last one's,
// and a movie loaded in place of the first, whatever lies where, records its own.
TEST(AheadTest, ANewElementOfArtRecordedBeforeShowsItsCopy) {
    const auto movie = [](const char* colour) {
        return std::string(R"({
          "format": "cookgame-movie/1", "stage": {"width": 800, "height": 600}, "fps": 30,
          "root": "main",
          "symbols": {
            "main": {"frames": 2, "children": [
              {"name": "one", "symbol": "wall", "frames": [1, 1]},
              {"name": "two", "symbol": "wall", "frames": [2, 2]}
            ]},
            "wall": {"art": [{"shapes": [{"rect": [0, 0, 800, 600], "fill": ")") +
               colour + R"("}]}]}
          }
        })";
    };
    Renderer r;
    auto f = std::make_unique<Fixture>(movie("#336699"));
    const auto surfacesMade = [&] {
        CountingCanvas c(800, 600);
        r.renderStage(f->stage->root(), c);
        return c.surfaces();
    };
    surfacesMade();
    EXPECT_GT(surfacesMade(), 0) << "the wall, seen again, is recorded";
    f->game->root().show(2);
    ASSERT_FALSE(f->el("one"));
    EXPECT_EQ(surfacesMade() + surfacesMade(), 0) << "the second wall shows the first one's copy";

    f = std::make_unique<Fixture>(movie("#cc3311"));
    f->game->root().show(2);
    CairoCanvas cached(800, 600), plain(800, 600);
    r.renderStage(f->stage->root(), cached);
    Renderer(false).renderStage(f->stage->root(), plain);
    EXPECT_TRUE(samePixels(cached, plain)) << "the new movie's wall";
}

TEST(AheadTest, WhatNoFrameShowsIsLetGoAndARendererGoneTakesNoMore) {
    auto ahead = std::make_unique<Renderer>();
    CairoCanvas canvas(400, 300);
    AppRun app;
    const auto post = ahead->aheadPoster();
    // Before any frame the size is unknown: nothing is recorded.
    post([&] { return std::unique_ptr<Stage>(); }, {});
    EXPECT_TRUE(ahead->settleAhead(0));
    ahead->renderStage(app.stage->root(), canvas);
    const std::size_t before = ahead->cachedBytes();

    // A screen recorded ahead that never shows: the shell's own first frame, on a stage of its own.
    const std::string assets = COOKGAME_ASSETS_DIR;
    auto preview = [assets] {
        auto stage = std::make_unique<Stage>(assets, Services{}, nullptr, nullptr);
        stage->startShell();
        return stage;
    };
    post(preview, {1, 0, 0, 1, 3.5, 0});
    EXPECT_TRUE(ahead->settleAhead(5));
    ahead->renderStage(app.stage->root(), canvas);
    const std::size_t held = ahead->cachedBytes();
    EXPECT_GT(held, before);
    for (int i = 0; i < 320; ++i) ahead->renderStage(app.stage->root(), canvas);
    EXPECT_LT(ahead->cachedBytes(), held);

    ahead.reset();
    post(preview, {});  // the renderer is gone: nothing starts, nothing breaks
}

}  // namespace
}  // namespace cg::test
