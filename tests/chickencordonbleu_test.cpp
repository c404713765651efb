// Chicken cordon bleu on its real movie: what the scripts cannot read. Where an item is while it
// flies home or rides a sticky drag, a press while an item zooms or flies, the dish carried over
// to the final screen, and the pieces of game1 that wait to be picked up again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support.h"

namespace cg::test {
namespace {

// The recipe open on its title, from where a test enters the screen it needs.
struct Cordon : RecipeRun {
    Cordon() : RecipeRun("cordon") {}
};

TEST(ChickenCordonBleu, AMissFliesHomeInAStraightLineAndCanBePickedUpOnTheWay) {
    Cordon app;
    app.enter("game2");
    app("tick 30");
    const Point home = app.at("itemMc4");
    app("press game/itemMc4");
    const Point away{300, 150};
    app.pointer("move", away);
    app.pointer("release", away);
    app("expect armed game/itemMc4");
    app("expect frame game/itemMc4 1");
    app("expect frame game/arrowMc 6");

    app("tick 3");  // a third of the 0.3 s flight
    Point p = app.at("itemMc4");
    EXPECT_NEAR(p.x, away.x + (home.x - away.x) / 3, 0.5);
    EXPECT_NEAR(p.y, away.y + (home.y - away.y) / 3, 0.5);

    app.pointer("press", p);
    EXPECT_EQ(app.stage->dragging(), &app.el("itemMc4"));
    EXPECT_FALSE(app.stage->tweening(app.el("itemMc4"))) << "the new drag ends the flight";
    app("tick 12");
    Point held = app.at("itemMc4");
    EXPECT_NEAR(held.x, p.x, 0.5);
    EXPECT_NEAR(held.y, p.y, 0.5);

    app.pointer("release", held);
    app("tick 9");
    Point back = app.at("itemMc4");
    EXPECT_NEAR(back.x, home.x, 0.5);
    EXPECT_NEAR(back.y, home.y, 0.5);
}

TEST(ChickenCordonBleu, AnItemStillZoomingInCanBeCarriedAtFullSize) {
    Cordon app;
    app.enter("game2");
    app("tick 3");
    Element& item = app.el("itemMc4");
    ASSERT_TRUE(item.transition);
    EXPECT_NE(item.pose().sx, 1);
    app("press game/itemMc4");
    EXPECT_EQ(app.stage->dragging(), &item);
    EXPECT_FALSE(item.transition);
    EXPECT_EQ(item.pose().sx, 1);
}

TEST(ChickenCordonBleu, StickyDragsStayOnThePointerUntilReleasedOverTheZone) {
    struct Case {
        const char* screen;
        const char* pressed;
        const char* carried;
        int usedFrame;
    };
    const Case cases[] = {
        {"game1", "itemMc1", "chickenpiece1", 2},
        {"game3", "itemMc7", "itemMc7", 3},
        {"game5", "foodMc1", "foodMc1", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        Cordon app;
        app.enter(c.screen);
        app("tick 30");
        const std::string carried = std::string("game/") + c.carried;
        app(std::string("click game/") + c.pressed);
        EXPECT_EQ(app.stage->dragging(), &app.el(c.carried)) << "released where it was picked up";
        app("move 200 160");
        Point p = app.at(c.carried);
        EXPECT_NEAR(p.x, 200, 0.5);
        EXPECT_NEAR(p.y, 160, 0.5);
        app("release 200 160");
        EXPECT_EQ(app.stage->dragging(), &app.el(c.carried)) << "released away from the zone";
        app("move game/hitMc");
        app("release game/hitMc");
        EXPECT_EQ(app.stage->dragging(), nullptr);
        app("expect frame " + carried + " " + std::to_string(c.usedFrame));
    }
}

TEST(ChickenCordonBleu, TheFifthPieceWaitsUnarmedUntilItsSourceHandsItOut) {
    Cordon app;
    app.enter("game1");
    app("tick 30");
    const char* sources[] = {"itemMc1", "itemMc2", "itemMc2", "itemMc3"};
    for (const char* source : sources) {
        app(std::string("until armed game/") + source + " within 40");
        app(std::string("press game/") + source);
        app("move game/hitMc");
        app("release game/hitMc");
    }
    app("until armed game/itemMc3 within 40");
    Element& piece = app.el("butterPiece");
    EXPECT_TRUE(piece.receptive());
    EXPECT_FALSE(piece.armed()) << "armed where it lies, a tap would count as the fifth drop";

    app("press game/itemMc3");
    EXPECT_TRUE(piece.armed());
    EXPECT_EQ(app.stage->dragging(), &piece);
    app("move game/hitMc");
    app("release game/hitMc");
    app("expect frame game/anim1 6");
}

// The oil, the milk and the sauce pour in the animation of what they pour into: the item put back
// home shows nothing while it pours there, and the animation then stands it at home, emptied.
TEST(ChickenCordonBleu, APouringContainerIsSeenOnceAndThenBackAtHome) {
    struct Case {
        const char* screen;
        std::vector<std::string> due;  // what the player does before the item is armed
        const char* item;
        const char* zone;
        const char* anim;
        int pouring, poured;
    };
    const auto drop = [](const std::string& item) {
        return std::vector<std::string>{"until armed game/" + item + " within 40",
                                        "press game/" + item, "move game/hitMc",
                                        "release game/hitMc"};
    };
    std::vector<std::string> sauceSoFar = drop("foodMc1");
    for (const std::string& step : drop("foodMc2")) sauceSoFar.push_back(step);
    const Case cases[] = {
        {"game4", {"click game/onMc"}, "itemMc8", "hitMc", "anim7", 19, 24},
        {"game5", sauceSoFar, "foodMc3", "hitMc", "anim5", 90, 119},
        {"game6", drop("foodMc8"), "foodMc9", "hitMc1", "anim9", 30, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        Cordon app;
        app.enter(c.screen);
        app("tick 30");
        for (const std::string& step : c.due) app(step);
        const std::string item = std::string("game/") + c.item;
        const std::string anim = std::string("game/") + c.anim;
        app("until armed " + item + " within 80");
        const Point home = app.at(c.item);
        app("press " + item);
        app(std::string("move game/") + c.zone);
        app(std::string("release game/") + c.zone);
        app("expect frame " + item + " 3");
        app("until frame " + anim + " " + std::to_string(c.pouring) + " within 80");
        EXPECT_TRUE(app.el(c.item).bounds().empty) << "seen at home while it pours";
        EXPECT_FALSE(app.el(c.anim).artContains(home.x, home.y));
        app("until frame " + anim + " " + std::to_string(c.poured) + " within 80");
        EXPECT_TRUE(app.el(c.anim).artContains(home.x, home.y))
            << "back at home once it has poured";
    }
}

TEST(ChickenCordonBleu, TheDecoratedDishMovesAsideOnTheFinalScreen) {
    Cordon app;
    app.enter("game7");
    Element* dish = &app.el("decoFood");
    const double y = dish->y();
    app.enter("final");
    EXPECT_EQ(&app.el("decoFood"), dish) << "the dish of game7 is the one shown";
    EXPECT_EQ(dish->x(), 340);
    EXPECT_EQ(dish->y(), y);
}

}  // namespace
}  // namespace cg::test
