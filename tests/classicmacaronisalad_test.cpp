// Classic macaroni salad on its real movie: what the scripts cannot read. Where an item is while
// it flies home, where the macaroni box pours, which handlers are left once a screen's last step is
// taken, and that letting go over an item that is not carried drops nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/support.h"

namespace cg::test {
namespace {

// The recipe open on its title, from where a test enters the screen it needs.
struct Macaroni : RecipeRun {
    Macaroni() : RecipeRun("macaroni") {}
    // Each screen opens with a 1 s iris; the tests start once it is done.
    void enter(const std::string& screen) {
        RecipeRun::enter(screen);
        (*this)("tick 31");
    }
    void drop(const std::string& item) { RecipeRun::drop(item, "hitMc"); }
    // The whole-game release handlers are the screen's alone (the sound toggle's is a press).
    bool screenReleases() const { return game().hasHandlers(PointerKind::Release, nullptr); }
};

TEST(ClassicMacaroniSalad, AMissFliesHomeInHalfASecondEasingOut) {
    Macaroni app;
    app.enter("game4");
    const Point home = app.at("spoonMc");
    app("press game/spoonMc");
    const Point away{620, 160};
    app.pointer("move", away);
    app.pointer("release", away);
    app("expect frame game/arrowMc 8");

    app("tick 3");  // a fifth of the flight covers most of the way
    const double done = 1 - std::pow(0.8, 5);
    Point p = app.at("spoonMc");
    EXPECT_NEAR(p.x, away.x + (home.x - away.x) * done, 0.5);
    EXPECT_NEAR(p.y, away.y + (home.y - away.y) * done, 0.5);
    app("tick 12");
    p = app.at("spoonMc");
    EXPECT_NEAR(p.x, home.x, 0.01);
    EXPECT_NEAR(p.y, home.y, 0.01);
    EXPECT_FALSE(app.stage->tweening(app.el("spoonMc")));
}

// Every item let go away from its drop zone rests again, flies home and is asked for by its own
// arrow. Each is armed by hand, out of turn: the arrow must come from the item, not the step.
TEST(ClassicMacaroniSalad, EachItemMissedIsAskedForByItsOwnArrow) {
    struct Miss {
        const char* screen;
        const char* item;
        int arrow;
    };
    const Miss misses[] = {
        {"game1", "panMc", 4},    {"game1", "waterMc", 5},  {"game1", "itemMc1", 6},
        {"game1", "capMc", 7},    {"game2", "itemMc2", 9},  {"game2", "itemMc3", 10},
        {"game4", "spoonMc", 8},  {"game5", "foodMc1", 16}, {"game5", "foodMc2", 17},
        {"game5", "foodMc3", 18}, {"game5", "foodMc4", 19}, {"game5", "foodMc5", 20},
        {"game6", "spMc1", 8},    {"game7", "finalMc", 24},
    };
    for (const Miss& m : misses) {
        SCOPED_TRACE(m.item);
        Macaroni app;
        app.enter(m.screen);
        const std::string item = m.item;
        Element& e = app.el(item);
        e.setArmed(true);
        const Point home = app.at(item);
        app("press game/" + item);
        const Point away{700, 585};
        app.pointer("move", away);
        app.pointer("release", away);
        app("expect frame game/" + item + " 1");
        app("expect frame game/arrowMc " + std::to_string(m.arrow));
        app("expect armed game/" + item);
        app("tick 15");
        const Point p = app.at(item);
        EXPECT_NEAR(p.x, home.x, 0.01);
        EXPECT_NEAR(p.y, home.y, 0.01);
        app("expect-no-diag");
    }
}

TEST(ClassicMacaroniSalad, TheMacaroniBoxPoursOverThePotAndIsNotPutAway) {
    Macaroni app;
    app.enter("game1");
    app("click game/onMc");
    app.drop("panMc");
    app("until armed game/waterMc within 20");
    app.drop("waterMc");
    app("until armed game/itemMc1 within 80");
    app.drop("itemMc1");
    Element& box = app.el("itemMc1");
    EXPECT_TRUE(box.visible());
    EXPECT_DOUBLE_EQ(box.x(), 401.1);
    EXPECT_DOUBLE_EQ(box.y(), 295.1);
    EXPECT_FALSE(box.armed());
    EXPECT_FALSE(box.receptive());
    app("until frame game/itemMc1 52 within 60");
    app("tick 5");
    app("expect frame game/itemMc1 52");
    app("expect armed game/capMc");
}

// The screens' last steps leave no handler behind: nothing that a later press could set off.
TEST(ClassicMacaroniSalad, EachScreenEndsItsHandlersWithItsLastStep) {
    Macaroni app;
    app.enter("game4");
    EXPECT_TRUE(app.screenReleases());
    app.drop("spoonMc");
    EXPECT_FALSE(app.screenReleases());
    // Armed again by hand, the spoon still cannot be carried: no press handler is left either.
    Element& spoon = app.el("spoonMc");
    spoon.setArmed(true);
    spoon.setReceptive(true);
    spoon.show(1);
    app("press game/spoonMc");
    EXPECT_EQ(app.stage->dragging(), nullptr);
    app("release game/spoonMc");
    app("until screen game5 within 100");

    Macaroni last;
    last.enter("game7");
    Element& dish = last.el("finalMc");
    EXPECT_FALSE(last.screenReleases()) << "the dish's handlers are its own";
    EXPECT_TRUE(last.game().hasHandlers(PointerKind::Press, &dish));
    EXPECT_TRUE(last.game().hasHandlers(PointerKind::Release, &dish));
    last.drop("finalMc");
    EXPECT_FALSE(last.game().hasHandlers(PointerKind::Press, &dish));
    EXPECT_FALSE(last.game().hasHandlers(PointerKind::Release, &dish));
    last("expect frame game/animMc9 2");
}

// The dish flies home across the fridge: a press on the wall let go over the dish as it passes is
// no drop.
TEST(ClassicMacaroniSalad, LettingGoOverAnItemThatIsNotCarriedDropsNothing) {
    Macaroni app;
    app.enter("game7");
    app("press game/finalMc");
    const Point beyond{760, 300};
    app.pointer("move", beyond);
    app.pointer("release", beyond);
    app("expect frame game/arrowMc 24");
    app("tick 1");
    const Point passing = app.at("finalMc");
    ASSERT_LT(passing.x, 673);  // over the fridge's drop zone
    ASSERT_GT(passing.x, 487);
    app.pointer("press", {400, 150});
    app.pointer("release", passing);
    app("expect visible game/finalMc");
    app("expect frame game/animMc9 1");
    app("expect frame game/arrowMc 24");
    app("tick 14");
    app("expect frame game/animMc9 1");
    app.drop("finalMc");
    app("expect frame game/animMc9 2");
}

}  // namespace
}  // namespace cg::test
