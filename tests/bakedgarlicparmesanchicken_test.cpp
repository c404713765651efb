// Baked garlic parmesan chicken on its real movie, where a driver script cannot look: the cut line
// and its glow, the hidden cursor, which element follows the pointer, and how often each sound of
// a whole game is heard.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "platform/drawing.h"
#include "tests/support.h"

namespace cg::test {
namespace {

struct Baked : testing::Test {
    void SetUp() override {
        app("until screen title within 10");
        app("click game/playBut");
        app("until screen f1 within 5");
    }
    void TearDown() override { app("expect-no-diag"); }

    Element* el(const std::string& path) const { return app.runner->resolve("game/" + path); }
    const Drawing& line() const {
        static const Drawing none;
        Element* clip = el("clip");
        return clip && clip->drawing ? *clip->drawing : none;
    }
    std::string dragging() const {
        const auto d = app.runner->state()["dragging"];
        return d.is_string() ? d.get<std::string>() : "";
    }
    bool cursorShown() const { return app.stage->cursorVisible(); }

    // The chicken on the board: the knife is in hand and the cut awaited.
    void chickenOnTheBoard() {
        app("release game/hitt1_mc");
        app("move game/hitt2_mc");
        app("release game/hitt2_mc");
        app("expect label game/plate1_mc cut1");
    }
    // One stroke from the start zone along the path into the end zone.
    void cut() {
        app("press game/plate1_mc/hit");
        app("move game/plate1_mc/hit");
        app("move game/plate1_mc/hit1");
        app("move game/plate1_mc/hit111");
        app("move game/plate1_mc/hit111");
        app("release game/plate1_mc/hit111");
        app("expect label game/plate1_mc play1");
    }

    RecipeRun app{"baked"};
};

TEST_F(Baked, TheCutLineFollowsThePointerInWhiteUnderARedGlowAndNeverCatchesIt) {
    chickenOnTheBoard();
    Element* clip = el("clip");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->parent()->children().back().get(), clip) << "the line lies over everything";
    EXPECT_TRUE(clip->ignoresPointer());
    ASSERT_TRUE(clip->glow.has_value());
    const Glow& g = *clip->glow;
    EXPECT_EQ(g.color.r, 1);
    EXPECT_EQ(g.color.g, 0);
    EXPECT_EQ(g.color.b, 0);
    EXPECT_EQ(g.alpha, 0.5);
    EXPECT_EQ(g.blurX, 5);
    EXPECT_EQ(g.blurY, 5);
    EXPECT_EQ(g.strength, 2);
    EXPECT_EQ(g.passes, 3);
    EXPECT_TRUE(g.outer);

    const Box start = el("plate1_mc/hit")->bounds();
    const Box path = el("plate1_mc/hit1")->bounds();
    const double y = (path.y0 + path.y1) / 2;
    const double x0 = (start.x0 + start.x1) / 2;
    const double x1 = (path.x0 + path.x1) / 2;
    app("press " + std::to_string(x0 - 2) + " " + std::to_string(y));
    app("move " + std::to_string(x0) + " " + std::to_string(y));
    app("move " + std::to_string(x1) + " " + std::to_string(y + 3));
    ASSERT_EQ(line().segments.size(), 2u);
    const Drawing::Segment& s = line().segments.back();
    EXPECT_DOUBLE_EQ(s.x0, x0);
    EXPECT_DOUBLE_EQ(s.y0, y);
    EXPECT_DOUBLE_EQ(s.x1, x1);
    EXPECT_DOUBLE_EQ(s.y1, y + 3);
    EXPECT_EQ(s.width, 8);
    EXPECT_EQ(s.color.r, 1);
    EXPECT_EQ(s.color.g, 1);
    EXPECT_EQ(s.color.b, 1);
    EXPECT_EQ(s.color.a, 1);
    EXPECT_NE(app.stage->pick(x1, y), clip);

    app("release " + std::to_string(x1) + " " + std::to_string(y));
    EXPECT_TRUE(line().segments.empty()) << "a release in mid-stroke clears the line";
}

TEST_F(Baked, NothingIsDrawnWhileTheChickenIsCarried) {
    app("release game/hitt1_mc");
    app("press game/plate1_mc/hit");
    for (const char* p : {"hit", "hit1", "hit111", "hit111"})
        app(std::string("move game/plate1_mc/") + p);
    EXPECT_TRUE(line().segments.empty());
    app("expect frame game/plate1_mc 2");
}

TEST_F(Baked, OneElementFollowsThePointerAndTheCursorHidesWhileACarryIsUnderWay) {
    EXPECT_TRUE(cursorShown());
    app("release game/hitt1_mc");
    EXPECT_EQ(dragging(), "game/itemdrag1_mc");
    EXPECT_FALSE(cursorShown());
    app("move game/hitt2_mc");
    app("release game/hitt2_mc");
    EXPECT_EQ(dragging(), "game/dragger_mc") << "the chicken was let go before the knife came";
    EXPECT_TRUE(cursorShown());
    EXPECT_DOUBLE_EQ(el("itemdrag1_mc")->x(), 1000);

    cut();
    app("until frame game/plate1_mc 104 within 300");
    app("move game/hitt2_mc");
    app("release game/hitt2_mc");
    EXPECT_EQ(dragging(), "game/itemdrag1_mc") << "the knife's hot spot was under the knife";
    EXPECT_FALSE(cursorShown());
    Element* knife = el("dragger_mc");
    const double kx = knife->x(), ky = knife->y();
    app("move game/hitt3_mc");
    EXPECT_DOUBLE_EQ(knife->x(), kx);
    EXPECT_DOUBLE_EQ(knife->y(), ky);
    EXPECT_EQ(knife->frame(), 3);
    app("release game/hitt3_mc");
    EXPECT_EQ(dragging(), "");
    EXPECT_TRUE(cursorShown());
}

// The whole walkthrough, its sounds counted: every animation that sounds is heard once per play,
// the garnish's `mix` (shown by both the bowl and the dish) included. On entering each screen,
// the items handed out by its hot spots wait off the stage, so no drop counts before a pick-up.
TEST(BakedWalkthrough, EverySoundIsHeardAsOftenAsItsStepsPlay) {
    const std::map<std::string, std::string> handedOut = {{"f1", "itemdrag1_mc"},
                                                          {"f2", "chickdrag_mc"},
                                                          {"f3", "itemdrag2_mc"},
                                                          {"f4", "chickdrag1_mc"},
                                                          {"f7", "chickendrag_mc"}};
    AppRun app;
    std::ifstream in(COOKGAME_SOURCE_DIR "/recipes/bakedgarlicparmesanchicken/walkthrough");
    ASSERT_TRUE(in);
    std::map<std::string, int> heard;
    size_t seen = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const auto& log = app.services.log.events;
        app(line);
        for (const auto& [screen, item] : handedOut) {
            if (line.rfind("until screen " + screen + " ", 0) != 0) continue;
            Element* e = app.runner->resolve("game/" + item);
            ASSERT_NE(e, nullptr) << item;
            EXPECT_GE(e->bounds().x0, 800) << item << " waits off the stage on " << screen;
        }
        // The script's own `events` empties the log, once all before it has been counted.
        if (line == "events") seen = 0;
        for (; seen < log.size(); ++seen)
            if (log[seen].value("type", "") == "sound") ++heard[log[seen].value("name", "")];
    }
    EXPECT_EQ(heard["apply"], 2);
    EXPECT_EQ(heard["panel"], 3);
    EXPECT_EQ(heard["mixer"], 2);
    EXPECT_EQ(heard["mix"], 19);
    EXPECT_EQ(heard["finish"], 1);
    EXPECT_EQ(heard["bg"], 1);
}

// Wherever a script leaves them between carries, the items of the mixing steps lie at their homes,
// after misses as after hits, and the dish stays where it went into the oven.
TEST(BakedPlaces, ItemsRestAtHomeBetweenCarriesAndTheDishInTheOven) {
    struct Home {
        const char *screen, *item;
        double x, y;
    };
    const Home homes[] = {{"f5", "itemdrag01_mc", 645, 510},
                          {"f5", "itemdrag02_mc", 165, 420},
                          {"f6", "itemdrag001_mc", 160, 420},
                          {"f6", "itemdrag002_mc", 620, 415},
                          {"f6", "itemdrag003_mc", 270, 500}};
    for (const char* script : {"walkthrough", "scenarios/later-steps.script"}) {
        SCOPED_TRACE(script);
        AppRun app;
        std::ifstream in(std::string(COOKGAME_SOURCE_DIR "/recipes/bakedgarlicparmesanchicken/") +
                         script);
        ASSERT_TRUE(in);
        bool dishChecked = false;
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] == '#') continue;
            app(line);
            const auto state = app.runner->state();
            if (!state["dragging"].is_null() || !state["screen"].is_string()) continue;
            const std::string screen = state["screen"];
            for (const Home& h : homes) {
                if (screen != h.screen) continue;
                Element* e = app.runner->resolve(std::string("game/") + h.item);
                ASSERT_NE(e, nullptr) << h.item;
                EXPECT_DOUBLE_EQ(e->x(), h.x) << h.item << " after " << line;
                EXPECT_DOUBLE_EQ(e->y(), h.y) << h.item << " after " << line;
            }
            Element* dish = app.runner->resolve("game/plattee_mc");
            if (screen == "f8" && dish && dish->frame() >= 3) {
                EXPECT_DOUBLE_EQ(dish->x(), 453) << line;
                EXPECT_DOUBLE_EQ(dish->y(), 437) << line;
                dishChecked = true;
            }
        }
        EXPECT_TRUE(dishChecked);
    }
}

}  // namespace
}  // namespace cg::test
