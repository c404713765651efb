// Tweens, transitions and loading: easing, cancellation by a drag or a placement, the end states
// of transitions, and a movie that loads off the main thread or fails to.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "tests/support.h"

namespace cg::test {
namespace {

// At 30 fps, 0.1 s is 3 ticks, which the tick counts below rely on. `box` is empty, so it serves
// both as an element to play and as a container to load games into.
const char* kEffectsMovie = R"({
  "format": "cookgame-movie/1", "stage": {"width": 800, "height": 600}, "fps": 30, "root": "main",
  "symbols": {
    "main": {"children": [
      {"name": "item", "symbol": "square", "x": 100, "y": 100},
      {"name": "cover", "symbol": "square", "x": 400, "y": 300},
      {"name": "box", "symbol": "holder", "x": 0, "y": 0}
    ]},
    "square": {"art": [{"shapes": [{"rect": [-20, -20, 40, 40], "fill": "#336699"}]}]},
    "holder": {}
  }
})";

TEST(Ease, CurvesStartAtZeroEndAtOne) {
    for (Ease e : {Ease::Linear, Ease::StrongOut, Ease::ElasticOut}) {
        EXPECT_DOUBLE_EQ(ease(e, 0), 0);
        EXPECT_DOUBLE_EQ(ease(e, 1), 1);
    }
    EXPECT_DOUBLE_EQ(ease(Ease::Linear, 0.25), 0.25);
    // The strong ease-out is 1 - (1 - t)^5, which gives 0.96875 at half time.
    EXPECT_NEAR(ease(Ease::StrongOut, 0.5), 1 - std::pow(0.5, 5), 1e-12);
    double peak = 0;
    // Samples 0.01 to 0.99, since both ends are fixed at 0 and 1 and an overshoot can only show
    // between them.
    for (int i = 1; i < 100; ++i) peak = std::max(peak, ease(Ease::ElasticOut, i / 100.0));
    EXPECT_GT(peak, 1.0) << "the elastic ease overshoots";
}

// A front end draws again only after a tick that changed something: one that played an element,
// ran a tween or a transition, or attached a movie.
TEST(Tick, SaysWhetherAnythingCouldShowDifferently) {
    Fixture f(kEffectsMovie);
    Element& item = *f.el("item").get();
    f.ticks(2);
    EXPECT_FALSE(f.stage->tick()) << "everything rests";
    f.stage->tween(item, TweenProp::Alpha, 1, 0, 0.1, Ease::Linear);  // 3 ticks
    // The third tick also counts as a change, because it is the one that puts the end value in
    // place.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(f.stage->tick()) << "fading, tick " << i;
    EXPECT_FALSE(f.stage->tick()) << "the fade is over";
    f.stage->transition(item, TransitionKind::IrisOut, 0.1);
    EXPECT_TRUE(f.stage->tick());
    // The iris lasts 3 ticks, so five more run well past its end.
    f.ticks(5);
    EXPECT_FALSE(f.stage->tick()) << "the iris has closed";
    f.el("box").play();
    EXPECT_TRUE(f.stage->tick()) << "an element plays on";
}

TEST(Tween, MovesOverItsTicksAndADragOrAPlacementCancelsIt) {
    Fixture f(kEffectsMovie);
    Element& item = *f.el("item").get();
    f.stage->tween(item, TweenProp::X, 400, 100, 0.3, Ease::Linear);  // 9 ticks
    f.ticks(3);
    // A third of the way from 400 to 100 is 300.
    EXPECT_NEAR(item.x(), 300, 1e-9);
    f.ticks(6);
    EXPECT_NEAR(item.x(), 100, 1e-9);
    EXPECT_FALSE(f.stage->tweening(item));

    f.stage->tween(item, TweenProp::X, 400, 100, 0.3, Ease::Linear);
    // The pointer is placed first, so the drag has a known x of 50 to hold. A tween still running
    // would have moved the item to 300 after the 3 ticks.
    f.stage->move(50, 60);
    f.stage->startDrag(item);
    f.ticks(3);
    EXPECT_EQ(item.x(), 50);

    // The drag has to end here, so that the placement is the only thing that can stop the next
    // tween. Left running, that tween would bring y to about 33 in 3 ticks, not 5.
    f.stage->stopDrag();
    f.stage->tween(item, TweenProp::Y, 0, 100, 0.3, Ease::Linear);
    item.moveTo(5, 5);
    f.ticks(3);
    EXPECT_EQ(item.y(), 5);
}

// What the renderer records ahead: the poses the next tick gives, tween by tween and zoom by zoom.
TEST(Tween, NextPosesAreThoseTheNextTickGives) {
    Fixture f(kEffectsMovie);
    Element& item = *f.el("item").get();
    Element& cover = *f.el("cover").get();
    EXPECT_TRUE(f.stage->nextPoses().empty()) << "nothing moves";
    f.stage->tween(item, TweenProp::X, 400, 100, 0.3, Ease::StrongOut);
    f.stage->tween(item, TweenProp::Alpha, 0, 1, 0.2, Ease::Linear);
    f.stage->transition(cover, TransitionKind::ZoomIn, 0.5);
    // The tweens last 9 and 6 ticks and the zoom 15, so 16 rounds see every one of them end and
    // include one round at rest.
    for (int i = 0; i < 16; ++i) {
        // The forecast must be taken before the tick it is compared with. The poses are compared
        // for exact equality, so both have to come from the same arithmetic.
        const auto next = f.stage->nextPoses();
        f.stage->tick();
        for (Element* e : {&item, &cover}) {
            const auto it = next.find(e);
            if (it == next.end()) {
                // An element may be left out of the forecast only if nothing animates it any more.
                EXPECT_FALSE(f.stage->tweening(*e) || e->transition) << "tick " << i;
                continue;
            }
            const Pose& p = it->second;
            EXPECT_EQ(p.x, e->pose().x) << "tick " << i;
            EXPECT_EQ(p.sx, e->pose().sx) << "tick " << i;
            EXPECT_EQ(p.sy, e->pose().sy) << "tick " << i;
            EXPECT_EQ(p.alpha, e->pose().alpha) << "tick " << i;
        }
    }
    EXPECT_TRUE(f.stage->nextPoses().empty()) << "all of them are over";
}

TEST(Transition, EndStatesAndEndingWithTheElement) {
    Fixture f(kEffectsMovie);
    Element& cover = *f.el("cover").get();
    f.stage->transition(cover, TransitionKind::IrisOut, 0.8);  // 24 ticks
    f.ticks(12);
    ASSERT_TRUE(cover.transition);
    // Twelve of 24 ticks is t = 0.5, where the ease has already reached about 0.97.
    EXPECT_GT(cover.transition->progress, 0.9) << "strong ease-out is mostly done by half time";
    EXPECT_TRUE(cover.visible());
    f.ticks(12);
    EXPECT_FALSE(cover.transition);
    EXPECT_FALSE(cover.visible()) << "an out transition ends hidden";

    Element& item = *f.el("item").get();
    f.stage->transition(item, TransitionKind::ZoomIn, 1);
    // A zoom in takes hold at once: the scale is 0 before any tick has run.
    EXPECT_EQ(item.pose().sx, 0);
    f.ticks(30);
    EXPECT_EQ(item.pose().sx, 1);
    EXPECT_TRUE(item.visible());

    f.stage->transition(item, TransitionKind::ZoomIn, 1);
    f.ticks(2);
    f.stage->startDrag(item);  // a new drag ends the zoom
    EXPECT_EQ(item.pose().sx, 1);
    EXPECT_FALSE(item.transition);

    // The shared pointer keeps the element alive after remove(), so its state can still be read.
    auto held = f.el("cover").get()->shared_from_this();
    f.stage->transition(*held, TransitionKind::BlindsOut, 1);
    held->remove();
    EXPECT_FALSE(held->transition) << "a transition ends with its element";
    // Runs past the 30 ticks the blinds would have taken, to see that ticking goes on without the
    // removed element.
    f.ticks(40);
}

TEST(Load, AMovieAppearsOnTheNextTickAndAFailureIsReported) {
    const auto dir = std::filesystem::temp_directory_path() / "cookgame-load-test";
    std::filesystem::create_directories(dir);
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete on disk before the stage reads them.
    std::ofstream(dir / "good.movie") << kEffectsMovie;
    // The root names a symbol the movie does not define, so the file is valid JSON but not a
    // usable movie.
    std::ofstream(dir / "bad.movie") << R"({"format": "cookgame-movie/1", "root": "nope"})";

    HeadlessServices services("x86");
    Stage stage(dir.string(), services.services(), nullptr, &services.log);
    ASSERT_TRUE(stage.startShell("good"));
    Element& container = *stage.shell()->find("box").get();
    stage.load(container, "good");
    EXPECT_EQ(stage.gameIn(container), nullptr) << "nothing is attached before a tick";
    stage.tick();
    Game* loaded = stage.gameIn(container);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->key(), "good");

    stage.load(container, "good");
    stage.tick();
    EXPECT_TRUE(loaded->ended()) << "the new game replaces the old";
    EXPECT_EQ(container.children().size(), 1u);

    // Two failing loads go in before a single tick. Both must be reported, in the order they were
    // asked for: one file is broken, the other does not exist.
    stage.load(container, "bad");
    stage.load(container, "missing");
    stage.tick();
    const auto d = stage.takeDiagnostics();
    ASSERT_EQ(d.size(), 2u);
    EXPECT_NE(d[0].find("bad.movie"), std::string::npos) << d[0];
    EXPECT_NE(d[1].find("missing"), std::string::npos) << d[1];
    EXPECT_NE(stage.gameIn(container), nullptr) << "a failed load leaves what was there";
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace cg::test
