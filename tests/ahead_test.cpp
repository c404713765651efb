// Screens recorded ahead (a recipe's first while its movie loads, the next screen while one
// shows): the frame that shows one takes the recorded art over, and every frame, predicted or
// not, is the picture drawn without it.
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
// not, at a size where the view scales the stage.
struct TwoRenderers {
    AppRun app;
    Renderer ahead, plain;
    int w = 1000, h = 700;
    int aheadSurfaces = 0, plainSurfaces = 0;
    bool same = true;

    TwoRenderers() {
        ahead.setRecordingThreads(2);
        app.stage->onAhead = ahead.aheadPoster();
        app.runner->afterTick = [this] { frame(); };
        frame();
    }
    void frame() {
        // What records ahead is given the time the game idles between ticks.
        ahead.settleAhead(1.0);
        CountingCanvas a(w, h), p(w, h);
        ahead.renderStage(app.stage->root(), a);
        plain.renderStage(app.stage->root(), p);
        aheadSurfaces = a.surfaces;
        plainSurfaces = p.surfaces;
        same = same && samePixels(a.real, p.real);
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

    // The screen after the title was recorded while the title showed.
    r.app("tick 30");
    r.app("click game/playBut");
    r.app("tick 1");
    EXPECT_NE(r.app.stage->hosted()->screen(), "title");
    EXPECT_LE(r.aheadSurfaces * 3, r.plainSurfaces)
        << "the next screen was recorded ahead: " << r.aheadSurfaces << " of " << r.plainSurfaces
        << " surfaces made in its frame";
    r.app("tick 40");
    EXPECT_TRUE(r.same);
}

// What the stage posts ahead, and that making it touches nothing of the stage it predicts.
struct Posted {
    std::function<std::unique_ptr<Stage>()> make;
    const void* holder;
};

TEST(AheadTest, TheStagePostsTheScreenAfterEachOneAndItsPreviewShowsIt) {
    AppRun app;
    std::vector<Posted> posted;
    app.stage->onAhead = [&](std::function<std::unique_ptr<Stage>()> make, const Matrix&,
                             const void* holder) {
        posted.push_back({std::move(make), holder});
    };
    app("tick 1");
    // The shell's intro plays: what is posted is where it stops.
    ASSERT_EQ(posted.size(), 1u);
    const Element* stageRoot = &app.stage->root();
    EXPECT_EQ(posted[0].holder, stageRoot);
    const int stopsAt = posted[0].make()->shell()->root().frame();
    app("until state title within 200");
    app("tick 60");
    EXPECT_FALSE(app.stage->shell()->root().playing());
    EXPECT_EQ(app.stage->shell()->root().frame(), stopsAt);

    // A recipe's first frame (no holder) and the screen after it, for its container.
    app("click shell/playBut");
    app("until state menu");
    app("tick 5");
    posted.clear();
    app("click shell/baked");
    app("tick 1");
    Game* game = app.stage->hosted();
    ASSERT_TRUE(game);
    ASSERT_EQ(posted.size(), 2u) << "nothing more is posted for the screen that was predicted";
    EXPECT_EQ(posted[0].holder, nullptr);
    EXPECT_EQ(posted[0].make()->shell()->screen(), game->screen());
    EXPECT_EQ(posted[1].holder, game->root().parent());
    EXPECT_EQ(posted[1].make()->shell()->screen(), game->nextScreen());

    // Each new screen posts the one after it.
    const std::string after = game->nextScreen();
    posted.clear();
    app("click game/playBut");
    app("tick 1");
    ASSERT_EQ(game->screen(), after);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].make()->shell()->screen(), game->nextScreen());
    // Previews run the game's logic without services: nothing reaches this stage's log.
    app.events();
    for (const Posted& p : posted) p.make();
    EXPECT_TRUE(app.events().empty());
    EXPECT_TRUE(app.stage->takeDiagnostics().empty());
}

TEST(AheadTest, WhatNoFrameShowsIsLetGoAndARendererGoneTakesNoMore) {
    auto ahead = std::make_unique<Renderer>();
    CairoCanvas canvas(400, 300);
    AppRun app;
    const auto post = ahead->aheadPoster();
    // Before any frame the size is unknown: nothing is recorded.
    post([&] { return std::unique_ptr<Stage>(); }, {}, nullptr);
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
    post(preview, {1, 0, 0, 1, 3.5, 0}, nullptr);
    EXPECT_TRUE(ahead->settleAhead(5));
    ahead->renderStage(app.stage->root(), canvas);
    const std::size_t held = ahead->cachedBytes();
    EXPECT_GT(held, before);
    for (int i = 0; i < 320; ++i) ahead->renderStage(app.stage->root(), canvas);
    EXPECT_LT(ahead->cachedBytes(), held);

    ahead.reset();
    post(preview, {}, nullptr);  // the renderer is gone: nothing starts, nothing breaks
}

TEST(AheadTest, ANextScreenWaitsUntilALaterOneOfItsHolderTakesItsPlace) {
    Renderer ahead;
    CairoCanvas canvas(400, 300);
    AppRun app;
    const auto post = ahead.aheadPoster();
    ahead.renderStage(app.stage->root(), canvas);
    const std::size_t before = ahead.cachedBytes();
    const std::string assets = COOKGAME_ASSETS_DIR;
    auto preview = [assets] {
        auto stage = std::make_unique<Stage>(assets, Services{}, nullptr, nullptr);
        stage->startShell();
        return stage;
    };
    // Drawn half a pixel off the frames shown, so that no frame takes it over.
    const Matrix off{1, 0, 0, 1, 3.5, 0};
    int holder = 0;
    post(preview, off, &holder);
    EXPECT_TRUE(ahead.settleAhead(5));
    for (int i = 0; i < 320; ++i) ahead.renderStage(app.stage->root(), canvas);
    const std::size_t held = ahead.cachedBytes();
    EXPECT_GT(held, before) << "a next screen is kept while its predecessor shows";

    post(preview, off, &holder);
    EXPECT_TRUE(ahead.settleAhead(5));
    ahead.renderStage(app.stage->root(), canvas);
    ahead.renderStage(app.stage->root(), canvas);
    EXPECT_EQ(ahead.cachedBytes(), held) << "the later one took the earlier one's place";
}

}  // namespace
}  // namespace cg::test
