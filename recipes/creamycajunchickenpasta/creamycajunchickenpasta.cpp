// Creamy cajun chicken pasta: eight screens, `step1` to `step8`. One press handler and one release
// handler, registered on `step1`, serve every screen: an element counts exactly while it is
// pointer-receptive, every drag drops on the screen's `hit_mc`, a miss puts the item back at a
// fixed home, and each screen closes through its own `mask_mc`.

#include "kit/recipe_game.h"

namespace cg::creamycajunchickenpasta {
namespace {

const RecipeFrame kFrame{.key = "creamycajunchickenpasta",
                         .playButton = "play_btn",
                         .firstScreen = "step1",
                         .pressSound = "btn",
                         .rollSound = "btns",
                         .titleLinks = {kLogoButton, kStoreButton},
                         .laterLinks = {kStoreButton},
                         .relinkScreens = {"step8"},
                         .finalScreen = "step8",
                         .replayButton = "replay_btn",
                         .replayRollSound = "btns",
                         .arrow = "arrow_mc",
                         .inst = "inst_mc",
                         .stepPanel = {.name = "mask_mc",
                                       .opensFrom = 1,
                                       .closesFrom = 20,
                                       .closedAt = 81,
                                       .openedAt = 19},
                         .availability = Availability::Receptive};

// Used spatulas and pans are parked beside the stage, off to the right.
constexpr Point kSpatulaParked{1504, 254.2};
constexpr Point kPanParked{1490.5, 242.55};
// The spatulas of step4 and step5 hang in the same place.
constexpr Point kSpatulaHook{233.1, 137.95};

// Every carried item flies home on a miss and rests where its row says on a hit over hit_mc.
Drag carried(const char* screen, const char* item, int carryArrow, Point home, int missArrow) {
    return {.screen = screen,
            .item = item,
            .carryArrow = carryArrow,
            .missArrow = missArrow,
            .miss = Miss::Home,
            .home = home,
            .zone = "hit_mc",
            .sound = "btn",
            .rest = Rest::At};
}

// The food pours from its frame 3 and stays where it was dropped.
Drag pour(const char* screen, const char* item, int carryArrow, Point home, int missArrow,
          Point at) {
    Drag d = carried(screen, item, carryArrow, home, missArrow);
    d.used = 0;
    d.at = at;
    d.hit = {{item, 3, Plays}};
    return d;
}

// The spatula starts the pan's stirring, shows its frame 1 again and is parked; the step panel
// comes forward to cover the stirring as it closes.
Drag stir(const char* screen, const char* item, int carryArrow, Point home, int missArrow,
          const char* pan, int from) {
    Drag d = carried(screen, item, carryArrow, home, missArrow);
    d.used = 1;
    d.at = kSpatulaParked;
    d.hit = {{pan, from, Plays}};
    d.fronts = {"mask_mc"};
    return d;
}

Tap tap(const char* screen, const char* name, std::vector<FrameChange> plays) {
    return {.screen = screen,
            .name = name,
            .onRelease = true,
            .sound = "btn",
            .spent = Spent::LetsThrough,
            .plays = std::move(plays)};
}

// Shakers and the seasoning come forward to pour over the pan.
Tap shaker(const char* screen, const char* name) {
    Tap t = tap(screen, name, {{name, 2, Plays}});
    t.fronts = {name};
    return t;
}

// Elements rest on frame 1 until played; the food's inner parts count as the food itself.
Cue waits(const char* screen, const char* name, bool whole) {
    return {.screen = screen, .path = name, .frame = 1, .whole = whole};
}

// When `path` reaches `frame` it stops and `next` becomes receptive, with its hint.
Cue ready(const char* screen, const char* path, int frame, const char* next, Hint hint) {
    return {.screen = screen, .path = path, .frame = frame, .receptive = {next}, .hint = hint};
}

// An ingredient's pour moves the bowl or the pan on by a frame (0: the next one).
Cue adds(const char* screen, const char* path, int frame, const char* target, int shows = 0) {
    return {.screen = screen,
            .path = path,
            .frame = frame,
            .stops = false,
            .changes = {{target, shows, shows ? Shows : Advances}}};
}

const Rows kRows{
    .entries = {{.screen = "step1",
                 .arms = {"chicken_mc", "cajunMix_mc", "spatula_mc"},
                 .waiting = {"cajunMix_mc", "spatula_mc"},
                 .hint = {2, 2},
                 .handlers = Handlers::EveryScreen},
                {.screen = "step2",
                 .hides = {"pananim_mc", "cajunMix_mc"},
                 .arms = {"switchON_btn", "bowl_mc", "butter_mc", "pan_mc"},
                 .waiting = {"bowl_mc", "butter_mc", "pan_mc"},
                 .hint = {6, 5},
                 .handlers = Handlers::None},
                {.screen = "step3",
                 .arms = {"onion_mc", "cream_mc", "tomato_mc"},
                 .waiting = {"cream_mc", "tomato_mc"},
                 .hint = {10, 10},
                 .handlers = Handlers::None},
                {.screen = "step4",
                 .arms = {"basil_mc", "salt_mc", "garlic_mc", "pepper_mc", "spatula01_mc"},
                 .waiting = {"salt_mc", "garlic_mc", "pepper_mc", "spatula01_mc"},
                 .hint = {10, 13},
                 .handlers = Handlers::None},
                {.screen = "step5",
                 .hides = {"basil_mc", "salt_mc", "garlic_mc", "pepper_mc"},
                 .arms = {"cheese_mc", "linguine_mc", "spatula02_mc"},
                 .waiting = {"linguine_mc", "spatula02_mc"},
                 .hint = {9, 17},
                 .handlers = Handlers::None},
                {.screen = "step6",
                 .arms = {"switchOFF_btn", "pan01_mc"},
                 .waiting = {"pan01_mc"},
                 .hint = {6, 19},
                 .handlers = Handlers::None},
                {.screen = "step7",
                 .moves = {{"spatula_mc", {1159.8, 130.05}}},
                 .arms = {"coriander_btn", "onion_btn"},
                 .waiting = {"onion_btn"},
                 .hint = {16, 21},
                 .handlers = Handlers::None}},
    .drags = {pour("step1", "chicken_mc", 3, {128, 472.25}, 2, {504, 254.2}),
              stir("step1", "spatula_mc", 3, {159.8, 137.45}, 5, "mix_anim", 4),
              // On the stove the pan shows at once and the butter is next: nothing has to play out.
              {.screen = "step2",
               .item = "pan_mc",
               .carryArrow = 8,
               .missArrow = 7,
               .miss = Miss::Home,
               .home = {178.55, 145.85},
               .zone = "hit_mc",
               .sound = "btn",
               .used = 0,
               .rest = Rest::At,
               .at = kPanParked,
               .after = {9, 7},
               .reveals = {"pananim_mc"},
               .receptive = {"butter_mc"}},
              pour("step2", "butter_mc", 8, {628.75, 487.05}, 9, {463.1, 253.75}),
              pour("step2", "bowl_mc", 8, {157.45, 486.55}, 2, {490.5, 242.55}),
              pour("step3", "onion_mc", 8, {114.5, 526}, 10, {482.35, 291.75}),
              pour("step3", "cream_mc", 8, {192.95, 391.7}, 11, {438.55, 266.5}),
              pour("step3", "tomato_mc", 8, {645.2, 523.85}, 12, {481.8, 286.7}),
              stir("step4", "spatula01_mc", 8, kSpatulaHook, 15, "pananim01_mc", 9),
              pour("step5", "cheese_mc", 8, {645, 493}, 9, {480.9, 275.9}),
              pour("step5", "linguine_mc", 8, {147, 507}, 2, {456.85, 267.9}),
              stir("step5", "spatula02_mc", 8, kSpatulaHook, 15, "pananim02_mc", 4),
              // The pan starts the serving and is parked, still showing frame 2.
              {.screen = "step6",
               .item = "pan01_mc",
               .carryArrow = 2,
               .missArrow = 8,
               .miss = Miss::Home,
               .home = {464.2, 412.15},
               .zone = "hit_mc",
               .sound = "btn",
               .used = 0,
               .rest = Rest::At,
               .at = kPanParked,
               .hit = {{"plateanim_mc", 2, Plays}}}},
    .taps = {shaker("step1", "cajunMix_mc"), tap("step2", "switchON_btn", {{"fire_mc", 2, Plays}}),
             shaker("step4", "basil_mc"), shaker("step4", "salt_mc"), shaker("step4", "garlic_mc"),
             shaker("step4", "pepper_mc"), tap("step6", "switchOFF_btn", {{"fire01_mc", 2, Plays}}),
             // The garnish buttons show their frame 2 once tapped.
             tap("step7", "coriander_btn", {{"coriander_btn", 2}, {"deco_anim", 2, Plays}}),
             tap("step7", "onion_btn", {{"onion_btn", 2}, {"deco_anim", 43, Plays}})},
    .cues = {waits("step1", "chicken_mc", true),
             waits("step1", "cajunMix_mc", true),
             waits("step1", "mix_anim", false),
             adds("step1", "chicken_mc", 25, "mix_anim", 2),
             ready("step1", "chicken_mc", 50, "cajunMix_mc", {4, 3}),
             adds("step1", "cajunMix_mc", 53, "mix_anim", 3),
             ready("step1", "cajunMix_mc", 75, "spatula_mc", {5, 4}),
             closes("step1", "mix_anim", 76),

             waits("step2", "fire_mc", false),
             waits("step2", "butter_mc", true),
             waits("step2", "bowl_mc", true),
             waits("step2", "pananim_mc", false),
             ready("step2", "fire_mc", 11, "pan_mc", {7, 6}),
             adds("step2", "butter_mc", 46, "pananim_mc", 2),
             ready("step2", "butter_mc", 70, "bowl_mc", {2, 8}),
             adds("step2", "bowl_mc", 68, "pananim_mc", 3),
             // The seasoned chicken is in: the pan cooks it by itself.
             {.screen = "step2",
              .path = "bowl_mc",
              .frame = 100,
              .hint = {0, 9},
              .changes = {{"pananim_mc", 4, Plays}}},
             closes("step2", "pananim_mc", 100),

             waits("step3", "onion_mc", true),
             waits("step3", "cream_mc", true),
             waits("step3", "tomato_mc", true),
             waits("step3", "pananim01_mc", false),
             adds("step3", "onion_mc", 18, "pananim01_mc"),
             ready("step3", "onion_mc", 51, "cream_mc", {11, 11}),
             adds("step3", "cream_mc", 57, "pananim01_mc"),
             ready("step3", "cream_mc", 85, "tomato_mc", {12, 12}),
             adds("step3", "tomato_mc", 20, "pananim01_mc"),
             closes("step3", "tomato_mc", 55),

             waits("step4", "basil_mc", true),
             waits("step4", "salt_mc", true),
             waits("step4", "garlic_mc", true),
             waits("step4", "pepper_mc", true),
             adds("step4", "basil_mc", 50, "pananim01_mc"),
             ready("step4", "basil_mc", 65, "salt_mc", {13, 14}),
             adds("step4", "salt_mc", 50, "pananim01_mc"),
             ready("step4", "salt_mc", 65, "garlic_mc", {12, 15}),
             adds("step4", "garlic_mc", 50, "pananim01_mc"),
             ready("step4", "garlic_mc", 65, "pepper_mc", {14, 16}),
             adds("step4", "pepper_mc", 50, "pananim01_mc"),
             ready("step4", "pepper_mc", 65, "spatula01_mc", {15, 4}),
             closes("step4", "pananim01_mc", 102),

             waits("step5", "cheese_mc", true),
             waits("step5", "linguine_mc", true),
             waits("step5", "pananim02_mc", false),
             adds("step5", "cheese_mc", 41, "pananim02_mc"),
             ready("step5", "cheese_mc", 65, "linguine_mc", {2, 18}),
             // The linguine pours through an inner animation of its own, which fills the pan.
             adds("step5", "linguine_mc/pour_mc", 76, "pananim02_mc"),
             {.screen = "step5", .path = "linguine_mc/pour_mc", .frame = 92},
             ready("step5", "linguine_mc", 137, "spatula02_mc", {15, 4}),
             closes("step5", "pananim02_mc", 99),

             waits("step6", "fire01_mc", false),
             waits("step6", "plateanim_mc", false),
             ready("step6", "fire01_mc", 11, "pan01_mc", {8, 20}),
             closes("step6", "plateanim_mc", 60),

             waits("step7", "deco_anim", false),
             ready("step7", "deco_anim", 42, "onion_btn", {17, 0}),
             closes("step7", "deco_anim", 122)}};

const bool registered = registerRecipe(kFrame, &kRows);

}  // namespace
}  // namespace cg::creamycajunchickenpasta
