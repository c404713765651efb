// Baked garlic parmesan chicken: eight step screens, `f1` to `f8`, then `endpage`. Most carries are
// picked up by a release on a hot spot and dropped by a later release over their zone; the drop is
// tested on the picking-up release too, so a hot spot never lies on the zone of what it hands out.
// `f1` cuts the chicken with one stroke of the knife, `f5` and `f6` drag items into two mixing
// animations and back home, and `f8` runs the oven, whose bake timer lives on its waiting frame.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "kit/recipe_game.h"
#include "kit/stroke_cut.h"
#include "platform/drawing.h"

namespace cg::bakedgarlicparmesanchicken {
namespace {

const RecipeFrame kFrame{.key = "bakedgarlicparmesanchicken",
                         .intro = Intro::StepPanel,
                         .titleLinks = {kStoreButton, kLogoButton},
                         .laterLinks = {kStoreButton, kLogoButton},
                         .finalScreen = "endpage",
                         .replayRollSound = "btn",
                         .stepPanel = kClosingPanel,
                         .frontOnPickUp = false,
                         .release = Release::EveryItem};

// The knife's frames: a stroke cuts only while it is ready or held.
constexpr int kKnifeReady = 1, kKnifeHeld = 2, kKnifeDone = 3;
constexpr double kLineWidth = 8;
const Color kLineColour{1, 1, 1, 1};
const Glow kCutGlow{.color = {1, 0, 0, 1},
                    .alpha = 0.5,
                    .blurX = 5,
                    .blurY = 5,
                    .strength = 2,
                    .passes = 3,
                    .outer = true};

// A screen's entry: its hint, the hot spot it arms, the drag item that waits off the stage until
// a hot spot hands it out, and whether the screen takes presses as well as releases.
Entry screen(const char* label, Hint hint, const char* arms, const char* parked,
             bool presses = false) {
    Entry e{.screen = label,
            .arms = {arms},
            .hint = hint,
            .handlers = presses ? Handlers::PressAndRelease : Handlers::ReleaseOnly};
    if (parked) e.moves = {{parked, {1000, 0}, true}};
    return e;
}

// A release on an armed hot spot: it is disarmed, and what it sets going goes.
Tap hotSpot(const char* screen, const char* on, Hint after, std::vector<FrameChange> changes,
            const char* arms = nullptr) {
    Tap t{.screen = screen,
          .name = on,
          .onRelease = true,
          .sound = "btn",
          .after = after,
          .plays = std::move(changes)};
    if (arms) t.arms = {arms};
    return t;
}

// A hot spot that hands out a drag item showing `frame`, which rides the pointer from then on.
Tap takes(const char* screen, const char* on, const char* item, int frame, Hint after,
          std::vector<FrameChange> changes) {
    Tap t = hotSpot(screen, on, after, std::move(changes));
    t.drags = item;
    t.dragsShowing = frame;
    return t;
}

// The drag item showing `frame` lands as soon as it overlaps `on`, on any release: it shows
// `used`, is parked and lets the pointer through.
Drag drops(const char* screen, const char* on, const char* item, int frame, int used, Hint after,
           std::vector<FrameChange> changes, bool last = false) {
    return {.screen = screen,
            .item = item,
            .miss = Miss::Sticky,
            .zone = on,
            .onlyCarried = true,
            .hidesCursor = true,
            .whenFrame = {item, frame},
            .sound = "btns",
            .used = used,
            .letsThrough = true,
            .rest = Rest::Parked,
            .after = after,
            .hit = std::move(changes),
            .last = last};
}

// The drags of `f5` and `f6` into their mixing animation, each counting only while the
// animation waits on `waits`; the item comes back home, hit or miss.
Drag use(const char* screen, const char* item, const char* mixer, int waits, int pressArrow,
         const char* zone, Point home, int missArrow, bool last = false) {
    return {.screen = screen,
            .item = item,
            .carryArrow = pressArrow,
            .missArrow = missArrow,
            .miss = Miss::Home,
            .home = home,
            .zone = zone,
            .hidesCursor = true,
            .whenFrame = {mixer, waits},
            .pressSound = "btn",
            .missSound = "btns",
            .sound = "btns",
            .rest = Rest::At,
            .at = home,
            .hit = {{mixer, waits + 1, Plays}},
            .last = last};
}

Cue with(Cue c, FrameChange change) {
    c.changes.push_back(change);
    return c;
}
Cue reopening(Cue c) {
    c.reopens = true;
    return c;
}
// The piece comes back to the pointer for its next leg.
Cue dragging(Cue c, const char* item, int shown) {
    c.drags = item;
    c.dragsShowing = shown;
    return c;
}
Cue showingCursor(Cue c) {
    c.showsCursor = true;
    return c;
}

// The dish stays in the oven where it was dropped.
constexpr Point kDishInOven{453, 437};

const Rows kRows{
    .entries =
        {[] {
             Entry e = screen("f1", {2, 2}, "hitt1_mc", "itemdrag1_mc", true);
             e.step = "enterCut";
             e.onPress = "cutPress";
             e.onRelease = "cutRelease";
             return e;
         }(),
         screen("f2", {6, 5}, "hit11_mc", "chickdrag_mc"),
         screen("f3", {8, 6}, "hit21_mc", "itemdrag2_mc"),
         screen("f4", {12, 10}, "hit31_mc", "chickdrag1_mc"),
         [] {
             Entry e = screen("f5", {14, 11}, "itemdrag01_mc", nullptr, true);
             e.whole = {"itemdrag01_mc", "itemdrag02_mc"};
             return e;
         }(),
         [] {
             Entry e = screen("f6", {16, 14}, "itemdrag001_mc", nullptr, true);
             e.hides = {"hit52_mc"};
             e.whole = {"itemdrag001_mc", "itemdrag002_mc", "itemdrag003_mc"};
             return e;
         }(),
         screen("f7", {19, 18}, "hit61_mc", "chickendrag_mc"),
         [] {
             Entry e = screen("f8", {23, 21}, "hit71_mc", nullptr);
             e.whole = {"plattee_mc", "bowll_mc"};
             return e;
         }(),
         {.screen = "endpage", .sound = "finish", .handlers = Handlers::None}},
    // The drop is tested on the picking-up release too, so a hot spot never lies on the zone of
    // what it hands out. Where a frame chain is given, the step that matches applies (the later
    // steps first, so that one step does not lead into the next).
    .drags = {drops("f1", "hitt2_mc", "itemdrag1_mc", 1, 3, {1, 3}, {{"plate1_mc", 3}}),
              drops("f1", "hitt3_mc", "itemdrag1_mc", 2, 3, {1, 2}, {{"bowl1_mc", 2, Plays}},
                    true),
              drops("f2", "hit12_mc", "chickdrag_mc", 1, 2, {1, 0}, {{"chickani_mc", 3, Plays}},
                    true),
              drops("f3",
                    "hit23_mc",
                    "itemdrag2_mc",
                    1,
                    3,
                    {1, 0},
                    {{"bowlani_mc", 3, Plays, 2},
                     {"bowlani_mc", 13, Plays, 12},
                     {"bowlani_mc", 23, Plays, 22},
                     {"bowlani_mc", 33, Plays, 32}}),
              drops("f3", "hit24_mc", "itemdrag2_mc", 2, 3, {1, 0}, {{"bowl2_mc", 2, Plays}},
                    true),
              drops("f4", "hit32_mc", "chickdrag1_mc", 1, 2, {1, 0},
                    {{"chickani1_mc", 3, Plays}}, true),
              use("f5", "itemdrag01_mc", "itemani01_mc", 1, 15, "hit41_mc", {645, 510}, 14),
              use("f5", "itemdrag01_mc", "itemani01_mc", 105, 17, "hit42_mc", {645, 510}, 14,
                  true),
              use("f5", "itemdrag02_mc", "itemani01_mc", 54, 17, "hit42_mc", {165, 420}, 16),
              use("f6", "itemdrag001_mc", "itemani001_mc", 1, 17, "hit51_mc", {160, 420}, 16),
              use("f6", "itemdrag002_mc", "itemani001_mc", 45, 17, "hit51_mc", {620, 415}, 15),
              use("f6", "itemdrag003_mc", "itemani001_mc", 90, 15, "hit52_mc", {270, 500}, 18),
              use("f6", "itemdrag003_mc", "itemani001_mc", 135, 15, "hit52_mc", {270, 500}, 18),
              use("f6", "itemdrag003_mc", "itemani001_mc", 180, 17, "hit51_mc", {270, 500}, 18,
                  true),
              drops("f7", "hit62_mc", "chickendrag_mc", 1, 4, {1, 0}, {{"i2_mc", 2, Plays}}),
              drops("f7", "hit63_mc", "chickendrag_mc", 2, 4, {1, 0}, {{"i3_mc", 2, Plays}}),
              // The fourth piece's last leg ends the screen (the cue of `i4_mc` frame 5).
              drops("f7",
                    "hit64_mc",
                    "chickendrag_mc",
                    3,
                    4,
                    {1, 0},
                    {{"i4_mc", 5, Plays, 4}, {"i4_mc", 4, Shows, 3}, {"i4_mc", 3, Shows, 2},
                     {"i4_mc", 2, Shows, 1}}),
              [] {
                  Drag d = drops("f8", "hit71_mc", "plattee_mc", 2, 3, {1, 0},
                                 {{"ovenMC_mc", 16, Plays}});
                  d.rest = Rest::At;
                  d.at = kDishInOven;
                  return d;
              }()},
    .taps = {takes("f1", "hitt1_mc", "itemdrag1_mc", 1, {3, 0}, {{"plate1_mc", 2}}),
             takes("f1", "hitt2_mc", "itemdrag1_mc", 2, {5, 0}, {{"plate1_mc", 105}}),
             takes("f2", "hit11_mc", "chickdrag_mc", 1, {7, 0}, {{"chickani_mc", 2}}),
             hotSpot("f3",
                     "hit21_mc",
                     {9, 7},
                     {{"bowlani_mc", 2, Shows, 1},
                      {"bowlani_mc", 12, Shows, 11},
                      {"bowlani_mc", 22, Shows, 21},
                      {"bowlani_mc", 32, Shows, 31}},
                     "hit22_mc"),
             takes("f3", "hit22_mc", "itemdrag2_mc", 1, {10, 8}, {{"hit22_mc", 2}}),
             takes("f3", "hit23_mc", "itemdrag2_mc", 2, {11, 0}, {{"bowlani_mc", 71}}),
             takes("f4", "hit31_mc", "chickdrag1_mc", 1, {13, 0}, {{"chickani1_mc", 2}}),
             takes("f7",
                   "hit61_mc",
                   "chickendrag_mc",
                   1,
                   {20, 19},
                   {{"i1_mc", 5, Shows, 4},
                    {"i1_mc", 4, Shows, 3},
                    {"i1_mc", 3, Shows, 2},
                    {"i1_mc", 2, Shows, 1}}),
             hotSpot("f8", "hit71_mc", {1, 0},
                     {{"ovenMC_mc", 2, Plays, 1}, {"ovenMC_mc", 53, Plays, 52}}),
             hotSpot("f8", "hit72_mc", {1, 0},
                     {{"ovenMC_mc", 31, Plays, 30}, {"ovenMC_mc", 52, Shows, 51}}),
             takes("f8", "plattee_mc", "plattee_mc", 2, {25, 22}, {}),
             [] {
                 Tap t = hotSpot("f8", "bowll_mc", {1, 0}, {{"bowll_mc", 2}, {"plattee_mc", 5}});
                 t.last = true;
                 return t;
             }()},
    .cues = {with([] {
                 Cue c = rests("f1", "plate1_mc", 104, {4, 4}, "hitt2_mc");
                 c.reveals = {"hitt2_mc"};
                 return c;
             }(),
                  {"dragger_mc", kKnifeDone}),
             {.screen = "f1", .path = "plate1_mc", .frame = 3, .step = "startCut"},
             closes("f1", "bowl1_mc", 65),
             closes("f2", "chickani_mc", 70),

             with(rests("f3", "bowlani_mc", 11, {8, 6}, "hit21_mc"), {"hit22_mc", 1}),
             with(rests("f3", "bowlani_mc", 21, {8, 6}, "hit21_mc"), {"hit22_mc", 1}),
             with(rests("f3", "bowlani_mc", 31, {8, 6}, "hit21_mc"), {"hit22_mc", 1}),
             rests("f3", "bowlani_mc", 70, {10, 9}, "hit23_mc"),
             closes("f3", "bowl2_mc", 50),
             closes("f4", "chickani1_mc", 60),

             with(rests("f5", "itemani01_mc", 54, {16, 12}, "itemdrag02_mc"),
                  {"itemdrag01_mc", 1}),
             rests("f5", "itemani01_mc", 105, {14, 13}, "itemdrag01_mc"),
             closes("f5", "itemani01_mc", 150),

             rests("f6", "itemani001_mc", 45, {15, 15}, "itemdrag002_mc"),
             [] {
                 Cue c = reopening(rests("f6", "itemani001_mc", 90, {18, 16}, "itemdrag003_mc"));
                 c.reveals = {"hit52_mc"};
                 return c;
             }(),
             then("f6", "itemani001_mc", 127, {{"itemdrag003_mc", 1}}),
             reopening(rests("f6", "itemani001_mc", 135, {18, 17}, "itemdrag003_mc")),
             then("f6", "itemani001_mc", 172, {{"itemdrag003_mc", 1}}),
             reopening(rests("f6", "itemani001_mc", 180, {18, 13}, "itemdrag003_mc")),
             closes("f6", "itemani001_mc", 250),

             dragging(rests("f7", "i2_mc", 30, {21, 19}), "chickendrag_mc", 2),
             dragging(rests("f7", "i3_mc", 30, {22, 20}), "chickendrag_mc", 3),
             showingCursor(rests("f7", "i4_mc", 2, {19, 18}, "hit61_mc")),
             showingCursor(rests("f7", "i4_mc", 3, {19, 18}, "hit61_mc")),
             showingCursor(rests("f7", "i4_mc", 4, {19, 18}, "hit61_mc")),
             {.screen = "f7", .path = "i4_mc", .frame = 5, .stops = false, .last = true},
             closes("f7", "i4_mc", 25),

             rests("f8", "ovenMC_mc", 15, {24, 22}, "plattee_mc"),
             rests("f8", "ovenMC_mc", 30, {26, 23}, "hit72_mc"),
             rests("f8", "ovenMC_mc", 40, {0, 24}),
             then("f8", "ovenMC_mc/baketimer_mc", 80, {{"ovenMC_mc", 41, Plays}}),
             rests("f8", "ovenMC_mc", 51, {26, 25}, "hit72_mc"),
             rests("f8", "ovenMC_mc", 52, {23, 21}, "hit71_mc"),
             then("f8", "ovenMC_mc", 82, {{"plattee_mc", 4}}),
             rests("f8", "ovenMC_mc", 100, {27, 26}, "bowll_mc"),
             // The bowl shows the same garnish falling, but only the dish's copy sounds and
             // closes the step.
             closes("f8", "plattee_mc/garnish_mc", 50)},
    .sounds = {{"f1", "plate1_mc", 15, "apply"},
               {"f1", "plate1_mc", 53, "apply"},
               {"f1", "bowl1_mc", 16, "mix"},
               {"f2", "chickani_mc", 28, "mix"},
               {"f3", "bowl2_mc", 11, "mix"},
               {"f4", "chickani1_mc", 8, "mix"},
               {"f5", "itemani01_mc", 5, "panel"},
               {"f5", "itemani01_mc", 21, "mix"},
               {"f5", "itemani01_mc", 74, "mix"},
               {"f5", "itemani01_mc", 107, "mixer"},
               {"f6", "itemani001_mc", 18, "mix"},
               {"f6", "itemani001_mc", 61, "mix"},
               {"f6", "itemani001_mc", 94, "panel"},
               {"f6", "itemani001_mc", 103, "mix"},
               {"f6", "itemani001_mc", 140, "panel"},
               {"f6", "itemani001_mc", 151, "mix"},
               {"f6", "itemani001_mc", 183, "mixer"},
               {"f7", "i2_mc", 5, "mix"},
               {"f7", "i3_mc", 5, "mix"},
               {"f8", "plattee_mc/garnish_mc", 5, "mix"}}};

class BakedGarlicParmesanChicken : public RecipeGame {
  public:
    BakedGarlicParmesanChicken() : RecipeGame(kFrame.key, &kRows) {}

  protected:
    void screens() override {
        at("", 1, [this] { prepareCut(); });
        step("enterCut", [this] { enterCut(); });
        step("startCut", [this] { startCut(); },
             {{"hitt2_mc", 0, "f1"},
              {"dragger_mc", kKnifeReady, "f1"},
              {"plate1_mc/hit", 0, "f1"},
              {"plate1_mc/hit1", 0, "f1"},
              {"plate1_mc/hit111", 0, "f1"},
              {"dragger_mc/hit", 0, "f1"}});
        step("cutPress", [this] {
            if (!strokePossible()) return;
            const Point p = pointer();
            cut_.press(p.x, p.y);
        });
        step("cutRelease", [this] {
            if (strokePossible()) cut_.release();
        });
    }

  private:
    // The stroke cut of `f1`.
    void prepareCut() {
        layer_ = std::make_shared<Drawing>();
        clip_ = std::make_shared<Element>(&game(), nullptr, "clip");
        clip_->drawing = layer_;
        clip_->setIgnoresPointer(true);
        cut_ = StrokeCut(layer_, kLineWidth, kLineColour);
    }

    void enterCut() {
        game().root().addChild(clip_);
        clip_->glow = kCutGlow;
        cut_.setProgress(StrokeCut::None);
    }

    // The ingredient lies on the plate: the knife comes to the pointer, and lets the releases
    // through to the plate's hot spot once the cut is done.
    void startCut() {
        stage().setCursorVisible(true);
        cut_.setProgress(StrokeCut::None);
        el("hitt2_mc").visible(false);
        Ref knife = el("dragger_mc");
        knife.show(kKnifeReady);
        knife.innerTransparent().receptive(false);
        startDrag(knife);
        onMove("f1", [this](Element*) { strokeMoved(); });
    }

    void strokeMoved() {
        if (!strokePossible()) return;
        Ref blade = el("dragger_mc/hit");
        const StrokeCut::Blade over{hit(blade, el("plate1_mc/hit")),
                                    hit(blade, el("plate1_mc/hit1")),
                                    hit(blade, el("plate1_mc/hit111"))};
        const Point p = pointer();
        if (!cut_.move(p.x, p.y, over)) return;
        Ref plate = el("plate1_mc");
        Element* e = plate.get();
        if (e && e->label() && *e->label() == "cut1") e->playFrom(e->symbol()->frameOf("play1"));
    }

    bool strokePossible() {
        if (cut_.progress() == StrokeCut::Done || game().screen() != "f1") return false;
        const int knife = el("dragger_mc").frame();
        return knife == kKnifeReady || knife == kKnifeHeld;
    }

    // The pointer in the recipe game's coordinates, where the cut line is drawn.
    Point pointer() const {
        double x = stage().pointerX(), y = stage().pointerY();
        game().root().toStage().inverse().apply(x, y);
        return {x, y};
    }

    std::shared_ptr<Drawing> layer_;
    std::shared_ptr<Element> clip_;
    StrokeCut cut_{nullptr, kLineWidth, kLineColour};
};

const bool registered =
    registerRecipe(kFrame, &kRows, [] { return std::make_unique<BakedGarlicParmesanChicken>(); });

}  // namespace
}  // namespace cg::bakedgarlicparmesanchicken
