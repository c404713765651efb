// The kit's drag protocol and its variants on a small fixture: source and drag item, sticky drag,
// pick up by a tap, and a recorded home with its return tween; each with a hit and a miss.
#include <gtest/gtest.h>

#include "kit/recipe_game.h"
#include "tests/support.h"

namespace cg::test {
namespace {

// A jar `source` hands out `item` (parked); `zone` is the drop zone over the bowl; `spot` is a hot
// spot that hands out the item on a tap.
const char* kDragMovie = R"({
  "format": "cookgame-movie/1", "stage": {"width": 800, "height": 600}, "fps": 30, "root": "main",
  "symbols": {
    "main": {"children": [
      {"name": "arrowMc", "symbol": "arrow"},
      {"name": "bowl", "symbol": "bowl", "x": 450, "y": 150},
      {"name": "zone", "symbol": "spot", "x": 400, "y": 100},
      {"name": "source", "symbol": "jar", "x": 100, "y": 500},
      {"name": "spot", "symbol": "tap", "x": 100, "y": 300},
      {"name": "item", "symbol": "piece", "x": 1000, "y": 500}
    ]},
    "arrow": {"frames": 5},
    "bowl": {"frames": 3, "art": [{"shapes": [{"ellipse": [0, 0, 60, 30], "fill": "#ffffff"}]}]},
    "spot": {"art": [{"shapes": [{"rect": [0, 0, 100, 100], "fill": "#ff000000"}]}]},
    "tap": {"art": [{"shapes": [{"rect": [-30, -30, 60, 60], "fill": "#ff000000"}]}]},
    "jar": {"frames": 2, "art": [{"shapes": [{"rect": [-30, -30, 60, 60], "fill": "#aa5500"}]}]},
    "piece": {"frames": 3, "art": [{"shapes": [{"rect": [-15, -15, 30, 30], "fill": "#ffcc00"}]}]}
  }
})";

// The variants differ in how the item is picked up and in what a miss does. Sticky and PickUpByTap
// keep the drag going after a miss, SourceAndItem parks the item, and ReturnTween flies it home.
enum class Variant { SourceAndItem, Sticky, PickUpByTap, ReturnTween };

// One screen that hands out `item` the way the variant says.
class DragGame : public RecipeGame {
  public:
    explicit DragGame(Variant v) : RecipeGame("fixture"), variant_(v) {}

  private:
    void screens() override {
        at("", 1, [this] {
            arm({"source", "spot"});
            if (variant_ == Variant::ReturnTween) {
                // The item starts parked at x 1000, off the 800 wide stage. It has to be moved
                // before recordHomes, because the position recorded here, (100, 500), is where a
                // miss sends it back to.
                el("item").moveTo(100, 500);
                recordHomes({"item"});
            }
            onPress("press", [this](Element* t) { press(t); });
            onRelease("release", [this](Element* t) { release(t); });
        });
    }
    void press(Element* t) {
        Ref source = el("source"), item = el("item");
        // In this variant the pick up happens in release(), so a press must leave everything as it
        // is.
        if (variant_ == Variant::PickUpByTap) return;
        // The item is checked before the source because it can be pressed away from the jar, for
        // example halfway through its flight home. The source's frame is left alone in this case.
        if (variant_ == Variant::ReturnTween && is(t, "item")) {
            pickUp(item, 3);
            return;
        }
        if (is(t, "source") && source.armed()) {
            source.show(2);
            // The 3 is the frame the arrow goes to; the first test reads it back from arrowMc
            // after the press.
            pickUp(item, 3);
        }
    }
    void release(Element* t) {
        Ref item = el("item");
        // The release that picks the item up does not return here but runs on into the zone check
        // below. With the spot at (100, 300) the item's box spans 85 to 115 in x, well short of
        // the zone's 400 to 500, so it stays on the pointer.
        if (variant_ == Variant::PickUpByTap && is(t, "spot") && el("spot").armed()) {
            // Disarming the spot keeps a later release over it from starting the drag a second
            // time.
            el("spot").arm(false);
            stage().setCursorVisible(false);
            startDrag(item);
        }
        // Releases with nothing in hand end here, so the code below can count on an item being
        // carried.
        if (!carried(item)) return;
        if (hit(item, el("zone"))) {
            // The drag ends before the item is parked, so the pointer no longer holds the item
            // when it is put away. The cursor is shown again for every variant, though only the
            // tap hides it.
            stopDrag();
            el("bowl").show(2);
            item.show(3);
            park(item);
            arrow(1);
            stage().setCursorVisible(true);
            return;
        }
        // There is no default case: a new variant without a case of its own would leave the item
        // on the pointer after a miss.
        switch (variant_) {
            case Variant::Sticky:
            case Variant::PickUpByTap:
                return;  // it stays on the pointer
            case Variant::SourceAndItem:
                stopDrag();
                park(item);
                el("source").show(1);
                arrow(2);
                return;
            case Variant::ReturnTween:
                stopDrag();
                // The item goes back to its untaken frame first, then flies from the point of
                // release to the home recorded in screens().
                item.show(1);
                sendHome(item);
                arrow(2);
                return;
        }
    }
    Variant variant_;
};

// Holds everything one drag test needs. `services` is declared before `stage` and so is destroyed
// after it, which matters because the stage is handed the services and a pointer to their log.
// `game` is a plain pointer that the fixture does not own.
struct DragFixture {
    explicit DragFixture(Variant v) : services("x86") {
        stage = std::make_unique<Stage>(
            ".", services.services(),
            [v](const std::string&) { return std::make_unique<DragGame>(v); }, &services.log);
        game = stage->run("fixture", parseOrFail(kDragMovie));
    }
    Ref el(const std::string& n) const { return game->find(n); }
    bool dragging(const std::string& n) const { return el(n).is(stage->dragging()); }
    HeadlessServices services;
    std::unique_ptr<Stage> stage;
    Game* game = nullptr;
};

TEST(Drag, SourceAndDragItemMissThenHit) {
    DragFixture f(Variant::SourceAndItem);
    f.stage->press(100, 500);
    EXPECT_TRUE(f.dragging("item"));
    EXPECT_EQ(f.el("item").x(), 100) << "the drag item comes to the pointer, centred";
    EXPECT_EQ(f.el("item").frame(), 2);
    EXPECT_EQ(f.el("source").frame(), 2) << "the source shows its taken frame";
    EXPECT_EQ(f.el("arrowMc").frame(), 3);
    // At (700, 550) the item's box spans 685 to 715 by 535 to 565, clear of the zone at 400 to 500
    // by 100 to 200.
    f.stage->release(700, 550);
    EXPECT_FALSE(f.stage->dragging());
    EXPECT_EQ(f.el("item").x(), 1000) << "parked again";
    EXPECT_EQ(f.el("source").frame(), 1);
    EXPECT_EQ(f.el("arrowMc").frame(), 2);
    // This second pick up works only if the miss left the source armed, since press() checks that.
    f.stage->press(100, 500);
    f.stage->release(470, 170);  // a corner of the item's box over the zone is enough
    EXPECT_EQ(f.el("bowl").frame(), 2);
    EXPECT_EQ(f.el("arrowMc").frame(), 1);
    EXPECT_FALSE(f.stage->dragging());
}

TEST(Drag, StickyDragStaysOnThePointerUntilReleasedOverTheZone) {
    DragFixture f(Variant::Sticky);
    f.stage->press(100, 500);
    f.stage->release(700, 550);
    EXPECT_TRUE(f.dragging("item"));
    // The button is up by now, so the item follows plain pointer movement.
    f.stage->move(600, 400);
    EXPECT_EQ(f.el("item").x(), 600);
    f.stage->release(450, 150);
    EXPECT_FALSE(f.stage->dragging());
    EXPECT_EQ(f.el("bowl").frame(), 2);
}

TEST(Drag, PickUpByATapIsTestedOnThePickingUpRelease) {
    DragFixture f(Variant::PickUpByTap);
    f.stage->press(100, 300);
    EXPECT_FALSE(f.stage->dragging()) << "the press alone does nothing";
    f.stage->release(100, 300);
    EXPECT_TRUE(f.dragging("item"));
    EXPECT_FALSE(f.stage->cursorVisible());
    EXPECT_EQ(f.el("bowl").frame(), 1) << "the hot spot lies away from the zone: no drop yet";
    f.stage->press(700, 550);
    f.stage->release(700, 550);
    EXPECT_TRUE(f.dragging("item")) << "nothing happens away from the zone";
    // No press comes before this release: the drop is decided on the release alone.
    f.stage->release(450, 150);
    EXPECT_EQ(f.el("bowl").frame(), 2);
    EXPECT_TRUE(f.stage->cursorVisible());
}

TEST(Drag, AMissFliesHomeAndTheItemCanBeTakenAgainAtOnce) {
    DragFixture f(Variant::ReturnTween);
    f.stage->press(100, 500);
    f.stage->release(700, 550);
    Element& item = *f.el("item").get();
    EXPECT_TRUE(f.stage->tweening(item));
    // The flight takes 0.5 s, which is 15 ticks at 30 fps, so after 3 ticks the item must be
    // strictly between the drop point at 700 and its home at 100.
    for (int i = 0; i < 3; ++i) f.stage->tick();
    const double x = item.x();
    EXPECT_GT(x, 100);
    EXPECT_LT(x, 700);
    f.stage->press(x, item.y());  // while it still flies home
    EXPECT_TRUE(f.dragging("item"));
    EXPECT_FALSE(f.stage->tweening(item)) << "the new drag ends the tween";
    f.stage->release(700, 550);
    // The second miss starts a full new flight from (700, 550), and its 15 ticks must end exactly
    // on the recorded home, not merely near it.
    for (int i = 0; i < 15; ++i) f.stage->tick();
    EXPECT_DOUBLE_EQ(item.x(), 100) << "0.5 s later it is home";
    EXPECT_DOUBLE_EQ(item.y(), 500);
}

}  // namespace
}  // namespace cg::test
