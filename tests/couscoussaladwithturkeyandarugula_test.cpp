// Couscous salad with turkey and arugula on its real movie, each test entering the screen it needs:
// a missed carry on every screen and the carry after it, every later carry's hint and target, the
// stove knobs that act once, the knife that must be there when the board is tapped before it has
// shown it, the oil used twice, and where the one zone stands at each step.
#include <gtest/gtest.h>

#include <string>

#include "tests/support.h"

namespace cg::test {
namespace {

// Walks the recipe's carries screen by screen and checks frames, hints, arming and the zone's
// place after each. Two tables drive the carry tests: kMisses holds the first ingredient of a
// screen, reached as a player would, and kCarries the later ones, reached by setting their holder
// to the arming frame. Every carry goes to the same element, hitMC1_mc, which the movie moves
// about, so a drop lands wherever the zone then is. The remaining tests play longer stretches in
// order, since they check what one step leaves for the next.
struct Couscous : RecipeRun {
    Couscous() : RecipeRun("couscous") {}
    double x(const std::string& path) const { return game().find(path).x(); }
    void carry(const std::string& source) { drop(source, "hitMC1_mc"); }
    // For a source that is armed only after the step before has played out. Use plain carry where
    // the previous drop arms the next source at once.
    void carryWhenArmed(const std::string& source) {
        (*this)("until armed game/" + source + " within 150");
        carry(source);
    }
};

struct IngredientMiss {
    const char* screen;
    // Use "" and not null for no knob: the test reads the first character to decide whether to
    // press.
    const char* knob;  // pressed first to arm the source, or ""
    const char* source;
    const char* item;
    // The frame the source shows while it waits, and returns to after a miss, then the hint that
    // the miss brings up.
    int rest, missArrow;
    const char* target;  // what a carry onto the zone moves on, and to which frame
    int targetFrame;
    int arrowAfter;  // the hint after the carry: the next ingredient's where it is armed at once
};

// The first row traced: the knob arms item11_mc, which waits on frame 1; a miss sets the arrow to
// 7; the carry that lands moves the stove to frame 3 and the arrow to 9, the hint for item12_mc.
// An arrowAfter of 1 stands where no next ingredient is armed at once.
const IngredientMiss kMisses[] = {
    {"f2", "stoveMC_mc/hiton_mc", "item11_mc", "item011_mc", 1, 7, "stoveMC_mc", 3, 9},
    {"f3", "stoveMC1_mc/hiton1_mc", "item21_mc", "item021_mc", 1, 18, "stoveMC1_mc", 3, 20},
    {"f4", "", "item31_mc", "item031_mc", 1, 23, "grayMC_mc", 4, 1},
    {"f5", "", "item41_mc", "item041_mc", 1, 29, "carotbowlMc_mc", 2, 1},
};

TEST(CouscousSalad, AMissParksTheDragItemAndTheSourceStaysReadyForTheNextCarry) {
    for (const IngredientMiss& m : kMisses) {
        SCOPED_TRACE(m.screen);
        Couscous app;
        app.enter(m.screen);
        if (*m.knob) app(std::string("press game/") + m.knob);
        const std::string source = std::string("game/") + m.source;
        // Ends the knob's press away from the source, so that the next press starts a carry of its
        // own. In rows without a knob no press is open.
        app("release 400 150");
        app("expect frame " + source + " " + std::to_string(m.rest));
        app("expect armed " + source);

        app("press " + source);
        app("expect frame " + source + " 2");
        // x = 1000 is where the drag item is parked, so any other x shows that the press fetched
        // it.
        EXPECT_NE(app.x(m.item), 1000) << "the drag item comes to the pointer";
        app("move 400 150");
        app("release 400 150");
        // After the miss the source must be as it was before the press, same frame and still
        // armed; otherwise the second carry below could not start.
        app("expect frame " + source + " " + std::to_string(m.rest));
        app("expect armed " + source);
        app("expect frame game/arrowMc " + std::to_string(m.missArrow));
        EXPECT_EQ(app.x(m.item), 1000);
        EXPECT_TRUE(app("state")["dragging"].is_null());

        app.carry(m.source);
        app("expect frame game/" + std::string(m.target) + " " + std::to_string(m.targetFrame));
        app("expect frame game/arrowMc " + std::to_string(m.arrowAfter));
        // A landed drop parks the drag item just as a miss does, but leaves the source disarmed,
        // so the same ingredient cannot go in twice.
        EXPECT_FALSE(app.game().find(m.source).armed());
        EXPECT_EQ(app.x(m.item), 1000);
        app("expect-no-diag");
    }
}

// Every later carry of each screen, its holder put straight on the frame that arms it.
struct Carry {
    const char* screen;
    const char* holder;
    // Showing this frame is what arms the source. In each row the holder is also the target, and
    // the drop moves it one frame on, as from 3 to 4.
    int armingFrame;
    const char* source;
    // The hint while the item is being carried, then the one after it is let go off the zone.
    int pressArrow, missArrow;
    const char* target;
    int targetFrame;
    // The source's frames while waiting and while carried. Only the carrot bowl differs, with 3
    // and 4: it is itself a target first, and already stands on frame 2 once the carrot is in it.
    int rest = 1, taken = 2;
};

const Carry kCarries[] = {
    {"f2", "stoveMC_mc", 3, "item12_mc", 16, 9, "stoveMC_mc", 4},
    {"f2", "stoveMC_mc", 5, "item13_mc", 16, 10, "stoveMC_mc", 6},
    {"f2", "stoveMC_mc", 7, "item14_mc", 16, 11, "stoveMC_mc", 8},
    {"f2", "stoveMC_mc", 9, "item15_mc", 16, 12, "stoveMC_mc", 10},
    {"f2", "stoveMC_mc", 11, "item16_mc", 16, 13, "stoveMC_mc", 12},
    {"f2", "stoveMC_mc", 13, "item17_mc", 16, 14, "stoveMC_mc", 14},
    {"f3", "stoveMC1_mc", 3, "item22_mc", 19, 20, "stoveMC1_mc", 4},
    {"f3", "stoveMC1_mc", 5, "item23_mc", 19, 13, "stoveMC1_mc", 6},
    {"f3", "woodMC_mc", 5, "knife_mc", 22, 21, "woodMC_mc", 6},
    {"f4", "grayMC_mc", 5, "item32_mc", 24, 25, "grayMC_mc", 6},
    {"f4", "grayMC_mc", 7, "item33_mc", 24, 26, "grayMC_mc", 8},
    {"f4", "grayMC_mc", 9, "item34_mc", 24, 27, "grayMC_mc", 10},
    {"f4", "grayMC_mc", 11, "item35_mc", 24, 28, "grayMC_mc", 12},
    {"f5", "potMC_mc", 3, "item42_mc", 31, 32, "potMC_mc", 4},
    {"f5", "potMC_mc", 5, "carotbowlMc_mc", 31, 33, "potMC_mc", 6, 3, 4},
    {"f5", "potMC_mc", 7, "item43_mc", 31, 34, "potMC_mc", 8},
    {"f5", "potMC_mc", 9, "item44_mc", 31, 35, "potMC_mc", 10},
    {"f5", "potMC_mc", 11, "item45_mc", 31, 36, "potMC_mc", 12},
    {"f5", "potMC_mc", 15, "item46_mc", 31, 38, "potMC_mc", 16},
};

TEST(CouscousSalad, EachLaterCarryPointsTheHintAndMovesItsTargetOn) {
    for (const Carry& c : kCarries) {
        SCOPED_TRACE(c.source);
        Couscous app;
        app.enter(c.screen);
        if (std::string(c.screen) == "f5") {
            // Until the carrot is in its bowl the zone lies over that bowl.
            app.carry("item41_mc");
            // Lets the pot get to frame 3 by itself before the row's frame is set, so that the
            // carrot's step is over and does not run into the one under test.
            app("until frame game/potMC_mc 3 within 100");
        }
        app.game().find(c.holder).show(c.armingFrame);
        const std::string source = std::string("game/") + c.source;
        app("expect armed " + source);
        app("press " + source);
        app("expect frame " + source + " " + std::to_string(c.taken));
        app("expect frame game/arrowMc " + std::to_string(c.pressArrow));
        app("move 400 150");
        app("release 400 150");
        app("expect frame " + source + " " + std::to_string(c.rest));
        app("expect frame game/arrowMc " + std::to_string(c.missArrow));
        app.carry(c.source);
        app("expect frame game/" + std::string(c.target) + " " + std::to_string(c.targetFrame));
        // After a drop that lands, the source stays on its taken frame, where a miss put it back
        // on its rest frame. The hint goes to 1, whichever one the miss had brought up.
        app("expect frame " + source + " " + std::to_string(c.taken));
        app("expect frame game/arrowMc 1");
        EXPECT_FALSE(app.game().find(c.source).armed());
        app("expect-no-diag");
    }
}

TEST(CouscousSalad, EachStoveKnobActsOnlyWhileItsStepIsDue) {
    Couscous app;
    app.enter("f2");
    // The knob's middle is worked out while the knob is there to be asked for. Later presses use
    // the bare point, because they must hit the same spot after the stove has moved on.
    const auto knob = app("get game/stoveMC_mc/hiton_mc")["bounds"];
    const std::string at = std::to_string((knob[0].get<double>() + knob[2].get<double>()) / 2) +
                           " " +
                           std::to_string((knob[1].get<double>() + knob[3].get<double>()) / 2);
    app("press " + at);
    app("expect frame game/stoveMC_mc 2");
    app.carry("item11_mc");
    app("expect frame game/stoveMC_mc 3");
    // The stove is now on 3 and item12_mc is due. A second press on the spot must neither move the
    // stove nor disarm the ingredient.
    app("press " + at);
    app("expect frame game/stoveMC_mc 3");
    app("expect armed game/item12_mc");
    EXPECT_TRUE(app("find hitoff_mc")["paths"].empty()) << "the switch-off knob waits for frame 16";

    app.enter("f3");
    app("press game/stoveMC1_mc/hiton1_mc");
    // A press on the stove while it waits on frame 2 for its first ingredient must leave it there,
    // with no switch-off knob to be found yet.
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
    // Needs no wait: the drop of item21_mc puts the stove on frame 3, which arms item22_mc. The
    // third ingredient is armed only later, hence the until before it.
    app.carry("item22_mc");
    app("until armed game/item23_mc within 60");
    app.carry("item23_mc");
    app("until armed game/stoveMC1_mc/hitoff1_mc within 60");
    app("press game/stoveMC1_mc/hitoff1_mc");
    // The tap puts the board on 4, with the knife still on frame 2. The knife must turn to frame 1
    // and be armed as the board plays on, or the carry that takes the board to 6 could not begin.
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
    // Jumps past the earlier ingredients to the oil's first turn. The path from here is 13, 14
    // with the oil in, a wait for the parsley, 16 with the parsley in, another wait, and 18 with
    // the oil in again.
    app.game().find("potMC_mc").show(13);
    app("expect armed game/item47_mc");
    app.carry("item47_mc");
    app("expect frame game/potMC_mc 14");
    app("expect frame game/item47_mc 2");
    app("until armed game/item46_mc within 110");
    app("expect frame game/item47_mc 1");
    // The oil is back on its waiting frame but not armed, so it looks ready and yet the press must
    // start no drag. Its release comes before the parsley's carry, so that the two presses do not
    // mix.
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

// The carries follow the zone wherever it stands, so only this pins the places it is moved to.
TEST(CouscousSalad, TheZoneStandsWhereEachStepWantsIt) {
    Couscous app;
    // Looks the zone up anew on each call, as the screen changes between calls. Within a screen
    // only x changes: -1000 takes the zone out of reach while y stays, so a wrong y points to the
    // screen's setup and not to a step.
    auto zoneAt = [&](const char* step, double x, double y, bool shown = true) {
        SCOPED_TRACE(step);
        const Ref zone = app.game().find("hitMC1_mc");
        EXPECT_EQ(zone.x(), x);
        EXPECT_EQ(zone.y(), y);
        EXPECT_EQ(zone.visible(), shown);
    };

    app.enter("f1");
    zoneAt("f1 entry", 300, 390);
    app("until armed game/hitMC1_mc within 160");
    app("press game/hitMC1_mc");
    zoneAt("f1 first cut", -1000, 390);
    app("until armed game/item1_mc within 20");
    app("press game/item1_mc");
    // Pressing the cucumber brings the zone to 150, and it stays there after the drop until the
    // tomato is due at 670. It is at -1000 only between a cut and the next carry, and at the end.
    zoneAt("cucumber carried", 150, 390);
    app("move game/hitMC1_mc");
    app("release game/hitMC1_mc");
    zoneAt("cucumber dropped", 150, 390);
    app("until armed game/hitMC1_mc within 40");
    zoneAt("tomato due", 670, 390);
    app("press game/hitMC1_mc");
    zoneAt("f1 second cut", -1000, 390);
    app("until armed game/item2_mc within 20");
    app("press game/item2_mc");
    zoneAt("tomato carried", 490, 390);
    app("move game/hitMC1_mc");
    app("release game/hitMC1_mc");
    zoneAt("tomato dropped", -1000, 390);

    app.enter("f2");
    // The zone is hidden but in place while the pan is filled, and the seven carries land on it
    // all the same: a drop does not need it visible. After the seventh it goes to -1000, and
    // switching the stove off brings it back, now shown.
    zoneAt("f2 entry", 380, 380, false);
    app("press game/stoveMC_mc/hiton_mc");
    for (const char* s : {"item11_mc", "item12_mc", "item13_mc", "item14_mc", "item15_mc",
                          "item16_mc", "item17_mc"})
        app.carryWhenArmed(s);
    zoneAt("last ingredient in the pan", -1000, 380, false);
    app("until armed game/stoveMC_mc/hitoff_mc within 140");
    app("press game/stoveMC_mc/hitoff_mc");
    zoneAt("f2 stove off", 380, 380);

    app.enter("f3");
    zoneAt("f3 entry", 280, 430, false);
    app("press game/stoveMC1_mc/hiton1_mc");
    for (const char* s : {"item21_mc", "item22_mc", "item23_mc"}) app.carryWhenArmed(s);
    // Unlike in f2, the zone does not go away after the last ingredient. It stays at 280, still
    // hidden, and the switch-off only makes it visible for the press that moves the turkey.
    zoneAt("last ingredient in the second pan", 280, 430, false);
    app("until armed game/stoveMC1_mc/hitoff1_mc within 60");
    app("press game/stoveMC1_mc/hitoff1_mc");
    zoneAt("f3 stove off", 280, 430);
    app("press game/hitMC1_mc");
    zoneAt("turkey onto the board", 545, 430);
    app.carryWhenArmed("knife_mc");
    app("until armed game/hitMC1_mc within 40");
    app("press game/hitMC1_mc");
    zoneAt("board cleared", -1000, 430);

    app.enter("f4");
    zoneAt("f4 entry", 400, 400);

    app.enter("f5");
    zoneAt("f5 entry", 220, 400);
    app.carry("item41_mc");
    // The drop itself moves the zone from the carrot's bowl at 220 to 415, where the later
    // ingredients go.
    zoneAt("carrot in its bowl", 415, 400);
    app("until armed game/item42_mc within 100");
    // Read as soon as item42_mc is armed, since until stops there. A low frame on a playing panel
    // therefore means that it has just started again, not that it is still running from the
    // screen's entry.
    const auto panel = app("get game/maskanim");
    EXPECT_TRUE(panel["playing"].get<bool>());
    EXPECT_LT(panel["frame"].get<int>(), 5) << "the step panel opens once more";
    app("expect-no-diag");
}

}  // namespace
}  // namespace cg::test
