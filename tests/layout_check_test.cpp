// The layout check on a small stage: each kind of fault, made on purpose, is found, and the
// stage as it is meant to be gives nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support.h"
#include "tests/support/layout_check.h"

namespace cg::test {
namespace {

// A white kitchen, the instruction panel, the sound toggle, the arrow (frame 1 shows none), a
// jar whose label reads well on frame 1 and badly on the others, and a lid that can cover it.
const char* kKitchenMovie = R"({
  "format": "cookgame-movie/1", "stage": {"width": 800, "height": 600}, "fps": 30, "root": "main",
  "symbols": {
    "main": {"frames": 1, "children": [
      {"name": "back", "symbol": "back"},
      {"name": "inst", "symbol": "panel", "x": 400, "y": 50},
      {"name": "snd_mc", "symbol": "toggle", "x": 740, "y": 40},
      {"name": "jar", "symbol": "jar", "x": 200, "y": 300},
      {"name": "lid", "symbol": "lid", "x": 1000, "y": 300},
      {"name": "arrowMc", "symbol": "arrow"}
    ]},
    "back": {"frames": 1, "art": [{"shapes": [{"rect": [0, 0, 800, 600], "fill": "#ffffff"}]}]},
    "panel": {"frames": 1, "art": [{"shapes": [
      {"rect": [-200, -40, 400, 80], "fill": "#fff6e0"},
      {"text": "Put the jar on the shelf", "box": [-180, -30, 360, 60], "size": 20, "bold": true,
       "fill": "#4a2e22"}]}]},
    "toggle": {"frames": 1, "art": [{"shapes": [{"rect": [-50, -30, 100, 60], "fill": "#3f8fd8"}]}]},
    "jar": {"frames": 4, "art": [
      {"shapes": [{"rect": [-40, -50, 80, 100], "fill": "#fff6e0"}]},
      {"frames": [1, 1], "shapes": [{"text": "Jam", "box": [-36, -12, 72, 24], "size": 16,
        "bold": true, "fill": "#4a2e22"}]},
      {"frames": [2, 2], "shapes": [{"text": "Jam", "box": [-36, -12, 72, 24], "size": 16,
        "bold": true, "fill": "#f4e8c8"}]},
      {"frames": [3, 3], "shapes": [{"text": "Marmalades", "box": [-36, -12, 72, 24],
        "size": 16, "bold": true, "fill": "#4a2e22"}]},
      {"frames": [4, 4], "shapes": [{"text": "Jam", "box": [-36, -12, 72, 24], "size": 4,
        "bold": true, "fill": "#4a2e22"}]}]},
    "lid": {"frames": 1, "art": [{"shapes": [{"rect": [-45, -20, 90, 40], "fill": "#9a5b32"}]}]},
    "arrow": {"frames": 2, "art": [{"frames": [2, 2], "shapes": [
      {"rect": [-15, -35, 30, 70], "fill": "#e8463c"}]}]}
  }
})";

// The kind must match exactly while the elements need just to contain the given part, so a case
// can name one element of a longer description. Other findings do not disturb the answer.
bool has(const std::vector<LayoutFinding>& found, const std::string& kind,
         const std::string& about) {
    for (const LayoutFinding& f : found)
        if (f.kind == kind && f.elements.find(about) != std::string::npos) return true;
    return false;
}

TEST(LayoutCheck, FindsEachFaultAndNothingOnAStageThatReads) {
    struct Case {
        const char* what;
        std::function<void(Fixture&)> make;
        const char* kind;   // "" for none expected
        const char* about;  // part of the finding's elements
    };
    // The positions follow from the sizes in the movie. The panel spans x 200 to 600, so a toggle
    // 100 wide centred at 600 covers its last 50. The lid, 90 by 40, hides the whole 72 by 24
    // label when it is centred on the jar.
    const Case cases[] = {
        {"the stage as meant", [](Fixture&) {}, "", ""},
        {"the toggle over the panel", [](Fixture& f) { f.el("snd_mc").moveTo(600, 40); }, "overlap",
         "inst and snd_mc"},
        {"the arrow over the panel",
         [](Fixture& f) {
             // Frame 2 is the one with a picture. Centred at y 80, the arrow spans 45 to 115 and
             // reaches over the panel, which ends at 90.
             f.el("arrowMc").show(2);
             f.el("arrowMc").moveTo(400, 80);
         },
         "arrow", "over inst"},
        {"the arrow over an armed jar's middle",
         [](Fixture& f) {
             // The jar is armed so that it counts as something the player has to reach, and the
             // arrow is set on its exact centre.
             f.el("jar").arm();
             f.el("arrowMc").show(2);
             f.el("arrowMc").moveTo(200, 300);
         },
         "arrow", "middle of jar"},
        {"an armed jar half off the stage",
         [](Fixture& f) {
             // At x 780 the jar spans 740 to 820, so 20 of its 80 px lie past the stage's edge at
             // 800. The next case puts an armed jar wholly outside, which counts as parked and
             // gives no finding.
             f.el("jar").arm();
             f.el("jar").moveTo(780, 300);
         },
         "off stage", "jar"},
        {"a jar parked off the stage", [](Fixture& f) { f.el("jar").arm().moveTo(1000, 300); }, "",
         ""},
        {"pale words on a pale jar", [](Fixture& f) { f.el("jar").show(2); }, "contrast", "Jam"},
        {"a word wider than its box", [](Fixture& f) { f.el("jar").show(3); }, "text",
         "wider than its box"},
        {"words too small", [](Fixture& f) { f.el("jar").show(4); }, "text", "too small"},
        {"a lid over the label", [](Fixture& f) { f.el("lid").moveTo(200, 300); }, "text",
         "\"Jam\" covered"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new stage and a new check for each case keep moved elements and remembered positions
        // from leaking into the next.
        Fixture f(kKitchenMovie);
        c.make(f);
        LayoutCheck check;
        const auto found = check.look(*f.game);
        // With no kind expected, any finding fails the case and is printed. Otherwise the expected
        // one must be among the findings, and further ones are allowed, since one change can cause
        // several faults.
        if (*c.kind == '\0') {
            for (const LayoutFinding& x : found) ADD_FAILURE() << x.kind << ": " << x.elements;
        } else {
            EXPECT_TRUE(has(found, c.kind, c.about)) << found.size() << " findings";
        }
    }
}

TEST(LayoutCheck, ADropSeenAwayFromWhereItWasLetGoIsAJump) {
    Fixture f(kKitchenMovie);
    LayoutCheck check;
    check.look(*f.game);  // the jar waits at (200, 300): its home
    Ref jar = f.el("jar");
    jar.moveTo(400, 400);  // carried there
    // The order is that of a real drop: the check is told which element is held and where the
    // pointer is, then the game moves the element, and afterRelease compares. Telling it after the
    // move would hide the jump.
    check.beforeRelease(jar.get());
    check.pointerAt(400, 400);
    jar.moveTo(400, 250);  // and shown 150 px higher once dropped
    EXPECT_TRUE(has(check.afterRelease(*f.game), "jump", "jar"));

    check.beforeRelease(jar.get());
    check.pointerAt(400, 250);
    // The jar lands about 206 px from the pointer, farther than the 150 px that counted as a jump
    // above. It is accepted because (200, 300) is where the first look saw it.
    jar.moveTo(200, 300);  // sent home: no jump
    EXPECT_TRUE(check.afterRelease(*f.game).empty());

    jar.moveTo(400, 400);
    check.beforeRelease(jar.get());
    check.pointerAt(400, 400);
    // The jar moves 4 px across and 2 px up, about 4.5 px in all, which is within what the check
    // lets pass as settling.
    jar.moveTo(404, 398);  // settles a little where it was let go
    EXPECT_TRUE(check.afterRelease(*f.game).empty());
}

}  // namespace
}  // namespace cg::test
