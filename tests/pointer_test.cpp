// Pointer, drag, overlap and handlers: the element pressed, one drag at a time, bounding-box
// overlap, handlers added and removed during a dispatch, click and roll-over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support.h"

namespace cg::test {
namespace {

// `item` (a 40 x 40 square at 100,100 holding a named `part`), `lid` over it, a hot spot `zone`
// at 200..250 x 100..150, `side` touching it at x = 250, and `drag` a square to carry.
const char* kPointerMovie = R"({
  "format": "cookgame-movie/1", "stage": {"width": 800, "height": 600}, "fps": 30, "root": "main",
  "symbols": {
    "main": {"frames": 2, "children": [
      {"name": "item", "symbol": "item", "x": 100, "y": 100},
      {"name": "lid", "symbol": "square", "x": 100, "y": 100},
      {"name": "zone", "symbol": "spot", "x": 200, "y": 100},
      {"name": "side", "symbol": "spot", "x": 250, "y": 100},
      {"name": "drag", "symbol": "square", "x": 600, "y": 400}
    ]},
    "square": {"art": [{"shapes": [{"rect": [-20, -20, 40, 40], "fill": "#336699"}]}]},
    "item": {"art": [{"shapes": [{"rect": [-20, -20, 40, 40], "fill": "#993333"}]}],
      "children": [{"name": "part", "symbol": "small"}]},
    "small": {"art": [{"shapes": [{"rect": [-10, -10, 20, 20], "fill": "#ffcc00"}]}]},
    "spot": {"art": [{"shapes": [{"rect": [0, 0, 50, 50], "fill": "#ff000000"}]}]}
  }
})";

// The game's root is matched by address and not by name, so a case can tell "fell through to the
// game" from a pick that found no element.
std::string picked(Fixture& f, double x, double y) {
    Element* e = f.stage->pick(x, y);
    if (!e) return "null";
    return e == &f.game->root() ? "root" : e->name();
}

// Each row sets up a movie of its own and presses one point. At (100, 100) three things lie on
// each other: the lid, the item's 40 x 40 art and the item's 20 x 20 part.
TEST(Pointer, TheElementPressed) {
    struct Case {
        const char* what;
        std::function<void(Fixture&)> setup;
        double x, y;
        const char* expect;
    };
    const Case cases[] = {
        {"topmost", [](Fixture&) {}, 100, 100, "lid"},
        {"hidden skipped", [](Fixture& f) { f.el("lid").visible(false); }, 100, 100, "part"},
        {"not receptive: beneath", [](Fixture& f) { f.el("lid").receptive(false); }, 100, 100,
         "part"},
        {"inner parts count as the holder",
         [](Fixture& f) {
             // The lid covers the same square as the item, so the item cannot be reached until the
             // lid is out of the way.
             f.el("lid").visible(false);
             f.el("item").innerTransparent();
         },
         100, 100, "item"},
        {"holder not receptive: its whole subtree passes",
         [](Fixture& f) {
             f.el("lid").visible(false);
             // With the holder itself refusing the pointer, nothing of the item is left to catch
             // it, and the press falls to the root.
             f.el("item").innerTransparent().receptive(false);
         },
         100, 100, "root"},
        {"inner part not receptive: the holder's own art",
         [](Fixture& f) {
             f.el("lid").visible(false);
             // The point lies in the part's square and also in the item's own, so the item still
             // answers when its part does not.
             f.el("item/part").receptive(false);
         },
         100, 100, "item"},
        {"an alpha-0 hot spot is hit", [](Fixture&) {}, 210, 110, "zone"},
        {"nothing there: the game's root", [](Fixture&) {}, 700, 50, "root"},
        {"art scaled to nothing catches nowhere",
         [](Fixture& f) { f.el("drag").get()->setScale(0); }, 300, 300, "root"},
    };
    for (const Case& c : cases) {
        // A new fixture for each row keeps one row's hidden or unreceptive elements out of the
        // next.
        Fixture f(kPointerMovie);
        c.setup(f);
        EXPECT_EQ(picked(f, c.x, c.y), c.expect) << c.what;
    }
}

TEST(Pointer, PassiveNamesNeverCatchThePointer) {
    // The part is not listed, yet it is passed over because its holder is.
    Fixture f(kPointerMovie, [](Game& g) { g.setPassive({"lid", "item"}); });
    EXPECT_EQ(picked(f, 100, 100), "root") << "the lid and the item with its part are passed over";
}

TEST(Overlap, BoundingBoxesInStageCoordinates) {
    Fixture f(kPointerMovie);
    // The zone spans x 200..250 and the side 250..300: they share an edge and no area.
    EXPECT_FALSE(overlaps(f.el("zone"), f.el("side"))) << "touching is not overlapping";
    // One unit to the left the side spans 249..299, which is enough to overlap.
    f.el("side").moveTo(249, 100);
    EXPECT_TRUE(overlaps(f.el("zone"), f.el("side")));
    f.el("zone").visible(false);
    EXPECT_TRUE(overlaps(f.el("zone"), f.el("side"))) << "visibility is ignored";
    f.el("drag").moveTo(240, 160);  // its box: 220..260 x 140..180, a corner over the zone
    EXPECT_TRUE(overlaps(f.el("drag"), f.el("zone")));
    // At x = 1000 the zone lies beyond the 800 wide stage, far from the drag's box at 220..260.
    f.el("zone").moveTo(1000, 100);
    EXPECT_FALSE(overlaps(f.el("drag"), f.el("zone"))) << "a parked zone never hits";
    EXPECT_TRUE(overlaps(f.el("item/part"), f.el("item"))) << "named inner parts measure too";
    // An empty Ref overlaps nothing; the call answers false.
    EXPECT_FALSE(overlaps(Ref(), f.el("item")));
}

TEST(Drag, OneElementFollowsThePointerCentredAndMovesBeforeTheHandlers) {
    // Declared before the fixture, since the handler keeps a reference to it.
    std::vector<std::pair<double, double>> seen;
    Fixture f(kPointerMovie, [&](Game& g) {
        g.on(PointerKind::Release, "r", [&](Element*) {
            auto d = g.find("drag");
            seen.emplace_back(d.x(), d.y());
        });
    });
    f.stage->move(10, 20);
    // No pointer event follows the start, so the element must jump to the last known position,
    // (10, 20), by itself. The square's art is centred on its origin, so its x and y are the
    // pointer's.
    f.stage->startDrag(*f.el("drag").get());  // a drag started by a script: the last position
    EXPECT_EQ(f.el("drag").x(), 10);
    EXPECT_EQ(f.el("drag").y(), 20);
    // No move led here. The release itself must carry the element to (300, 310) before the handler
    // reads its position.
    f.stage->release(300, 310);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], std::make_pair(300.0, 310.0));
    // The first drag was not stopped: starting this one has to end it, or the move below would
    // carry both.
    f.stage->startDrag(*f.el("lid").get());
    f.stage->move(50, 60);
    EXPECT_EQ(f.el("drag").x(), 300) << "starting a drag ends any other";
    EXPECT_EQ(f.el("lid").x(), 50);
    f.stage->stopDrag();
    f.stage->move(70, 80);
    EXPECT_EQ(f.el("lid").x(), 50);
}

TEST(Drag, TheReleaseSeesTheCarriedItemOnTop) {
    Element* released = nullptr;
    Fixture f(kPointerMovie, [&](Game& g) {
        g.on(PointerKind::Press, "p", [&](Element* t) {
            if (t->name() == "drag") {
                g.stage().startDrag(*t);
                g.find("drag").front();
            }
        });
        // The handler receives the element found under the pointer at the release, after the
        // carried square has been moved there.
        g.on(PointerKind::Release, "r", [&](Element* t) { released = t; });
    });
    f.stage->press(600, 400);
    f.stage->release(100, 100);  // over lid and item: the carried square lies on top
    ASSERT_TRUE(released);
    EXPECT_EQ(released->name(), "drag");
}

TEST(Handlers, AddedAndRemovedDuringADispatchAndRegisteredTwice) {
    std::vector<std::string> log;
    Fixture f(kPointerMovie, [&](Game& g) {
        // At the first press this handler takes "second" off before its turn comes, so it is not
        // called, and adds "third", which has to wait for the next press. At the second press
        // "third" is already registered, so adding it again does not make it run twice.
        g.on(PointerKind::Press, "first", [&](Element*) {
            log.push_back("first");
            g.off(PointerKind::Press, "second");
            g.on(PointerKind::Press, "third", [&](Element*) { log.push_back("third"); });
        });
        g.on(PointerKind::Press, "second", [&](Element*) { log.push_back("second"); });
        // The name "first" is taken for this kind of event: the earlier handler stays, and "again"
        // is not logged.
        g.on(PointerKind::Press, "first", [&](Element*) { log.push_back("again"); });
    });
    f.stage->press(700, 50);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    f.stage->press(700, 50);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "first", "third"}));
}

TEST(Handlers, ClickIsPressAndReleaseOnTheSameControlAndRollOverFiresOnEntering) {
    std::vector<std::string> log;
    Fixture f(kPointerMovie, [&](Game& g) {
        g.script("", 1, [&](Element&) {
            // The last argument of the calls below ties a handler to the lid, so presses and
            // releases elsewhere do not reach it.
            Element* lid = g.find("lid").get();
            g.on(
                PointerKind::Click, "c", [&](Element*) { log.push_back("click"); }, lid);
            g.on(
                PointerKind::RollOver, "o", [&](Element*) { log.push_back("over"); }, lid);
            g.on(
                PointerKind::Click, "c", [&](Element*) { log.push_back("twice"); }, lid);
        });
    });
    // The press is also the pointer's first arrival on the lid, so "over" is logged before
    // "click". The second press adds no "over", as the pointer has not left. The release at (700,
    // 50) takes it off, and the move back to (100, 100) logs "over" once more.
    f.stage->press(100, 100);
    f.stage->release(105, 95);
    f.stage->press(100, 100);
    f.stage->release(700, 50);  // released elsewhere: no click
    f.stage->move(700, 40);
    EXPECT_FALSE(f.stage->handCursor());
    f.stage->move(100, 100);
    EXPECT_EQ(log, (std::vector<std::string>{"over", "click", "over"}));
    EXPECT_TRUE(f.stage->handCursor()) << "a button shows the hand";
    // The drag square lies here and has no handlers, so the arrow returns.
    f.stage->move(600, 400);
    EXPECT_FALSE(f.stage->handCursor());
    // The pointer stays where it is: arming the element beneath it is enough to change the answer.
    f.el("drag").arm();
    EXPECT_TRUE(f.stage->handCursor()) << "so does an armed element";
}

TEST(Handlers, AnEndedGameHearsNothing) {
    int presses = 0;
    Fixture f(kPointerMovie,
              [&](Game& g) { g.on(PointerKind::Press, "p", [&](Element*) { ++presses; }); });
    f.stage->press(700, 50);
    // The stage still takes presses after the end, but the count stays at 1.
    f.game->end();
    f.stage->press(700, 50);
    EXPECT_EQ(presses, 1);
}

}  // namespace
}  // namespace cg::test
