// Classic macaroni salad: the title, then `game1` to `game7` and `final`. Every cooking screen
// opens with an iris on its cover `animMc1`. Each step's element is armed by the animation of the
// step before, and each screen's last animation sends the game on from its own script. An item
// that misses its drop zone flies back to where it stood on entering its screen.

#include "kit/recipe_game.h"

namespace cg::classicmacaronisalad {
namespace {

const RecipeFrame kFrame{.key = "classicmacaronisalad",
                         .firstScreen = "game1",
                         .intro = Intro::StepPanel,
                         .pressSound = "rollover",
                         .titleLinks = {kLogoButton, kStoreButton},
                         .laterLinks = {kStoreButton, kLogoButton},
                         .relinkScreens = {"game1", "final"},
                         .finalScreen = "final",
                         .replayRollSound = "btn",
                         .loops = {{"mixer", 2}},
                         .stepPanel = {.name = "maskanim"},
                         .cover = {"animMc1", TransitionKind::IrisOut, 1}};

// A drag item picked up where it lies and dropped on `hitMc`; used up, it hides at home.
Drag item(const char* screen, const char* name, int carryArrow, int missArrow, FrameChange hit,
          bool last = false) {
    return {.screen = screen,
            .item = name,
            .carryArrow = carryArrow,
            .missArrow = missArrow,
            .hidden = true,
            .hit = {hit},
            .last = last};
}

Drag instructs(Drag d, int inst) {
    d.after.inst = inst;
    return d;
}

// `game3`: the spoon's four spoonfuls, told apart by `spCount`, each judged against its own zone
// and no other; while one is being served `spCount` is 10 and the spoon counts for none.
Drag spoonful(int count, int carryArrow, const char* zone, const char* animation) {
    return {.screen = "game3",
            .item = "spMc",
            .carryArrow = carryArrow,
            .missArrow = 8,
            .zone = zone,
            .when = {"spCount", count},
            .sets = {"spCount", 10},
            .hit = {{animation, 2, Plays}},
            .last = count == 3};
}

// `game6`: the two presses on the bowl, told apart by `bowlCount`.
Tap bowl(int count, int from) {
    return {.screen = "game6",
            .name = "bowlMc",
            .when = {"bowlCount", count},
            .sets = {"bowlCount", 10},
            .plays = {{"animMc8", from, Plays}}};
}

// The stove switch on `game1`, told apart by `count`: off and waiting for the first press (0),
// busy (2), waiting for the second (1). The knob on the stove shares the switch's name, so a press
// on either is a press on the switch.
Tap stoveSwitch(int count, FrameChange knob) {
    return {.screen = "game1",
            .name = "onMc",
            .via = "stoveMc/onMc",
            .when = {"count", count},
            .sound = "rollover",
            .sets = {"count", 2},
            .spent = Spent::LetsThrough,
            .plays = {knob}};
}

// A spoonful served: the spoon is available again for the next one.
Cue served(const char* path, int frame, int count, int inst) {
    return {.screen = "game3",
            .path = path,
            .frame = frame,
            .sets = {"spCount", count},
            .arms = {"spMc"},
            .receptive = {"spMc"},
            .hint = {8, inst},
            .changes = {{"spMc", 1}}};
}

const Rows kRows{
    .entries =
        {// The stove is off, and the macaroni box is pressed as a whole wherever its parts lie.
         {.screen = "game1",
          .sets = {{"count", 0}},
          .homes = {"panMc", "capMc", "waterMc", "itemMc1"},
          .arms = {"onMc"},
          .whole = {"itemMc1"},
          .hint = {2, 0}},
         {.screen = "game2", .homes = {"itemMc2", "itemMc3"}, .arms = {"itemMc2"}, .hint = {9, 8}},
         {.screen = "game3",
          .sets = {{"spCount", 0}},
          .homes = {"spMc"},
          .arms = {"spMc"},
          .hint = {8, 10}},
         {.screen = "game4", .homes = {"spoonMc"}, .arms = {"spoonMc"}, .hint = {8, 14}},
         {.screen = "game5",
          .homes = {"foodMc1", "foodMc2", "foodMc3", "foodMc4", "foodMc5"},
          .arms = {"foodMc1"},
          .hint = {16, 15}},
         // The bowl is pressed as a whole, and the seasoning drawn over it lets every press
         // through.
         {.screen = "game6",
          .sets = {{"bowlCount", 0}},
          .homes = {"spMc1"},
          .arms = {"bowlMc"},
          .waiting = {"animMc8"},
          .whole = {"bowlMc"},
          .hint = {21, 20}},
         {.screen = "game7",
          .homes = {"finalMc"},
          .arms = {"finalMc"},
          .hint = {24, 22},
          .handlers = Handlers::OnElement,
          .handlersOn = "finalMc"}},
    .drags = {instructs(item("game1", "panMc", 3, 4, {"stoveMc", 3, Plays}), 3),
              instructs(item("game1", "waterMc", 3, 5, {"stoveMc", 20, Plays}), 3),
              // The macaroni box pours over the pot and is not put away.
              {.screen = "game1",
               .item = "itemMc1",
               .carryArrow = 3,
               .missArrow = 6,
               .used = 0,
               .rest = Rest::At,
               .at = {401.1, 295.1},
               .hit = {{"itemMc1", 3, Plays}}},
              item("game1", "capMc", 3, 7, {"stoveMc", 93, Plays}),
              item("game2", "itemMc2", 11, 9, {"animMc2", 2}),
              item("game2", "itemMc3", 11, 10, {"animMc2", 3}, true),
              spoonful(0, 12, "hitMc", "animMc3"),
              spoonful(1, 13, "hitMc2", "food2"),
              spoonful(2, 14, "hitMc3", "food3"),
              spoonful(3, 15, "hitMc4", "food4"),
              {.screen = "game4",
               .item = "spoonMc",
               .carryArrow = 25,
               .missArrow = 8,
               .hit = {{"animMc4", 2, Plays}},
               .last = true},
              item("game5", "foodMc1", 11, 16, {"animMc7", 2}),
              item("game5", "foodMc2", 11, 17, {"animMc7", 3}),
              item("game5", "foodMc3", 11, 18, {"animMc7", 4}),
              item("game5", "foodMc4", 11, 19, {"animMc7", 5}),
              item("game5", "foodMc5", 11, 20, {"animMc7", 6}, true),
              item("game6", "spMc1", 22, 8, {"animMc8", 108, Plays}, true),
              item("game7", "finalMc", 23, 24, {"animMc9", 2, Plays}, true)},
    .taps = {[] {
                 Tap t = stoveSwitch(0, {"stoveMc/onMc", 2});
                 t.arms = {"panMc"};
                 t.after = {4, 2};
                 return t;
             }(),
             [] {
                 Tap t = stoveSwitch(1, {"stoveMc/onMc", 3, Plays});
                 t.last = true;
                 return t;
             }(),
             bowl(0, 2), bowl(1, 35)},
    .cues = {hands("game1", "stoveMc", 13, "waterMc", {5, 0}),
             hands("game1", "stoveMc", 92, "itemMc1", {6, 4}),
             hands("game1", "itemMc1", 52, "capMc", {7, 5}),
             // Nothing is armed while the wait timer inside the stove runs.
             {.screen = "game1", .path = "stoveMc", .frame = 103, .hint = {0, 6}},
             {.screen = "game1",
              .path = "stoveMc/timerMc",
              .frame = 89,
              .changes = {{"stoveMc", 110, Plays}}},
             {.screen = "game1",
              .path = "stoveMc",
              .frame = 126,
              .sets = {"count", 1},
              .arms = {"onMc"},
              .receptive = {"onMc"},
              .hint = {2, 7}},
             sends("game1", "stoveMc/onMc", 35, "game2"),
             hands("game2", "animMc2/a2", 64, "itemMc3", {10, 9}),
             sends("game2", "animMc2/a3", 91, "game3"),
             served("animMc3", 67, 1, 11),
             served("food2", 67, 2, 12),
             served("food3", 60, 3, 13),
             // The last spoonful hands the spoon back to its rest before the screen ends.
             {.screen = "game3",
              .path = "food4",
              .frame = 54,
              .stops = false,
              .changes = {{"spMc", 1}}},
             {.screen = "game3",
              .path = "food4",
              .frame = 80,
              .changes = {{"spMc", 3}},
              .next = "game4"},
             sends("game4", "animMc4", 92, "game5"),
             hands("game5", "animMc7/a2", 59, "foodMc2", {17, 16}),
             hands("game5", "animMc7/a3", 59, "foodMc3", {18, 17}),
             hands("game5", "animMc7/a4", 59, "foodMc4", {19, 18}),
             hands("game5", "animMc7/a5", 59, "foodMc5", {20, 19}),
             sends("game5", "animMc7/a6", 80, "game6"),
             {.screen = "game6",
              .path = "animMc8",
              .frame = 34,
              .sets = {"bowlCount", 1},
              .arms = {"bowlMc"},
              .hint = {21, 21}},
             hands("game6", "animMc8", 105, "spMc1", {8, 14}),
             sends("game6", "animMc8", 191, "game7"),
             sends("game7", "animMc9", 76, "final")},
    // The animation inside frame N of a picture such as `animMc2` is named aN.
    .sounds = {
        {"game1", "itemMc1", 5, "mix"},
        {"game2", "animMc2/a2", 10, "mix"},
        {"game2", "animMc2/a3", 11, "mix"},
        {"game3", "animMc3", 33, "mix"},
        {"game3", "food2", 33, "mix"},
        {"game3", "food3", 32, "mix"},
        {"game3", "food4", 32, "mix"},
        {"game4", "animMc4", 6, "mixer"},
        {"game5", "animMc7/a2", 4, "mix"},
        {"game5", "animMc7/a3", 5, "mix"},
        {"game5", "animMc7/a4", 4, "mix"},
        {"game5", "animMc7/a5", 5, "mix"},
        {"game5", "animMc7/a6", 7, "mix"},
        {"game6", "animMc8", 52, "mix"},
        {"game6", "animMc8", 111, "mixer"},
        {"game7", "animMc9", 4, "mix"},
    }};

const bool registered = registerRecipe(kFrame, &kRows);

}  // namespace
}  // namespace cg::classicmacaronisalad
