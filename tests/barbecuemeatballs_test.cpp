// Barbecue meatballs on its real movie, each test entering the screen it needs: the meatballs
// counted by the plate and the bowl alone, the hidden cursor while a meatball is carried, the
// stove's knob that counts once per switching, and the main pan's order of steps.
#include <gtest/gtest.h>

#include <string>

#include "tests/support.h"

namespace cg::test {
namespace {

struct Meatballs : RecipeRun {
    Meatballs() : RecipeRun("bbq") {}
    ~Meatballs() { (*this)("expect-no-diag"); }
    // Each screen opens its step panel; the tests start once it is open.
    void enter(const std::string& screen) {
        RecipeRun::enter(screen);
        (*this)("until frame game/maskanim 14 within 30");
    }
    bool cursorShown() const { return stage->cursorVisible(); }
    int frame(const std::string& path) const { return game().find(path).frame(); }
    void drop(const std::string& item) { RecipeRun::drop(item, "hitMC1_mc"); }
};

// The hand shows only over what can be pressed, never over the bare worktop, on every cooking
// screen, those that arm nothing on entry included.
TEST(BarbecueMeatballs, TheBareWorktopNeverShowsTheHand) {
    Meatballs app;
    for (const char* screen : {"f1", "f2", "f3", "f4", "f5"}) {
        app.game().gotoScreen(screen);
        app("expect screen " + std::string(screen));
        app("tick");
        app("move 400 330");
        EXPECT_FALSE(app.stage->handCursor()) << screen;
    }
}

TEST(BarbecueMeatballs, TheSauceJarsAfterTheCabinetComeOutOneByOneThenTheCooker) {
    Meatballs app;
    app.enter("f2");
    for (const char* jar : {"i06_mc", "i05_mc", "i01_mc", "i03_mc"}) {
        app("until armed game/glass_mc within 60");
        app("click game/glass_mc");
        app(std::string("until armed game/") + jar + " within 60");
        app.drop(jar);
    }
    app("until armed game/i04_mc within 60");
    for (const char* jar : {"i04_mc", "i02_mc", "i07_mc", "i08_mc", "i09_mc"}) {
        app(std::string("expect armed game/") + jar);
        app.drop(jar);
        EXPECT_EQ(app.frame("glass_mc"), 124) << jar;
    }
    app("press game/potMC01_mc");
    app("expect frame game/potMC_mc 23");
    app("move 600 520");
    app("release 600 520");
    app("expect frame game/potMC_mc 22");
    app("expect frame game/arrowMc 9");
    app.drop("potMC01_mc");
    app("expect frame game/inst 26");
    app("expect frame game/arrowMc 20");
    app("expect armed game/i1_mc");
}

TEST(BarbecueMeatballs, EightMeatballsGoOnThePlateEachCarriedWithoutTheCursor) {
    Meatballs app;
    app.enter("f3");
    // The meatball waits clear of the plate: a first press there counts nothing.
    app("click game/plate_mc");
    EXPECT_EQ(app.frame("plate_mc"), 1);
    for (int n = 1; n <= 8; ++n) {
        // The first scoop is pressed on the bowl's rim, under the spoon that rests there.
        app(n == 1 ? "click 250 370" : "click game/potmc_mc");
        app("until frame game/doughmc_mc 10 within 30");
        EXPECT_FALSE(app.cursorShown()) << n;
        EXPECT_EQ(app.frame("potmc_mc"), n + 1);
        // The bowl gives nothing more while a meatball is carried, and a press away from the
        // plate keeps it in hand.
        app("click game/potmc_mc");
        app("click 400 200");
        EXPECT_EQ(app.frame("plate_mc"), n);
        EXPECT_FALSE(app.cursorShown()) << n;
        app("move game/plate_mc");
        app("click game/plate_mc");
        EXPECT_TRUE(app.cursorShown()) << n;
        if (n < 8) {
            EXPECT_EQ(app.frame("plate_mc"), n + 1);
        }
    }
    EXPECT_GE(app.frame("plate_mc"), 9);
    EXPECT_EQ(app.frame("potmc_mc"), 9);
    app("events");
    app("click game/potmc_mc");
    app("expect-no-event {\"type\":\"sound\",\"name\":\"btn\"}");
    EXPECT_EQ(app.frame("potmc_mc"), 9);
    app("until screen f4 within 60");
}

TEST(BarbecueMeatballs, TheStoveKnobCountsOncePerSwitchingAndThePanWaitsForIt) {
    Meatballs app;
    app.enter("f4");
    // Before the stove is on, the pan stays where it is.
    app("press game/pannmc_mc");
    app("release 260 300");
    EXPECT_EQ(app.frame("pannmc_mc"), 1);
    EXPECT_EQ(app.frame("stv_mc"), 1);

    app("click game/stove_mc/on_mc");
    app("tick 3");
    const int switching = app.frame("stove_mc");
    app("events");
    app("click game/stove_mc/on_mc");
    app("expect-no-event {\"type\":\"sound\",\"name\":\"btn\"}");
    EXPECT_EQ(app.frame("stove_mc"), switching);  // not started again from frame 2
    app("expect frame game/inst 38");

    app.drop("pannmc_mc");
    app.drop("oilmc_mc");
    app("until armed game/doughmc_mc within 60");
    app.drop("doughmc_mc");
    // The knob is not there to switch off while the meatballs fry.
    app("until frame game/stv_mc 6 within 60");
    app("expect frame game/stove_mc 10");
    app("until armed game/stove_mc/off_mc within 150");
    app("click game/stove_mc/off_mc");
    app("tick 2");
    app("events");
    app("click game/stove_mc/off_mc");
    app("expect-no-event {\"type\":\"sound\",\"name\":\"btns\"}");
    app("until screen f5 within 60");
}

TEST(BarbecueMeatballs, TheParsleyWaitsForTheSauceToSimmer) {
    Meatballs app;
    app.enter("f5");
    app("click game/s1_mc");
    EXPECT_EQ(app.frame("s1_mc"), 1);
    app.drop("s2_mc");
    app("until frame game/inst 44 within 80");
    app("expect frame game/mainpan_mc 3");
    EXPECT_FALSE(app.game().find("s1_mc").armed());
    app("until frame game/inst 1 within 120");
    app("until armed game/s1_mc within 40");
    app("expect frame game/inst 43");
    app.drop("s1_mc");
    app("expect frame game/mainpan_mc 6");
    app("until screen endpage within 100");
}

}  // namespace
}  // namespace cg::test
