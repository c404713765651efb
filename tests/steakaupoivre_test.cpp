// Steak au poivre on its real movie: what the scripts cannot read. The blinds that open every
// screen but the shop's second one, how far a missed item has flown home after a few ticks, where
// a sticky good or piece rides while it is carried, the steaks a plate still holds and the switch
// that goes once the stove is lit.
#include <gtest/gtest.h>

#include <string>

#include "platform/cairo/cairo_canvas.h"
#include "platform/render.h"
#include "tests/support.h"

namespace cg::test {
namespace {

// The recipe open on its title, from where a test enters the screen it needs.
struct Steak : RecipeRun {
    Steak() : RecipeRun("steak") {}
};

TEST(SteakAuPoivre, EveryScreenButTheShopCounterOpensWithBlindsOfTwentyStripsOverOneSecond) {
    const char* screens[] = {"purchasePage", "game1", "game2", "game3",    "game4",
                             "game5",        "game6", "game7", "decoPage", "final"};
    for (const char* screen : screens) {
        SCOPED_TRACE(screen);
        Steak app;
        app.enter(screen);
        Ref cover = app.game().find("maskAnim");
        ASSERT_TRUE(cover && cover.get()->transition);
        const Transition& blinds = *cover.get()->transition;
        EXPECT_EQ(blinds.kind, TransitionKind::BlindsOut);
        EXPECT_EQ(blinds.strips, 20);
        EXPECT_EQ(blinds.ticks, 30);
        // The shop's intro moves on after eight frames, well before the blinds are open.
        app("tick 6");
        ASSERT_TRUE(cover && cover.get()->transition);
        EXPECT_NEAR(cover.get()->transition->progress, 0.2, 0.01) << "linear";
    }
    Steak app;
    app.enter("purchasePagenow");
    EXPECT_FALSE(static_cast<bool>(app.game().find("maskAnim")))
        << "the shop counter opens without a cover";
}

// The oil flies home straight and quick; the foods take longer and slow down as they come in.
TEST(SteakAuPoivre, AMissedItemFliesHomeAtItsOwnPace) {
    struct Case {
        const char* screen;
        const char* item;
        int ticks;           // the whole flight
        double afterAThird;  // the share of the way covered after a third of the flight
    };
    const Case cases[] = {
        {"game2", "itemMc1", 9, 1.0 / 3},
        {"game1", "foodMc1", 15, 1 - 32.0 / 243},
        {"game5", "foodMc8", 15, 1 - 32.0 / 243},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        Steak app;
        app.enter(c.screen);
        app("tick 30");
        const Point home = app.at(c.item);
        app(std::string("press game/") + c.item);
        const Point away{300, 150};
        app.pointer("move", away);
        app.pointer("release", away);
        app("tick " + std::to_string(c.ticks / 3));
        Point p = app.at(c.item);
        EXPECT_NEAR(p.x, away.x + (home.x - away.x) * c.afterAThird, 1);
        EXPECT_NEAR(p.y, away.y + (home.y - away.y) * c.afterAThird, 1);
        app("tick " + std::to_string(c.ticks - c.ticks / 3));
        p = app.at(c.item);
        EXPECT_NEAR(p.x, home.x, 0.5);
        EXPECT_NEAR(p.y, home.y, 0.5);
        app(std::string("expect armed game/") + c.item);
    }
}

TEST(SteakAuPoivre, StickyDragsRideThePointerUntilReleasedOverTheZone) {
    struct Case {
        const char* screen;
        const char* wait;  // armed when the item may be taken
        const char* pressed;
        const char* carried;
        int usedFrame;
    };
    const Case cases[] = {
        {"purchasePagenow", "itemClip1", "itemClip1", "itemClip1", 3},
        {"game2", "plateMc", "plateMc", "chickenpiece1", 2},
        {"game7", "plateMc1", "plateMc1", "chickenpiece3", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        Steak app;
        app.enter(c.screen);
        if (std::string(c.screen) == "game2") {
            app("tick 30");
            app("press game/itemMc1");
            app("move game/hitMc");
            app("release game/hitMc");
        }
        app(std::string("until armed game/") + c.wait + " within 120");
        app(std::string("click game/") + c.pressed);
        EXPECT_EQ(app.stage->dragging(), &app.el(c.carried)) << "released where it was taken";
        app("move 200 160");
        Point p = app.at(c.carried);
        EXPECT_NEAR(p.x, 200, 0.5);
        EXPECT_NEAR(p.y, 160, 0.5);
        app("release 200 160");
        EXPECT_EQ(app.stage->dragging(), &app.el(c.carried)) << "released away from the zone";
        app("move game/hitMc");
        app("release game/hitMc");
        EXPECT_EQ(app.stage->dragging(), nullptr);
        app(std::string("expect frame game/") + c.carried + " " + std::to_string(c.usedFrame));
    }
}

// The stage as a player sees it: how many pixels of the 40 x 20 box around `at` are the red or
// brown of a steak or the red of the switch, which the plates, the pans, their sauce and the
// worktop are not.
int reddish(const Element& root, Point at) {
    CairoCanvas canvas(800, 600);
    Renderer(false).render(root, canvas, View{});
    int n = 0;
    for (int y = static_cast<int>(at.y) - 10; y < at.y + 10; ++y)
        for (int x = static_cast<int>(at.x) - 20; x < at.x + 20; ++x) {
            const Color c = canvas.pixel(x, y);
            n += c.r > 0.35 && c.r > 1.8 * c.g ? 1 : 0;
        }
    return n;
}

// The plates never change frame: the picture that collects the steaks also shows those left.
TEST(SteakAuPoivre, APlateShowsOnlyTheSteaksNotYetTaken) {
    struct Case {
        const char* screen;
        const char* source;
        Point steaks[2];
    };
    const Case cases[] = {
        {"game2", "plateMc", {{646, 418}, {734, 424}}},
        {"game7", "plateMc1", {{126, 380}, {214, 384}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        Steak app;
        app.enter(c.screen);
        app("tick 30");
        if (std::string(c.screen) == "game2") {
            app("press game/itemMc1");
            app("move game/hitMc");
            app("release game/hitMc");
        }
        const std::string source = std::string("game/") + c.source;
        const Element& root = app.stage->root();
        const auto left = [&](int first, int second) {
            const int n[2] = {reddish(root, c.steaks[0]), reddish(root, c.steaks[1])};
            for (int i = 0; i < 2; ++i) {
                if ((i == 0 ? first : second) != 0)
                    EXPECT_GT(n[i], 50) << "steak " << i + 1 << " on the plate";
                else
                    EXPECT_LT(n[i], 5) << "steak " << i + 1 << " taken";
            }
        };
        app("until armed " + source + " within 120");
        left(1, 1);
        app("press " + source);
        app("move 300 150");
        left(0, 1);
        app("move game/hitMc");
        app("release game/hitMc");
        left(0, 1);
        app("until armed " + source + " within 120");
        app("press " + source);
        app("move 300 150");
        left(0, 0);
    }
}

// The switch is unseen and stays armed; the face the player presses belongs to the cold stove.
TEST(SteakAuPoivre, TheSwitchIsSeenOnlyUntilTheStoveIsLit) {
    Steak app;
    app.enter("game3");
    app("tick 30");
    const Point face{490, 520};
    EXPECT_GT(reddish(app.stage->root(), face), 200);
    app("click game/onMc");
    app("expect frame game/stoveMc 2");
    EXPECT_LT(reddish(app.stage->root(), face), 5);
}

// A bagged good stays where it was let go, over the bag, and no longer catches the pointer.
TEST(SteakAuPoivre, ABaggedGoodStaysWhereItWasLetGo) {
    Steak app;
    app.enter("purchasePagenow");
    app("until armed game/itemClip1 within 120");
    app("press game/itemClip1");
    const Point drop{640, 420};
    app.pointer("move", drop);
    app.pointer("release", drop);
    app("tick 20");
    Point p = app.at("itemClip1");
    EXPECT_NEAR(p.x, drop.x, 0.5);
    EXPECT_NEAR(p.y, drop.y, 0.5);
    EXPECT_FALSE(app.el("itemClip1").receptive());
    EXPECT_FALSE(app.el("itemClip1").armed());
}

}  // namespace
}  // namespace cg::test
