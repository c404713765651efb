// Chicken cordon bleu: the title, then `game1` to `game7` and `final`. Every screen opens with an
// iris on its cover `animmc` while its new items zoom in. Each step's element is armed by the
// animation of the step before, and each screen's last animation sends the game on from its own
// script. The drags of `game1`, `game3` and the first food of `game5` are sticky: a release away
// from the drop zone leaves the item on the pointer. Every other item that misses flies back to
// where it stood on entering its screen.
#include <memory>
#include <utility>
#include <vector>

#include "kit/recipe_game.h"

namespace cg::chickencordonbleu {
namespace {

const RecipeFrame kFrame{.key = "chickencordonbleu",
                         .playButton = "playbut",
                         .firstScreen = "game1",
                         .intro = Intro::IrisAndDecos,
                         .linksPlaySound = false,
                         .titleLinks = {{"logoMc", LinkKind::Portal}, kStoreButton},
                         .laterLinks = {{"logoMc", LinkKind::Portal}, kStoreButton},
                         .relinkScreens = {"game1", "final"},
                         .finalScreen = "final",
                         .replayRollSound = "btn",
                         .loops = {{"mixer", 2}, {"oil", 1}},
                         .cover = {"animmc", TransitionKind::IrisOut, 0.8},
                         .returnSeconds = 0.3,
                         .returnEase = Ease::Linear};

// The pieces of `game1`: a press on a source starts carrying its piece, which waits parked until
// then; the drops on `hitMc` are told apart by `itemCount`, each shows the next frame of `anim1`,
// whose animation there arms the next source.
Drag piece(const char* source, const char* item, Count when, Count sets, int anim1Frame) {
    return {.screen = "game1",
            .item = item,
            .carryArrow = 5,
            .miss = Miss::Sticky,
            .source = source,
            .when = when,
            .held = 1,
            .taken = 2,
            .sound = "btns",
            .sets = sets,
            .used = 2,
            .rest = Rest::Stays,
            .hit = {{"anim1", anim1Frame}}};
}

// A food picked up where it lies and dropped on `hitMc`; a miss flies home.
Drag food(const char* screen, const char* item, int carryArrow, int missArrow,
          std::vector<FrameChange> hit, bool last = false) {
    return {.screen = screen,
            .item = item,
            .carryArrow = carryArrow,
            .missArrow = missArrow,
            .hit = std::move(hit),
            .last = last};
}

Drag sticky(Drag d) {
    d.miss = Miss::Sticky;
    return d;
}

// A decoration button: pressed once, it stays armed but lets every press through.
Tap deco(const char* button, const char* onDish, bool last = false) {
    return {.screen = "game7",
            .name = button,
            .sound = "btns",
            .spent = Spent::LetsThrough,
            .plays = {{button, 2, Plays}, {onDish, 2, Plays}},
            .last = last};
}

const Rows kRows{
    .entries =
        {// A new roll: no piece is on the board yet, and the finished roll is pressed wherever its
         // animation draws it.
         {.screen = "game1",
          .sets = {{"itemCount", 0}},
          .zooms = {"anim1", "itemMc1", "itemMc2", "itemMc3"},
          .arms = {"itemMc1"},
          .whole = {"anim1"},
          .hint = {2, 1}},
         {.screen = "game2",
          .homes = {"itemMc4", "itemMc5", "itemMc6"},
          .shows = {{"powdermc", 2}},
          .zooms = {"anim2", "itemMc4", "animMc2"},
          .arms = {"itemMc4"},
          .hint = {6, 6}},
         {.screen = "game3", .arms = {"itemMc7"}, .hint = {9, 8}},
         {.screen = "game4",
          .homes = {"itemMc8", "itemMc10"},
          .zooms = {"anim7", "itemMc8", "itemMc10"},
          .arms = {"onMc"},
          .hint = {11, 9}},
         {.screen = "game5",
          .homes = {"foodMc1", "foodMc2", "foodMc3", "foodMc4", "foodMc5"},
          .zooms = {"anim5", "foodMc1", "foodMc2", "foodMc3", "foodMc4", "foodMc5"},
          .arms = {"foodMc1"},
          .hint = {14, 12}},
         {.screen = "game6",
          .homes = {"foodMc8", "foodMc9"},
          .zooms = {"anim8", "anim9"},
          .arms = {"foodMc8"},
          .hint = {27, 18}},
         {.screen = "game7",
          .zooms = {"decoMc1", "decoMc2", "decoMc3", "decoMc4", "decoFood"},
          .arms = {"decoMc1"},
          .hint = {19, 20},
          .handlers = Handlers::PressOnly},
         {.screen = "final", .step = "moveDishAside", .handlers = Handlers::None}},
    .drags = {piece("itemMc1", "chickenpiece1", {}, {}, 2),
              piece("itemMc2", "chickenpiece2", {"itemCount", 0}, {}, 3),
              piece("itemMc2", "chickenpiece2", {"itemCount", 1}, {"itemCount", 2}, 4),
              piece("itemMc3", "butterPiece", {"itemCount", 2}, {"itemCount", 3}, 5),
              // The last piece hides the zone, so that a press reaches `anim1` beneath it.
              [] {
                  Drag d = piece("itemMc3", "butterPiece", {"itemCount", 3}, {"itemCount", 4}, 6);
                  d.hides = {"hitMc"};
                  return d;
              }(),
              food("game2", "itemMc4", 23, 6, {{"anim2", 2}}),
              [] {
                  Drag d = food("game2", "itemMc5", 8, 7, {{"animMc2", 2, Plays}});
                  d.zone = "animMc2";
                  return d;
              }(),
              food("game2", "itemMc6", 23, 24, {{"anim2", 3}, {"powdermc", 2}}, true),
              [] {
                  Drag d = sticky(food("game3", "itemMc7", 10, 0, {{"anim4", 2, Plays}}, true));
                  d.rest = Rest::Stays;
                  d.sound = "btns";
                  return d;
              }(),
              [] {
                  Drag d = food("game4", "itemMc8", 18, 12, {{"anim7", 15, Plays}});
                  d.sound = "btns";
                  return d;
              }(),
              food("game4", "itemMc10", 25, 13, {{"anim7", 25, Plays}}, true),
              sticky(food("game5", "foodMc1", 25, 0, {{"anim5", 2, Plays}})),
              food("game5", "foodMc2", 25, 7, {{"anim5", 31, Plays}}),
              food("game5", "foodMc3", 25, 15, {{"anim5", 74, Plays}}),
              food("game5", "foodMc4", 25, 16, {{"anim5", 125, Plays}}),
              food("game5", "foodMc5", 25, 24, {{"anim5", 155, Plays}}),
              food("game6", "foodMc8", 17, 27, {{"anim8", 2, Plays}}),
              [] {
                  Drag d = food("game6", "foodMc9", 18, 7, {{"anim9", 2, Plays}}, true);
                  d.zone = "hitMc1";
                  return d;
              }()},
    .taps = {{.screen = "game1", .name = "anim1", .plays = {{"anim1", 7}}, .last = true},
             {.screen = "game4", .name = "onMc", .sound = "btns", .plays = {{"anim7", 2, Plays}}},
             {.screen = "game5",
              .name = "onMc1",
              .sound = "btns",
              .plays = {{"anim5", 196, Plays}},
              .last = true},
             deco("decoMc1", "decoFood/deco1"),
             deco("decoMc2", "decoFood/deco2"),
             deco("decoMc3", "decoFood/deco3"),
             deco("decoMc4", "decoFood/deco4", true)},
    // The animation inside frame N of a picture such as `anim1` is named aN.
    .cues = {hands("game1", "anim1/a2", 27, "itemMc2", {3, 2}),
             {.screen = "game1",
              .path = "anim1/a3",
              .frame = 16,
              .sets = {"itemCount", 1},
              .arms = {"itemMc2"},
              .receptive = {"chickenpiece2"},
              .hint = {3, 0}},
             hands("game1", "anim1/a4", 16, "itemMc3", {4, 3}),
             // `butterPiece` waits where it was dropped, pointer-receptive but unarmed: armed
             // there, a tap on it would count as the last drop without carrying it, and the press
             // on `itemMc3` arms it anyway.
             {.screen = "game1",
              .path = "anim1/a5",
              .frame = 14,
              .arms = {"itemMc3"},
              .receptive = {"butterPiece"},
              .hint = {4, 0}},
             hands("game1", "anim1/a6", 11, "anim1", {5, 4}),
             sends("game1", "anim1/a7", 70, "game2"),
             hands("game2", "anim2/a2", 45, "itemMc5", {7, 5}),
             {.screen = "game2",
              .path = "animMc2",
              .frame = 58,
              .arms = {"itemMc6"},
              .hint = {24, 7},
              .changes = {{"powdermc", 1}}},
             sends("game2", "anim2/a3", 101, "game3"),
             sends("game3", "anim4", 59, "game4"),
             hands("game4", "anim7", 13, "itemMc8", {12, 10}),
             hands("game4", "anim7", 24, "itemMc10", {13, 11}),
             sends("game4", "anim7", 90, "game5"),
             hands("game5", "anim5", 25, "foodMc2", {7, 13}),
             hands("game5", "anim5", 68, "foodMc3", {15, 14}),
             hands("game5", "anim5", 119, "foodMc4", {16, 15}),
             // Nothing is armed while the time bar inside `anim5` runs.
             {.screen = "game5", .path = "anim5", .frame = 139, .hint = {0, 21}},
             {.screen = "game5",
              .path = "anim5/timeBar",
              .frame = 101,
              .changes = {{"anim5", 142, Plays}}},
             hands("game5", "anim5", 152, "foodMc5", {24, 16}),
             hands("game5", "anim5", 194, "onMc1", {26, 17}),
             sends("game5", "anim5", 220, "game6"),
             hands("game6", "anim8", 35, "foodMc9", {7, 19}),
             sends("game6", "anim9", 82, "game7"),
             hands("game7", "decoMc1", 10, "decoMc2", {20, 0}),
             hands("game7", "decoMc2", 10, "decoMc3", {21, 0}),
             hands("game7", "decoMc3", 12, "decoMc4", {22, 0}),
             sends("game7", "decoMc4", 29, "final"),
             // The decoration buttons rest on frame 1, where a press on any of their parts is a
             // press on the button.
             {.screen = "game7", .path = "decoMc1", .frame = 1, .whole = true},
             {.screen = "game7", .path = "decoMc2", .frame = 1, .whole = true},
             {.screen = "game7", .path = "decoMc3", .frame = 1, .whole = true},
             {.screen = "game7", .path = "decoMc4", .frame = 1, .whole = true}},
    .sounds = {
        {"game1", "anim1/a5", 4, "mix"},
        {"game1", "anim1/a6", 3, "mix"},
        {"game2", "anim2/a2", 9, "mix"},
        {"game2", "animMc2", 22, "mix"},
        {"game2", "anim2/a3", 7, "mixer"},
        {"game4", "anim7", 31, "mix"},
        {"game5", "anim5", 5, "mix"},
        {"game5", "anim5", 88, "oil"},
        {"game6", "anim9", 28, "oil"},
    }};

class ChickenCordonBleu : public RecipeGame {
  public:
    ChickenCordonBleu() : RecipeGame(kFrame.key, &kRows) {}

  protected:
    void screens() override {
        // On the final screen the decorated dish moves over to make room for the buttons.
        step("moveDishAside",
             [this] {
                 Ref dish = el("decoFood");
                 dish.moveTo(340, dish.y());
             },
             {{"decoFood", 0, "final"}});
    }
};

const bool registered =
    registerRecipe(kFrame, &kRows, [] { return std::make_unique<ChickenCordonBleu>(); });

}  // namespace
}  // namespace cg::chickencordonbleu
