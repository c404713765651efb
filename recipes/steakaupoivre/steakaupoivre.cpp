// Steak au poivre: the title, two shopping screens, then `game1` to `game7`, the decoration screen
// `decoPage` and `final`. Every screen but `purchasePagenow` opens with the blinds on its cover
// `maskAnim`. Each step's element is armed by the animation of the step before, and each screen's
// last animation sends the game on from its own script. The goods of the shop and the pieces taken
// from a plate are sticky drags: a release away from the drop zone leaves them on the pointer. The
// foods that miss fly back to where they stood on entering their screen.

#include "kit/recipe_game.h"

namespace cg::steakaupoivre {
namespace {

const RecipeFrame kFrame{.key = "steakaupoivre",
                         .firstScreen = "purchasePage",
                         .intro = Intro::Blinds,
                         .pressSound = "btn2",
                         .rollSound = "clicksnd",
                         .titleLinks = {kLogoButton, kStoreButton},
                         .laterLinks = {kStoreButton},
                         .finalScreen = "final",
                         .replayRollSound = "clicksnd",
                         .cover = {"maskAnim", TransitionKind::BlindsOut, 1}};

// A good of the shop, bagged where it is let go over the counter; the wish shows the next good
// (0 hides it), and the last good lets the shopkeeper speak again instead of arming a next one.
Drag good(const char* item, const char* bagged, int wish, const char* next) {
    Drag d{.screen = "purchasePagenow",
           .item = item,
           .miss = Miss::Sticky,
           .held = 0,
           .sound = "btn2",
           .rest = Rest::Stays,
           .after = {},
           .reveals = {bagged}};
    if (wish)
        d.hit = {{"dreamMc", wish}};
    else
        d.hides = {"dreamMc"};
    if (next)
        d.arms = {next};
    else
        d.hit.push_back({"textclipMc", 108, Plays});
    return d;
}

// A food picked up where it lies, dropped on `hitMc`, then back home.
Drag food(const char* screen, const char* item, int carryArrow, int missArrow, FrameChange hit,
          bool hidden = false, bool last = false) {
    return {.screen = screen,
            .item = item,
            .carryArrow = carryArrow,
            .missArrow = missArrow,
            .hidden = hidden,
            .hit = {hit},
            .last = last};
}

// A piece taken from a plate, while its counter allows, which waits parked until then; it rides
// the pointer until it is let go over `hitMc`.
Drag piece(const char* screen, const char* source, const char* item, Count when, int carryArrow,
           FrameChange dropped, int countAfter, bool last = false) {
    return {.screen = screen,
            .item = item,
            .carryArrow = carryArrow,
            .miss = Miss::Sticky,
            .source = source,
            .when = when,
            .held = 1,
            .sets = {when.name, countAfter},
            .used = 2,
            .rest = Rest::Stays,
            .hit = {dropped},
            .last = last};
}

// The steaks on a plate sound as they land; the seared ones of `chickenClip` as they are taken.
Drag fromPlate(const char* screen, const char* source, const char* item, Count when, int carryArrow,
               FrameChange carrying, FrameChange dropped, bool last = false) {
    Drag d = piece(screen, source, item, when, carryArrow, dropped, 10, last);
    d.carrying = {carrying};
    d.sound = "btn2";
    return d;
}

Drag seared(const char* item, int when, int taken, FrameChange dropped, bool last = false) {
    Drag d = piece("game3", "chickenClip", item, {"chickencount", when}, 12, dropped, 2, last);
    d.taken = taken;
    d.pressSound = "btn2";
    return d;
}

Tap deco(const char* button, const char* onDish, bool last = false) {
    return {.screen = "decoPage",
            .name = button,
            .plays = {{button, 2, Plays}, {onDish, 2, Plays}},
            .last = last};
}

const Rows kRows{
    .entries =
        {{.screen = "purchasePage", .handlers = Handlers::None},
         // The shopkeeper talks first; the bag is empty and the wish shows the first good.
         {.screen = "purchasePagenow",
          .cover = false,
          .hides = {"playBut1", "bagMc/b1", "bagMc/b2", "bagMc/b3", "bagMc/b4", "bagMc/b5"},
          .shows = {{"textclipMc", 1, Plays}, {"dreamMc", 1}}},
         {.screen = "game1", .homes = {"foodMc1", "foodMc2"}, .arms = {"foodMc1"}, .hint = {2, 1}},
         {.screen = "game2",
          .sets = {{"chickenCount", 0}},
          .homes = {"itemMc1"},
          .arms = {"itemMc1"},
          .whole = {"plateMc"},
          .hint = {5, 3}},
         {.screen = "game3",
          .sets = {{"chickencount", 0}, {"count", 0}},
          .homes = {"foodMc3", "foodMc4"},
          .arms = {"onMc"},
          .whole = {"chickenClip"},
          .hint = {8, 5}},
         {.screen = "game4",
          .homes = {"foodMc5", "foodMc6", "foodMc7", "spClip"},
          .arms = {"foodMc5"},
          .hint = {13, 9}},
         {.screen = "game5", .homes = {"foodMc8"}, .arms = {"foodMc8"}, .hint = {17, 13}},
         {.screen = "game6", .homes = {"foodMc9"}, .arms = {"foodMc9"}, .hint = {18, 14}},
         {.screen = "game7",
          .sets = {{"chickenCount1", 0}},
          .arms = {"plateMc1"},
          .whole = {"plateMc1"},
          .hint = {20, 15}},
         {.screen = "decoPage",
          .arms = {"decoMc1"},
          .whole = {"decoMc1", "decoMc2", "decoMc3"},
          .hint = {22, 16},
          .handlers = Handlers::PressOnly},
         {.screen = "final", .handlers = Handlers::None}},
    .drags = {good("itemClip1", "bagMc/b1", 2, "itemClip2"),
              good("itemClip2", "bagMc/b2", 3, "itemClip3"),
              good("itemClip3", "bagMc/b3", 4, "itemClip4"),
              good("itemClip4", "bagMc/b4", 5, "itemClip5"),
              good("itemClip5", "bagMc/b5", 0, nullptr),
              food("game1", "foodMc1", 4, 2, {"anim_mc", 2, Plays}),
              food("game1", "foodMc2", 4, 3, {"anim_mc", 66, Plays}, false, true),
              // The oil flies home quickly and straight.
              [] {
                  Drag d = food("game2", "itemMc1", 7, 5, {"anim1", 2});
                  d.sound = "btn2";
                  d.seconds = 0.3;
                  d.ease = Ease::Linear;
                  return d;
              }(),
              fromPlate("game2", "plateMc", "chickenpiece1", {"chickenCount", 0}, 7, {"anim1", 3},
                        {"anim1", 4}),
              fromPlate("game2", "plateMc", "chickenpiece2", {"chickenCount", 1}, 7, {"anim1", 5},
                        {"anim1", 6}, true),
              food("game3", "foodMc3", 12, 9, {"stoveMc", 3}),
              food("game3", "foodMc4", 12, 10, {"stoveMc", 4}),
              seared("chickMc", 0, 2, {"stoveMc", 5}),
              seared("chickMc1", 1, 3, {"stoveMc", 6}, true),
              food("game4", "foodMc5", 12, 13, {"stoveMc", 7}, true),
              food("game4", "foodMc6", 12, 14, {"stoveMc", 8}, true),
              food("game4", "foodMc7", 12, 15, {"stoveMc", 9}, true),
              food("game4", "spClip", 12, 16, {"stoveMc", 10}, true, true),
              food("game5", "foodMc8", 12, 17, {"stoveMc", 12}, true, true),
              food("game6", "foodMc9", 19, 18, {"stoveAnim", 2, Plays}, true, true),
              fromPlate("game7", "plateMc1", "chickenpiece3", {"chickenCount1", 0}, 21,
                        {"anim2", 2}, {"anim2", 3}),
              fromPlate("game7", "plateMc1", "chickenpiece4", {"chickenCount1", 1}, 21,
                        {"anim2", 4}, {"anim2", 5}, true)},
    .taps = {{.screen = "purchasePagenow",
              .name = "playBut1",
              .byName = true,
              .spent = Spent::Stays,
              .after = {},
              .last = true,
              .next = "game1"},
             // The stove switch stays armed but lets every press through.
             {.screen = "game3",
              .name = "onMc",
              .when = {"count", 0},
              .sound = "btn2",
              .sets = {"count", 2},
              .spent = Spent::LetsThrough,
              .plays = {{"stoveMc", 2}}},
             deco("decoMc1", "finalMc/deco1"),
             deco("decoMc2", "finalMc/deco2"),
             deco("decoMc3", "finalMc/deco3", true)},
    // The animation inside frame N of a picture such as `anim1` is named aN, of `stoveMc` sN.
    .cues = {
        sends("purchasePage", "purchaseitem50_287", 8, "purchasePagenow"),
        {.screen = "purchasePagenow", .path = "textclipMc", .frame = 106, .arms = {"itemClip1"}},
        {.screen = "purchasePagenow",
         .path = "textclipMc",
         .frame = 217,
         .arms = {"playBut1"},  // a button shows the hand, and the keyboard reaches it
         .reveals = {"playBut1"}},
        hands("game1", "anim_mc", 59, "foodMc2", {3, 2}),
        sends("game1", "anim_mc", 165, "game2"),
        hands("game2", "anim1/a2", 45, "plateMc", {6, 4}),
        {.screen = "game2",
         .path = "anim1/a4",
         .frame = 61,
         .sets = {"chickenCount", 1},
         .arms = {"plateMc"},
         .hint = {6, 4}},
        sends("game2", "anim1/a6", 71, "game3"),
        hands("game3", "stoveMc/s2", 12, "foodMc3", {9, 6}),
        hands("game3", "stoveMc/s3", 11, "foodMc4", {10, 7}),
        hands("game3", "stoveMc/s4", 56, "chickenClip", {11, 8}),
        {.screen = "game3",
         .path = "stoveMc/s5",
         .frame = 12,
         .sets = {"chickencount", 1},
         .arms = {"chickenClip"},
         .hint = {11, 8}},
        sends("game3", "stoveMc/s6", 33, "game4"),
        hands("game4", "stoveMc/s7", 38, "foodMc6", {14, 10}),
        hands("game4", "stoveMc/s8", 54, "foodMc7", {15, 11}),
        hands("game4", "stoveMc/s9", 47, "spClip", {16, 12}),
        sends("game4", "stoveMc/s10", 95, "game5"),
        sends("game5", "stoveMc/s12", 80, "game6"),
        // The pan simmers under its lid while the timer inside `stoveAnim` runs.
        {.screen = "game6", .path = "stoveAnim", .frame = 30},
        {.screen = "game6",
         .path = "stoveAnim/waitMc",
         .frame = 65,
         .changes = {{"stoveAnim", 32, Plays}}},
        sends("game6", "stoveAnim", 59, "game7"),
        {.screen = "game7",
         .path = "anim2/a3",
         .frame = 16,
         .sets = {"chickenCount1", 1},
         .arms = {"plateMc1", "chickenpiece4"},
         .hint = {20, 0}},
        sends("game7", "anim2/a5", 26, "decoPage"),
        hands("decoPage", "finalMc/deco1", 14, "decoMc2", {23, 0}),
        hands("decoPage", "finalMc/deco2", 14, "decoMc3", {24, 0}),
        sends("decoPage", "decoMc3", 25, "final")}};

const bool registered = registerRecipe(kFrame, &kRows);

}  // namespace
}  // namespace cg::steakaupoivre
