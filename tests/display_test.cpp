// The display model: frames, scripts and their order, identity across frames, nested animations,
// removal inside scripts, tick order and labels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support.h"

namespace cg::test {
namespace {

// main: frames 1..5; `box` spans 1..3 (one element), another `box` is placed on 4..5;
// `holder` holds a nested animation `anim` (plays by itself, stops at 6) on its frame 2.
const char* kDisplayMovie = R"({
  "format": "cookgame-movie/1", "stage": {"width": 800, "height": 600}, "fps": 30, "root": "main",
  "symbols": {
    "main": {"frames": 5, "labels": {"one": 1, "two": 2, "four": 4},
      "children": [
        {"name": "box", "symbol": "box", "frames": [1, 3], "x": 100, "y": 100},
        {"name": "box", "symbol": "box", "frames": [4, 5], "x": 100, "y": 100},
        {"name": "holder", "symbol": "holder", "x": 300, "y": 300}
      ]},
    "box": {"frames": 3, "art": [{"shapes": [{"rect": [-20, -20, 40, 40], "fill": "#cc0000"}]}]},
    "holder": {"frames": 3,
      "art": [{"shapes": [{"rect": [-50, -50, 100, 100], "fill": "#00cc00"}]}],
      "children": [{"name": "anim", "symbol": "anim", "frames": [2, 2]}]},
    "anim": {"frames": 6, "plays": true, "stops": [6],
      "art": [{"shapes": [{"ellipse": [0, 0, 10, 10], "fill": "#0000cc"}]}]}
  }
})";

TEST(Display, FramesStartAtOneAndRestUnlessTheirSymbolPlays) {
    Fixture f(kDisplayMovie);
    EXPECT_EQ(f.game->root().frame(), 1);
    EXPECT_FALSE(f.game->root().playing());
    EXPECT_FALSE(f.el("holder").playing());
    // The nested animation is placed on frame 2 only, so it does not exist before this line.
    f.el("holder").show(2);
    EXPECT_TRUE(f.el("holder/anim").playing());
    EXPECT_EQ(f.el("holder/anim").frame(), 1);
}

TEST(Display, ScriptsRunAtOnceInOrderAttachedOnEveryRouteIntoAFrame) {
    std::vector<std::string> log;
    // The scripts belong to the symbol, and the log shows which ran and in what order.
    Fixture f(kDisplayMovie, [&](Game& g) {
        g.script("box", 2, [&](Element&) { log.push_back("a"); });
        g.script("box", 2, [&](Element&) { log.push_back("b"); });
        g.script("box", 3, [&](Element&) { log.push_back("3"); });
    });
    Ref box = f.el("box");
    box.show(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    box.show(2);  // the shown frame: nothing runs again
    box.playFrom(2);
    // Playing from the frame already shown starts the element without running that frame's scripts
    // a second time.
    EXPECT_EQ(log.size(), 2u);
    EXPECT_TRUE(box.playing());
    f.ticks(1);  // played into 3
    // Frame 1 has no script, but leaving and coming back makes frame 2 new again, so its scripts
    // run.
    box.show(1);
    box.playFrom(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "3", "a", "b"}));
}

TEST(Display, ChildrenMadeOnAFrameRunTheirFrameOneScriptsBeforeTheHolders) {
    std::vector<std::string> log;
    Fixture f(kDisplayMovie, [&](Game& g) {
        g.script("holder/anim", 1, [&](Element&) { log.push_back("anim"); });
        g.script("holder", 2, [&](Element&) { log.push_back("holder"); });
    });
    // The animation is made and runs its first frame while the holder is still entering frame 2,
    // so the holder's script can count on finding it ready.
    f.el("holder").show(2);
    EXPECT_EQ(log, (std::vector<std::string>{"anim", "holder"}));
}

TEST(Display, APlacementOverSeveralFramesIsOneElementAndANewPlacementIsNew) {
    Fixture f(kDisplayMovie);
    Ref first = f.el("box");
    f.el("box").show(3).moveTo(7, 8);
    // Frame 3 is the last of the first placement, so the element stays as the test left it, at x 7
    // on its frame 3.
    f.game->root().show(3);
    EXPECT_TRUE(f.el("box").is(first.get()));
    EXPECT_EQ(f.el("box").frame(), 3);
    EXPECT_EQ(f.el("box").x(), 7);
    // Frame 4 belongs to the second placement. It has the same name and symbol, but starts afresh
    // on frame 1 at the movie's x of 100.
    f.game->root().show(4);
    EXPECT_FALSE(first) << "the old element left with its placement";
    EXPECT_TRUE(f.el("box"));
    EXPECT_EQ(f.el("box").frame(), 1);
    EXPECT_EQ(f.el("box").x(), 100);
}

TEST(Display, NestedAnimationsPlayByThemselvesAndStopWhereTheArtSays) {
    int calls = 0;
    Fixture f(kDisplayMovie, [&](Game& g) { g.script("anim", 6, [&](Element&) { ++calls; }); });
    f.el("holder").show(2);
    // Five ticks take it from frame 1 to 6. The other five show that it rests there and that the
    // script does not run again.
    f.ticks(10);
    EXPECT_EQ(f.el("holder/anim").frame(), 6);
    EXPECT_FALSE(f.el("holder/anim").playing());
    EXPECT_EQ(calls, 1);
}

TEST(Display, ScopedScriptsServeOnlyTheirScreen) {
    std::vector<std::string> log;
    // The last argument limits a script to one label of the root, here the screens "two" and
    // "four".
    Fixture f(kDisplayMovie, [&](Game& g) {
        g.script(
            "holder", 2, [&](Element&) { log.push_back("on two"); }, "two");
        g.script(
            "holder", 2, [&](Element&) { log.push_back("on four"); }, "four");
    });
    f.game->root().show(2);
    f.el("holder").show(2);
    f.game->root().show(4);
    // The holder is placed on all the root's frames, so it is still the same element on its frame
    // 2. It has to leave that frame first, as showing it again would run nothing.
    f.el("holder").show(1);
    f.el("holder").show(2);
    EXPECT_EQ(log, (std::vector<std::string>{"on two", "on four"}));
}

TEST(Display, AScriptMayRemoveItsElementAndNothingMoreRunsOnIt) {
    int after = 0;
    Fixture f(kDisplayMovie, [&](Game& g) {
        // Removes the element while its own scripts are being run, so the second script for the
        // same frame has to be skipped.
        g.script("box", 2, [](Element& e) { e.remove(); });
        g.script("box", 2, [&](Element&) { ++after; });
    });
    Ref box = f.el("box");
    box.playFrom(2);
    EXPECT_FALSE(box);
    EXPECT_EQ(after, 0);
    // Playing had been asked for, so the ticks check that the removed element is not advanced.
    f.ticks(3);
    box.show(3);  // a handle on a removed element does nothing
    EXPECT_FALSE(f.el("box"));
}

TEST(Display, ATickAdvancesHoldersBeforeChildrenAndNewElementsWaitATick) {
    std::vector<std::string> log;
    Fixture f(kDisplayMovie, [&](Game& g) {
        g.script("holder", 3, [&](Element&) { log.push_back("holder 3"); });
        g.script("anim", 2, [&](Element&) { log.push_back("anim 2"); });
    });
    f.el("holder").playFrom(2);  // anim is made now, on frame 1
    f.ticks(1);                  // holder to 3 (anim leaves); anim never advanced
    EXPECT_EQ(log, (std::vector<std::string>{"holder 3"}));
    // Coming back to frame 2 makes a new animation on frame 1, which the next tick takes to 2.
    f.el("holder").show(2);
    f.ticks(1);
    EXPECT_EQ(f.el("holder/anim").frame(), 2);
    f.el("box").playFrom(1);
    // The box has three frames, so three ticks go 2, 3 and back to 1.
    f.ticks(3);
    EXPECT_EQ(f.el("box").frame(), 1);  // after its last frame it goes on at frame 1
}

TEST(Display, TheLabelInEffectIsTheNearestAtOrBefore) {
    Fixture f(kDisplayMovie);
    // Frames 3 and 5 have no label of their own and take the one before them.
    const std::pair<int, const char*> cases[] = {
        {1, "one"}, {2, "two"}, {3, "two"}, {4, "four"}, {5, "four"}};
    for (auto [frame, label] : cases) {
        f.game->root().show(frame);
        EXPECT_EQ(f.game->screen(), label) << "frame " << frame;
    }
}

TEST(Display, MissingNamesAreReportedOnceAndSkipped) {
    Fixture f(kDisplayMovie);
    // The calls chained on a missing element must do nothing and add no reports.
    f.game->el("nothing").show(2).arm();
    // The same name again, which must not be reported a second time.
    f.game->el("nothing");
    f.game->gotoScreen("nowhere");
    f.game->el("").arm();
    EXPECT_FALSE(f.game->root().armed()) << "an empty name is not the root";
    const auto d = f.stage->takeDiagnostics();
    // One report for each missing name, in the order they were first asked for.
    ASSERT_EQ(d.size(), 3u);
    EXPECT_NE(d[0].find("nothing"), std::string::npos);
    EXPECT_NE(d[1].find("nowhere"), std::string::npos);
    EXPECT_NE(d[2].find("no element ''"), std::string::npos);
}

}  // namespace
}  // namespace cg::test
