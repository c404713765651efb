// Couscous salad with turkey and arugula on its real movie, each test entering the screen it needs:
// a missed carry on every screen and the carry after it, the stove knobs that act once, the knife
// that must be there when the board is tapped before it has shown it, and the oil used twice.
#include <gtest/gtest.h>

#include <string>

#include "tests/support.h"

namespace cg::test {
namespace {

struct Couscous : AppRun {
    Couscous() {
        (*this)("until state title within 200");
        (*this)("click shell/playBut");
        (*this)("click shell/couscous");
        (*this)("tick");
    }
    Game& game() const { return *runner->recipe(); }
    void enter(const std::string& screen) {
        game().gotoScreen(screen);
        (*this)("expect screen " + screen);
    }
    double x(const std::string& path) const { return game().find(path).x(); }
    void carry(const std::string& source) {
        (*this)("press game/" + source);
        (*this)("move game/hitMC1_mc");
        (*this)("release game/hitMC1_mc");
    }
};

struct Miss {
    const char* screen;
    const char* knob;  // pressed first to arm the source, or ""
    const char* source;
    const char* item;
    int rest, missArrow;
    const char* target;  // what a carry onto the zone moves on, and to which frame
    int targetFrame;
    int arrowAfter;  // the hint after the carry: the next ingredient's where it is armed at once
};

const Miss kMisses[] = {
    {"f2", "stoveMC_mc/hiton_mc", "item11_mc", "item011_mc", 1, 7, "stoveMC_mc", 3, 9},
    {"f3", "stoveMC1_mc/hiton1_mc", "item21_mc", "item021_mc", 1, 18, "stoveMC1_mc", 3, 20},
    {"f4", "", "item31_mc", "item031_mc", 1, 23, "grayMC_mc", 4, 1},
    {"f5", "", "item41_mc", "item041_mc", 1, 29, "carotbowlMc_mc", 2, 1},
};

TEST(CouscousSalad, AMissParksTheDragItemAndTheSourceStaysReadyForTheNextCarry) {
    for (const Miss& m : kMisses) {
        SCOPED_TRACE(m.screen);
        Couscous app;
        app.enter(m.screen);
        if (*m.knob) app(std::string("press game/") + m.knob);
        const std::string source = std::string("game/") + m.source;
        app("release 400 150");
        app("expect frame " + source + " " + std::to_string(m.rest));
        app("expect armed " + source);

        app("press " + source);
        app("expect frame " + source + " 2");
        EXPECT_NE(app.x(m.item), 1000) << "the drag item comes to the pointer";
        app("move 400 150");
        app("release 400 150");
        app("expect frame " + source + " " + std::to_string(m.rest));
        app("expect armed " + source);
        app("expect frame game/arrowMc " + std::to_string(m.missArrow));
        EXPECT_EQ(app.x(m.item), 1000);
        EXPECT_TRUE(app("state")["dragging"].is_null());

        app.carry(m.source);
        app("expect frame game/" + std::string(m.target) + " " + std::to_string(m.targetFrame));
        app("expect frame game/arrowMc " + std::to_string(m.arrowAfter));
        EXPECT_FALSE(app.game().find(m.source).armed());
        EXPECT_EQ(app.x(m.item), 1000);
        app("expect-no-diag");
    }
}

TEST(CouscousSalad, EachStoveKnobActsOnlyWhileItsStepIsDue) {
    Couscous app;
    app.enter("f2");
    const auto knob = app("get game/stoveMC_mc/hiton_mc")["bounds"];
    const std::string at = std::to_string((knob[0].get<double>() + knob[2].get<double>()) / 2) +
                           " " +
                           std::to_string((knob[1].get<double>() + knob[3].get<double>()) / 2);
    app("press " + at);
    app("expect frame game/stoveMC_mc 2");
    app.carry("item11_mc");
    app("expect frame game/stoveMC_mc 3");
    app("press " + at);
    app("expect frame game/stoveMC_mc 3");
    app("expect armed game/item12_mc");
    EXPECT_TRUE(app("find hitoff_mc")["paths"].empty()) << "the switch-off knob waits for frame 16";

    app.enter("f3");
    app("press game/stoveMC1_mc/hiton1_mc");
    app("press " + std::to_string(app.x("stoveMC1_mc")) + " 552");
    app("expect frame game/stoveMC1_mc 2");
    EXPECT_TRUE(app("find hitoff1_mc")["paths"].empty());
    app("expect-no-diag");
}

TEST(CouscousSalad, TheKnifeIsThereWhenTheBoardIsTappedBeforeItShowsIt) {
    Couscous app;
    app.enter("f3");
    app("expect frame game/knife_mc 2");
    app("press game/stoveMC1_mc/hiton1_mc");
    app.carry("item21_mc");
    app.carry("item22_mc");
    app("until armed game/item23_mc within 60");
    app.carry("item23_mc");
    app("until armed game/stoveMC1_mc/hitoff1_mc within 60");
    app("press game/stoveMC1_mc/hitoff1_mc");
    app("press game/hitMC1_mc");
    app("expect frame game/woodMC_mc 4");
    app("expect frame game/knife_mc 2");
    app("until armed game/knife_mc within 60");
    app("expect frame game/knife_mc 1");
    app.carry("knife_mc");
    app("expect frame game/woodMC_mc 6");
    app("expect-no-diag");
}

TEST(CouscousSalad, TheOliveOilGoesInTwiceAndWaitsInBetween) {
    Couscous app;
    app.enter("f5");
    app.game().find("potMC_mc").show(13);
    app("expect armed game/item47_mc");
    app.carry("item47_mc");
    app("expect frame game/potMC_mc 14");
    app("expect frame game/item47_mc 2");
    app("until armed game/item46_mc within 110");
    app("expect frame game/item47_mc 1");
    app("press game/item47_mc");
    EXPECT_TRUE(app("state")["dragging"].is_null()) << "the oil is not due before the parsley";
    app("expect frame game/item47_mc 1");
    app("release game/item47_mc");
    app.carry("item46_mc");
    app("expect frame game/potMC_mc 16");
    app("until armed game/item47_mc within 70");
    app.carry("item47_mc");
    app("expect frame game/potMC_mc 18");
    app("until armed game/hitMC1_mc within 140");
    app("expect frame game/plateMC_mc 3");
    app("expect-no-diag");
}

}  // namespace
}  // namespace cg::test
