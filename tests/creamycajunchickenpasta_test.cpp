// Creamy cajun chicken pasta on its real movie, where a driver script cannot look: where a miss
// and a hit leave each drag item, which frames the sauce pan passes through, and how often a link
// opens. The game is brought to each state by playing its own walkthrough up to that point.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <utility>

#include "tests/support.h"

namespace cg::test {
namespace {

// Each test builds a fresh AppRun, plays the recipe's own script up to a chosen line and then does
// something at that point itself: a miss, a second tap, a press too early, a release beside the
// zone. Walkthrough feeds the script's commands to the app, and playUntil wraps it for tests that
// need a single stretch. Reading app.events() also empties it, so tests that check events call it
// just before the action they examine, and the next read holds that action's events alone.
const std::string kWalkthrough = COOKGAME_SOURCE_DIR "/recipes/creamycajunchickenpasta/walkthrough";

// The walkthrough, played a stretch at a time: `until` runs its commands up to (not including)
// the next line that starts with `stop`.
class Walkthrough {
  public:
    // Opening the file cannot fail here; a missing file is reported by the first call of until.
    explicit Walkthrough(AppRun& app) : app_(app), in_(kWalkthrough) {}
    // Returns void because ASSERT_TRUE and FAIL need it: they return from the function they stand
    // in.
    void until(const std::string& stop) {
        ASSERT_TRUE(in_) << kWalkthrough;
        std::string line;
        // The line held from the last stretch comes first and is compared with the new stop too,
        // so asking for the same stop twice runs nothing the second time.
        for (bool more = take(line); more; more = take(line)) {
            // Matches a prefix, so a stop need not give the whole line.
            if (line.rfind(stop, 0) == 0) {
                next_ = line;
                return;
            }
            // Comments are skipped only after the comparison above, which lets a heading such as
            // "# step8" serve as a stop.
            if (!line.empty() && line[0] != '#') app_(line);
        }
        FAIL() << "the walkthrough has no line " << stop;
    }

  private:
    AppRun& app_;
    std::ifstream in_;
    std::string next_;  // the line `until` stopped at, run first by the next stretch

    bool take(std::string& line) {
        // With no line held, the next one comes from the file, and the result is false once the
        // file has run out.
        if (next_.empty()) return static_cast<bool>(std::getline(in_, line));
        // Taking the held line also clears it, or it would be run again on every later call.
        line = std::exchange(next_, {});
        return true;
    }
};

// The reading position is lost when this returns. A test that plays on afterwards keeps a
// Walkthrough of its own.
void playUntil(AppRun& app, const std::string& stop) {
    Walkthrough(app).until(stop);
}

// Takes the bare name, without the "game/" that script commands put before it.
Ref el(AppRun& app, const std::string& name) {
    return app.runner->recipe()->find(name);
}

// to_string writes six decimals, so 472.25 is sent as "472.250000" and quarter pixels survive.
void pointAt(AppRun& app, const char* what, double x, double y) {
    app(std::string(what) + " " + std::to_string(x) + " " + std::to_string(y));
}

TEST(CreamyCajunChickenPasta, AMissPutsEachItemHomeAndAHitLeavesItWhereItRests) {
    // The three arrow fields are the frames of arrow_mc while the item is held, after the miss and
    // after the hit.
    struct Case {
        const char* name;
        int pressArrow;
        Point home;
        int missArrow;
        // An x near 1500, as for the spatulas and both pans, lies far beyond the right edge of the
        // 800 wide stage.
        Point rest;
        int hitArrow;
        int shows;          // the item's frame after the hit
        const char* plays;  // the target that the hit sets playing, and from which frame
        int from;
        bool panelOnTop;  // the step panel comes forward to cover the stirring as it closes
    };
    const Case cases[] = {
        {"chicken_mc", 3, {128, 472.25}, 2, {504, 254.2}, 1, 3, "", 0, false},
        {"spatula_mc", 3, {159.8, 137.45}, 5, {1504, 254.2}, 1, 1, "mix_anim", 4, true},
        {"pan_mc", 8, {178.55, 145.85}, 7, {1490.5, 242.55}, 9, 2, "", 0, false},
        {"butter_mc", 8, {628.75, 487.05}, 9, {463.1, 253.75}, 1, 3, "", 0, false},
        {"bowl_mc", 8, {157.45, 486.55}, 2, {490.5, 242.55}, 1, 3, "", 0, false},
        {"onion_mc", 8, {114.5, 526}, 10, {482.35, 291.75}, 1, 3, "", 0, false},
        {"cream_mc", 8, {192.95, 391.7}, 11, {438.55, 266.5}, 1, 3, "", 0, false},
        {"tomato_mc", 8, {645.2, 523.85}, 12, {481.8, 286.7}, 1, 3, "", 0, false},
        {"spatula01_mc", 8, {233.1, 137.95}, 15, {1504, 254.2}, 1, 1, "pananim01_mc", 9, true},
        {"cheese_mc", 8, {645, 493}, 9, {480.9, 275.9}, 1, 3, "", 0, false},
        {"linguine_mc", 8, {147, 507}, 2, {456.85, 267.9}, 1, 3, "", 0, false},
        {"spatula02_mc", 8, {233.1, 137.95}, 15, {1504, 254.2}, 1, 1, "pananim02_mc", 4, true},
        {"pan01_mc", 2, {464.2, 412.15}, 8, {1490.5, 242.55}, 1, 2, "plateanim_mc", 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppRun app;
        const std::string item = std::string("game/") + c.name;
        playUntil(app, "press " + item);
        app.events();

        app("press " + item);
        app("expect frame " + item + " 2");
        app("expect frame game/arrow_mc " + std::to_string(c.pressArrow));
        app("release 760 120");  // over nothing the item could land on
        Ref e = el(app, c.name);
        EXPECT_EQ(e.frame(), 1);
        EXPECT_EQ(e.x(), c.home.x);
        EXPECT_EQ(e.y(), c.home.y);
        EXPECT_EQ(el(app, "arrow_mc").frame(), c.missArrow);
        // If home touched the zone, letting go of the item without moving it could count as a hit.
        EXPECT_FALSE(overlaps(e, el(app, "hit_mc"))) << "an item at home lies clear of the zone";
        EXPECT_EQ(app.stage->dragging(), nullptr);
        EXPECT_TRUE(app.events().empty()) << "a miss is silent";

        // This second press on the same app also shows that a miss leaves the item ready to be
        // picked up again.
        app("press " + item);
        app("release game/hit_mc");
        EXPECT_EQ(app.stage->dragging(), nullptr);
        EXPECT_EQ(e.x(), c.rest.x);
        EXPECT_EQ(e.y(), c.rest.y);
        // Once landed, the item must not be picked up a second time.
        EXPECT_FALSE(e.get()->receptive());
        EXPECT_EQ(e.frame(), c.shows);
        EXPECT_EQ(el(app, "arrow_mc").frame(), c.hitArrow);
        EXPECT_EQ(app.events(), std::vector<std::string>{"sound:btn"});
        if (*c.plays) {
            Ref played = el(app, c.plays);
            EXPECT_EQ(played.frame(), c.from);
            EXPECT_TRUE(played.playing());
        }
        const auto& layers = app.runner->recipe()->root().children();
        // Comparing two booleans checks both ways: where panelOnTop is false, mask_mc must not be
        // the last child, which is the one painted over the others.
        EXPECT_EQ(layers.back()->name() == "mask_mc", c.panelOnTop);
        app("expect-no-diag");
    }
}

TEST(CreamyCajunChickenPasta, ATapPlaysItsAnimationOnceAndCountsNoMore) {
    // The tapped element need not be the one that plays: switchON_btn starts fire_mc, while
    // coriander_btn and onion_btn start the same deco_anim at frames 2 and 43.
    struct Case {
        const char* name;
        const char* plays;  // the element the tap sets playing, and from which frame
        int from;
        int shows;     // the tapped element's own frame afterwards
        bool toFront;  // the seasonings come forward to pour over the bowl or the pan
    };
    const Case cases[] = {
        {"cajunMix_mc", "cajunMix_mc", 2, 2, true},  {"switchON_btn", "fire_mc", 2, 1, false},
        {"basil_mc", "basil_mc", 2, 2, true},        {"salt_mc", "salt_mc", 2, 2, true},
        {"garlic_mc", "garlic_mc", 2, 2, true},      {"pepper_mc", "pepper_mc", 2, 2, true},
        {"switchOFF_btn", "fire01_mc", 2, 1, false}, {"coriander_btn", "deco_anim", 2, 2, false},
        {"onion_btn", "deco_anim", 43, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppRun app;
        const std::string tap = std::string("click game/") + c.name;
        playUntil(app, tap);
        app.events();

        app(tap);
        Ref self = el(app, c.name);
        Ref played = el(app, c.plays);
        EXPECT_EQ(played.frame(), c.from);
        EXPECT_TRUE(played.playing());
        EXPECT_EQ(self.frame(), c.shows);
        EXPECT_FALSE(self.get()->receptive());
        EXPECT_EQ(el(app, "arrow_mc").frame(), 1);
        EXPECT_EQ(app.events(), std::vector<std::string>{"sound:btn"});
        if (c.toFront) {
            // Compares the element itself, not its name, with the last and therefore topmost
            // child.
            EXPECT_EQ(app.runner->recipe()->root().children().back().get(), self.get());
        }

        app("tick 3");
        app(tap);
        // The animation must simply have run on: onion_btn's starts at 43 and stands at 46 after
        // three ticks, where a restart would show 43 again.
        EXPECT_EQ(played.frame(), c.from + 3) << "a second tap starts nothing again";
        EXPECT_TRUE(app.events().empty());
        app("expect-no-diag");
    }
}

TEST(CreamyCajunChickenPasta, NothingCountsBeforeItsTurn) {
    // Each element tried while the walkthrough still waits for it to become receptive.
    struct Case {
        const char* name;
        bool drag;
    };
    const Case cases[] = {
        {"spatula_mc", true},   {"pan_mc", true},      {"bowl_mc", true},      {"cream_mc", true},
        {"tomato_mc", true},    {"salt_mc", false},    {"garlic_mc", false},   {"pepper_mc", false},
        {"spatula01_mc", true}, {"linguine_mc", true}, {"spatula02_mc", true}, {"pan01_mc", true},
        {"onion_btn", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppRun app;
        const std::string item = std::string("game/") + c.name;
        // Kept for the whole case, because the walkthrough is resumed after the early attempt.
        Walkthrough walk(app);
        // The waiting line itself is not run yet, so the item is still tried before its turn.
        walk.until("until receptive " + item);
        // Read from the game instead of a table, since all that matters is that the attempt leaves
        // it unchanged.
        const int arrow = el(app, "arrow_mc").frame();
        app.events();
        if (c.drag) {
            app("press " + item);
            EXPECT_EQ(app.stage->dragging(), nullptr);
            // Letting go over the zone is the strongest try: with nothing carried, even that must
            // not land the item.
            app("release game/hit_mc");
        } else {
            app("click " + item);
        }
        EXPECT_EQ(el(app, c.name).frame(), 1);
        EXPECT_EQ(el(app, "arrow_mc").frame(), arrow);
        EXPECT_TRUE(app.events().empty());
        // Continues with the held waiting line and plays to the last step, which shows that the
        // early attempt did not upset the rest of the recipe.
        walk.until("# step8");
        app("expect screen step8");
    }
}

TEST(CreamyCajunChickenPasta, TheLinguineFillsThePanOnceBeforeTheStirring) {
    AppRun app;
    playUntil(app, "press game/spatula02_mc");
    app("expect frame game/pananim02_mc 3");
    app("expect stopped game/linguine_mc/pour_mc");
    // Time alone must not move the pan on or fill it again: it holds frame 3 until the spatula
    // lands and starts frame 4.
    app("tick 120");
    app("expect frame game/pananim02_mc 3");
    app("press game/spatula02_mc");
    app("release game/hit_mc");
    app("expect frame game/pananim02_mc 4");
}

TEST(CreamyCajunChickenPasta, ThePanOnTheStoveShowsAtOnceAndTheButterIsNext) {
    AppRun app;
    playUntil(app, "press game/pan_mc");
    app("press game/pan_mc");
    app("release game/hit_mc");
    // No tick is run after the release, so the release itself must have brought about all that is
    // checked here.
    app("expect visible game/pananim_mc");
    EXPECT_EQ(el(app, "pan_mc").frame(), 2) << "the parked pan keeps its frame";
    app("expect receptive game/butter_mc");
    app("expect frame game/inst_mc 7");
}

TEST(CreamyCajunChickenPasta, TheChickenLandsAsSoonAsItsBoxOverlapsTheBowlsZone) {
    struct Case {
        double overlap;  // how far the chicken's top-left corner reaches into the zone's corner
        bool lands;
    };
    for (const Case& c : {Case{2, true}, Case{-2, false}}) {
        SCOPED_TRACE(c.overlap);
        AppRun app;
        playUntil(app, "press game/chicken_mc");
        app("press game/chicken_mc");
        Ref chicken = el(app, "chicken_mc");
        // Measured after the press, because the held item shows frame 2 and its box may differ
        // from the one at rest.
        const Box own = chicken.bounds();
        const Box zone = el(app, "hit_mc").bounds();
        // Turns a wanted box corner into a pointer position by adding the distance from the box's
        // corner to the item's origin. If the zone ended at 600 and the origin lay 40 inside the
        // box, an overlap of 2 would give 600 - 2 + 40 = 638 and a left edge at 598; an overlap of
        // -2 leaves a gap of 2.
        const double x = zone.x1 - c.overlap + (chicken.x() - own.x0);
        const double y = zone.y1 - c.overlap + (chicken.y() - own.y0);
        pointAt(app, "release", x, y);
        EXPECT_EQ(chicken.frame() >= 3, c.lands);
        // 504 is the chicken's resting x and 128 its home x, as in the table of the first test.
        EXPECT_EQ(chicken.x(), c.lands ? 504 : 128);
    }
}

TEST(CreamyCajunChickenPasta, AReleaseOnAnItemThatWasNotCarriedSendsItHome) {
    // Left lying away from home (as after a drag that ended outside the game), or even over the
    // bowl's zone: only a carried item can land.
    for (const Point at : {Point{300, 220}, Point{490, 400}}) {
        SCOPED_TRACE(at.x);
        AppRun app;
        playUntil(app, "press game/chicken_mc");
        Ref chicken = el(app, "chicken_mc");
        // Sets the held look by hand, without a drag. The arrow is put on frame 1 so that its
        // return to 2 can only come from the release.
        chicken.moveTo(at.x, at.y).show(2);
        el(app, "arrow_mc").show(1);
        app.events();
        // Presses the empty spot used for the misses above, so nothing is being carried when the
        // release comes.
        app("press 760 120");
        pointAt(app, "release", at.x, at.y);
        EXPECT_EQ(chicken.frame(), 1);
        EXPECT_EQ(chicken.x(), 128);
        EXPECT_EQ(chicken.y(), 472.25);
        EXPECT_EQ(el(app, "arrow_mc").frame(), 2);
        EXPECT_TRUE(app.events().empty());
    }
}

TEST(CreamyCajunChickenPasta, TheSaucePassesFramesOneToEightOnceEachBeforeTheStirring) {
    AppRun app;
    Walkthrough walk(app);
    walk.until("# step3");
    app("expect frame game/pananim01_mc 1");
    std::vector<int> entered;
    // The hooks note each frame as it is entered; f is captured by value because the loop goes on
    // changing it.
    for (int f = 1; f <= 9; ++f)
        app.runner->recipe()->script("pananim01_mc", f,
                                     [&entered, f](Element&) { entered.push_back(f); });
    walk.until("# step5");
    // Frame 1 is absent because the pan already stood on it when the hooks were set. A frame
    // played twice would appear twice, and 9 is where the stirring starts.
    EXPECT_EQ(entered, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(CreamyCajunChickenPasta, TheStoreLinkOnTheFinalScreenOpensOncePerClick) {
    AppRun app;
    playUntil(app, "# step8");
    app.events();
    app("click game/moregames");
    app("click game/moregames");
    // Read once and kept, since a second read would find the events gone.
    const auto heard = app.events();
    const auto count = [&](const std::string& what) {
        return std::count(heard.begin(), heard.end(), what);
    };
    EXPECT_EQ(count("sound:btn"), 2);
    // Only the start is compared, because the rest of the event differs with the address opened.
    EXPECT_EQ(std::count_if(heard.begin(), heard.end(),
                            [](const std::string& e) { return e.rfind("link:", 0) == 0; }),
              2);
}

}  // namespace
}  // namespace cg::test
