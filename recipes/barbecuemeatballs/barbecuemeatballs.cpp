// Barbecue meatballs: `f1` mixes the meatballs and `f2` the sauce (jars from the glass cabinet set
// out at their places, the bowl or cooker set down, each ingredient poured in, then the mixer),
// `f3` rolls eight meatballs onto the plate, `f4` fries them, `f5` finishes them in the main pan,
// and `endpage` is the final screen. The one drop zone `hitMC1_mc` moves to the target of whatever
// is carried; all state lives in the elements' frames and armed flags.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kit/recipe_game.h"

namespace cg::barbecuemeatballs {
namespace {

const RecipeFrame kFrame{.key = "barbecuemeatballs",
                         .playButton = "titlePanel/playBut",
                         .titlePanel = "titlePanel",
                         .intro = Intro::TitlePanel,
                         .titleLinks = {kLogoButton, {"titlePanel/moregames"}},
                         .laterLinks = {kStoreButton, kLogoButton},
                         .replayRollSound = "btn",
                         .stepPanel = kClosingPanel,
                         .release = Release::EveryItem};

constexpr const char* kZone = "hitMC1_mc";
constexpr Point kBowl{410, 420};

// A place that shows where the carried element goes: its frame while the element is carried,
// after it lands, and after a miss.
struct Spot {
    const char* el = nullptr;
    int highlight = 0, after = 0, empty = 0;
};

// One drag item of the carrying screens, tested in the table's order on every release. A press
// on it while armed carries it, moving the zone to `zone` where one is given; a release over the
// zone is its hit, any other release while it is armed its miss, which puts it back home.
Drag carry(const char* screen, const char* item, std::optional<Point> zone, Point home,
           int pressArrow, int missArrow, Spot place = {}) {
    Drag d{.screen = screen,
           .item = item,
           .carryArrow = pressArrow,
           .missArrow = missArrow,
           .miss = Miss::Home,
           .home = home,
           .zone = kZone,
           .pressSound = "btn",
           .sound = "btns",
           .used = 0,
           .rest = Rest::Parked};
    if (zone) d.zoneAt = {{kZone, *zone}};
    if (place.el) {
        d.carrying = {{place.el, place.highlight}};
        d.missed = {{place.el, place.empty}};
        d.hit = {{place.el, place.after}};
    }
    return d;
}

// A jar out of the cabinet: once set out, the cabinet shuts and hands out the next one.
Drag fromCabinet(const char* screen, const char* item, Point zone, Point home, int missArrow,
                 Spot place, int drawerFrom) {
    Drag d = carry(screen, item, zone, home, 1, missArrow, place);
    d.hit.push_back({"glass_mc", drawerFrom, Plays});
    return d;
}
// Something set out at its place that arms the next drag item at once.
Drag setOut(const char* screen, const char* item, Point zone, Point home, int missArrow, Spot place,
            int inst, int arrow, const char* arms) {
    Drag d = carry(screen, item, zone, home, 1, missArrow, place);
    d.after = {arrow, inst};
    d.arms = {arms};
    return d;
}
// An ingredient poured into the bowl or cooker by its pour animation.
Drag ingredient(const char* screen, const char* item, Point home, int pourFrame, int missArrow) {
    Drag d = carry(screen, item, {}, home, 10, missArrow);
    d.used = 3;
    d.hit = {{"potMC_mc", pourFrame}};
    return d;
}
// An item whose drop moves the target on to its animation.
Drag onto(const char* screen, const char* item, std::optional<Point> zone, Point home,
          int pressArrow, int missArrow, const char* target, int frame, bool ends = false) {
    Drag d = carry(screen, item, zone, home, pressArrow, missArrow);
    d.used = 3;
    d.hit = {{target, frame}};
    d.last = ends;
    return d;
}

Spot jarPlace(const char* el) {
    return {el, 4, 1, 3};
}

// The carton hands out one egg at a time; it shows one egg fewer while an egg is carried. A
// release puts a carried egg into the bowl (whose frame says which egg it is) or back into the
// carton. Only a carried egg goes back: a stray release while the carton waits for its second egg
// must not make the first egg reappear in it.
Drag egg(int bowlFrame, int cartonAfter) {
    return {.screen = "f1",
            .item = "dragegg_mc",
            .carryArrow = 10,
            .missArrow = 16,
            .miss = Miss::Park,
            .zone = kZone,
            .source = "i6_mc",
            .onlyCarried = true,
            .whenFrame = {"potMC_mc", bowlFrame},
            .pressSound = "btn",
            .held = 0,
            .carrying = {{"i6_mc", 4, Shows, 3}, {"i6_mc", 3, Shows, 1}},
            .resting = 0,
            .missed = {{"i6_mc", 1, Shows, 3}, {"i6_mc", 3, Shows, 4}},
            .sound = "btns",
            .used = 0,
            .rest = Rest::Parked,
            .hit = {{"i6_mc", cartonAfter}, {"potMC_mc", bowlFrame + 1}}};
}

// The jars of both mixing screens share their homes; i07 to i09 stand on the shelf.
constexpr Point kJarHome[] = {{120, 31},  {755, 235}, {118, 121}, {755, 147}, {225, 33},
                              {225, 120}, {70, 250},  {270, 250}, {360, 250}};
constexpr Point kMixerHome{410, 170};
constexpr Point kPotHome{585, 215};
constexpr std::optional<Point> kKeep;  // the zone stays where it is

// The meatballs of `f3`: a press on the full bowl scoops one, which rides the pointer; a press
// with it over the plate puts it down, until the eighth fills the plate.
Drag meatball(bool last) {
    Drag d{.screen = "f3",
           .item = "dragger_mc",
           .miss = Miss::Sticky,
           .zone = kZone,
           .dropsOnPress = true,
           .hidesCursor = true,
           .whenFrame = {"plate_mc", 8, !last},
           .held = 0,
           .sound = "btns",
           .used = 0,
           .rest = Rest::Parked,
           .after = {29, 35},
           .hit = {{"plate_mc", 0, Advances}},
           .arms = {"potmc_mc"}};
    if (last) {
        d.after = {1, 1};
        d.hit = {{"plate_mc", 9, Plays}};
        d.arms = {};
        d.last = true;
    }
    return d;
}

std::vector<Drag> drags() {
    return {
        // f1, in the release handler's order: the mixer, the ingredients, the egg, the jars, the
        // bowl.
        onto("f1", "s1_mc", kKeep, kMixerHome, 10, 8, "potMC_mc", 16, true),
        ingredient("f1", "i1_mc", {200, 410}, 2, 11),
        ingredient("f1", "i2_mc", {730, 480}, 4, 12),
        ingredient("f1", "i3_mc", {65, 460}, 6, 13),
        ingredient("f1", "i4_mc", {600, 525}, 8, 14),
        ingredient("f1", "i5_mc", {610, 410}, 10, 15),
        egg(11, 3),
        egg(13, 5),
        fromCabinet("f1", "i01_mc", {185, 445}, kJarHome[0], 4, jarPlace("i1_mc"), 80),
        setOut("f1", "i02_mc", {755, 445}, kJarHome[1], 7, jarPlace("i2_mc"), 9, 9, "potMC01_mc"),
        fromCabinet("f1", "i03_mc", {45, 435}, kJarHome[2], 5, jarPlace("i3_mc"), 110),
        setOut("f1", "i04_mc", {620, 490}, kJarHome[3], 6, jarPlace("i4_mc"), 8, 7, "i02_mc"),
        fromCabinet("f1", "i05_mc", {635, 375}, kJarHome[4], 3, jarPlace("i5_mc"), 50),
        fromCabinet("f1", "i06_mc", {225, 490}, kJarHome[5], 2, {"i6_mc", 6, 1, 5}, 20),
        setOut("f1", "potMC01_mc", kBowl, kPotHome, 9, {"potMC_mc", 19, 1, 18}, 10, 11, "i1_mc"),

        onto("f2", "s1_mc", kKeep, kMixerHome, 10, 8, "potMC_mc", 20, true),
        ingredient("f2", "i1_mc", {75, 390}, 2, 20),
        ingredient("f2", "i2_mc", {215, 400}, 4, 21),
        ingredient("f2", "i3_mc", {110, 480}, 6, 22),
        ingredient("f2", "i4_mc", {225, 510}, 8, 23),
        ingredient("f2", "i5_mc", {605, 405}, 10, 24),
        ingredient("f2", "i6_mc", {735, 400}, 12, 25),
        ingredient("f2", "i7_mc", {600, 500}, 14, 26),
        ingredient("f2", "i8_mc", {750, 500}, 16, 27),
        ingredient("f2", "i9_mc", {675, 560}, 18, 28),
        fromCabinet("f2", "i01_mc", {50, 345}, kJarHome[0], 4, jarPlace("i1_mc"), 80),
        setOut("f2", "i02_mc", {210, 370}, kJarHome[1], 7, jarPlace("i2_mc"), 23, 17, "i07_mc"),
        fromCabinet("f2", "i03_mc", {50, 435}, kJarHome[2], 5, jarPlace("i3_mc"), 110),
        setOut("f2", "i04_mc", {210, 470}, kJarHome[3], 6, jarPlace("i4_mc"), 22, 7, "i02_mc"),
        fromCabinet("f2", "i05_mc", {625, 365}, kJarHome[4], 3, jarPlace("i5_mc"), 50),
        fromCabinet("f2", "i06_mc", {760, 360}, kJarHome[5], 2, jarPlace("i6_mc"), 20),
        setOut("f2", "i07_mc", {600, 465}, kJarHome[6], 17, jarPlace("i7_mc"), 24, 18, "i08_mc"),
        setOut("f2", "i08_mc", {770, 460}, kJarHome[7], 18, jarPlace("i8_mc"), 25, 19, "i09_mc"),
        setOut("f2", "i09_mc", {700, 500}, kJarHome[8], 19, jarPlace("i9_mc"), 9, 9, "potMC01_mc"),
        setOut("f2", "potMC01_mc", kBowl, kPotHome, 9, {"potMC_mc", 23, 1, 22}, 26, 20, "i1_mc"),

        // The pan on the burner arms the oil and points at it, and the hint is cleared after it.
        [] {
            Drag d = onto("f4", "pannmc_mc", kKeep, {555, 260}, 35, 32, "stv_mc", 2);
            d.after = {};
            d.hit.push_back({"arrowMc", 1});
            return d;
        }(),
        onto("f4", "oilmc_mc", kKeep, {720, 465}, 35, 33, "stv_mc", 3),
        onto("f4", "doughmc_mc", kKeep, {535, 490}, 35, 34, "stv_mc", 5),

        onto("f5", "s1_mc", Point{570, 400}, kMixerHome, 37, 8, "mainpan_mc", 6, true),
        onto("f5", "s2_mc", kKeep, {470, 170}, 35, 36, "mainpan_mc", 2),
        meatball(false),
        meatball(true),
    };
}

// A nested animation at its last frame moves its holder on.
Cue movesOn(const char* screen, const char* when, int frame, const char* holder, int to) {
    return {
        .screen = screen, .path = when, .frame = frame, .stops = false, .changes = {{holder, to}}};
}

// The drawer's stops, the same on both mixing screens but for the instructions.
struct DrawerStop {
    int frame, inst1, inst2, arrow;
    const char* arms;
};
const DrawerStop kDrawerStops[] = {
    {19, 3, 17, 2, "i06_mc"},  {35, 2, 2, 3, "glass_mc"}, {49, 4, 18, 3, "i05_mc"},
    {65, 2, 2, 4, "glass_mc"}, {79, 5, 19, 4, "i01_mc"},  {95, 2, 2, 5, "glass_mc"},
    {109, 6, 20, 5, "i03_mc"}, {124, 7, 21, 6, "i04_mc"},
};
// The drawer opens again from the frames after these.
constexpr int kDrawerOpens[] = {1, 35, 65, 95};

// A pour into the bowl or cooker: the animation held on the even frame `frame` of `potMC_mc` as
// its child `pour<frame>_mc`, with its sounds, moving the holder on at its last frame; the odd
// frame after it arms the next element.
struct Pour {
    const char* screen;
    int frame;
    std::vector<int> mixAt;
    int last;
    int inst, arrow;
    const char* arms;
    const char* sound = "mix";
};

const Pour kPours[] = {
    {"f1", 2, {9}, 36, 11, 12, "i2_mc"},     {"f1", 4, {9}, 40, 12, 13, "i3_mc"},
    {"f1", 6, {11}, 40, 13, 14, "i4_mc"},    {"f1", 8, {10}, 41, 14, 15, "i5_mc"},
    {"f1", 10, {10}, 40, 15, 16, "i6_mc"},   {"f1", 12, {7}, 30, 15, 16, "i6_mc"},
    {"f1", 14, {7}, 30, 16, 8, "s1_mc"},     {"f1", 16, {5, 29}, 80, 0, 0, nullptr, "mixer"},
    {"f2", 2, {10}, 39, 27, 21, "i2_mc"},    {"f2", 4, {11}, 39, 28, 22, "i3_mc"},
    {"f2", 6, {9}, 37, 29, 23, "i4_mc"},     {"f2", 8, {11}, 38, 30, 24, "i5_mc"},
    {"f2", 10, {12}, 39, 31, 25, "i6_mc"},   {"f2", 12, {12}, 33, 32, 26, "i7_mc"},
    {"f2", 14, {10}, 38, 33, 27, "i8_mc"},   {"f2", 16, {9}, 38, 34, 28, "i9_mc"},
    {"f2", 18, {5, 23}, 40, 16, 8, "s1_mc"}, {"f2", 20, {8, 32}, 80, 0, 0, nullptr, "mixer"},
};

// What a screen's entry does besides opening its step panel and showing its hint: the hint and
// the zone lie over what they point at, and a press goes through them.
Entry screen(const char* label, Hint hint, Point zone, std::vector<std::string> arms,
             std::vector<FrameChange> shows, std::vector<std::string> whole) {
    return {.screen = label,
            .shows = std::move(shows),
            .moves = {{kZone, zone}},
            .arms = std::move(arms),
            .waiting = {"arrowMc", kZone},
            .whole = std::move(whole),
            .hint = hint};
}

std::vector<FrameChange> setOutLater(std::vector<const char*> names) {
    std::vector<FrameChange> c;
    for (const char* n : names) c.push_back({n, 3});
    return c;
}

Rows rows() {
    std::vector<FrameChange> f1Shows = setOutLater({"i1_mc", "i2_mc", "i3_mc", "i4_mc", "i5_mc"});
    // On `f1` the intro panel opens the step panel later.
    f1Shows.insert(f1Shows.begin(), {"maskanim", 13});
    f1Shows.insert(f1Shows.end(), {{"potMC_mc", 18}, {"i6_mc", 5}, {"startpanel_mc", 2, Plays}});
    std::vector<FrameChange> f2Shows = setOutLater(
        {"i1_mc", "i2_mc", "i3_mc", "i4_mc", "i5_mc", "i6_mc", "i7_mc", "i8_mc", "i9_mc"});
    f2Shows.push_back({"potMC_mc", 22});
    Rows r{.entries = {
               screen("f1", {0, 1}, {415, 375}, {}, f1Shows, {"glass_mc", "potMC_mc"}),
               screen("f2", {2, 2}, {415, 375}, {"glass_mc"}, f2Shows, {"glass_mc", "potMC_mc"}),
               // The spoon rests on the bowl's rim; a press there is meant for the bowl.
               [] {
                   Entry e = screen("f3", {29, 35}, {540, 460}, {"potmc_mc"}, {}, {"plate_mc"});
                   e.waiting.push_back("doughmc_mc");
                   e.handlers = Handlers::PressOnly;
                   return e;
               }(),
               [] {
                   Entry e = screen("f4", {31, 37}, {260, 300}, {}, {}, {});
                   e.hides = {kZone};
                   return e;
               }(),
               screen("f5", {36, 43}, {260, 300}, {"s2_mc"}, {}, {"mainpan_mc"}),
               {.screen = "endpage", .sound = "finish", .handlers = Handlers::None}},
           .drags = drags(),
           .taps =
               {// A press on the full bowl scoops a meatball.
                {.screen = "f3",
                 .name = "potmc_mc",
                 .sound = "btn",
                 .after = {30, 36},
                 .plays = {{"doughmc_mc", 2, Plays}}},
                // Each knob is there only while the stove can be switched its way.
                {.screen = "f4",
                 .name = "stove_mc/on_mc",
                 .sound = "btn",
                 .reveals = {kZone},
                 .after = {32, 38},
                 .arms = {"pannmc_mc"},
                 .plays = {{"stove_mc", 2, Plays}}},
                {.screen = "f4",
                 .name = "stove_mc/off_mc",
                 .sound = "btns",
                 .after = {1, 1},
                 .plays = {{"stove_mc", 12, Plays}},
                 .last = true}},
           .cues =
               {
                   rests("f1", "startpanel_mc", 1),
                   {.screen = "f1",
                    .path = "startpanel_mc",
                    .frame = 90,
                    .arms = {"glass_mc"},
                    .hint = {2, 2},
                    .reopens = true},
                   rests("f1", "glass_mc", 1),
                   rests("f1", "potMC_mc", 1),
                   closes("f1", "potMC_mc", 17),
                   rests("f2", "glass_mc", 1),
                   rests("f2", "potMC_mc", 1),
                   closes("f2", "potMC_mc", 21),

                   rests("f3", "doughmc_mc", 1),
                   rests("f3", "plate_mc", 1),
                   closes("f3", "plate_mc", 30),
                   // The scoop hands the meatball to the pointer; the bowl shows one fewer.
                   {.screen = "f3",
                    .path = "doughmc_mc",
                    .frame = 10,
                    .changes = {{"potmc_mc", 0, Advances}},
                    .drags = "dragger_mc"},

                   rests("f4", "stove_mc", 1, {0, 0}, "stove_mc/on_mc"),
                   rests("f4", "stove_mc", 10),
                   rests("f4", "stove_mc", 11, {0, 0}, "stove_mc/off_mc"),
                   rests("f4", "stv_mc", 1),
                   rests("f4", "stv_mc", 2, {33, 39}, "oilmc_mc"),
                   movesOn("f4", "stv_mc/oil_mc", 34, "stv_mc", 4),
                   rests("f4", "stv_mc", 4, {34, 40}, "doughmc_mc"),
                   movesOn("f4", "stv_mc/balls_mc", 31, "stv_mc", 6),
                   rests("f4", "stv_mc", 6, {0, 41}),
                   movesOn("f4", "stv_mc/fry_mc", 115, "stv_mc", 7),
                   // Fried: the off knob is next, and nothing more is dropped.
                   {.screen = "f4",
                    .path = "stv_mc",
                    .frame = 7,
                    .stops = false,
                    .hides = {kZone},
                    .hint = {31, 42},
                    .changes = {{"stove_mc", 11}}},
                   closes("f4", "stv_mc", 20),
                   {.screen = "f4",
                    .path = "stove_mc",
                    .frame = 20,
                    .changes = {{"stv_mc", 8, Plays}}},

                   rests("f5", "mainpan_mc", 1),
                   movesOn("f5", "mainpan_mc/skillet_mc", 45, "mainpan_mc", 3),
                   {.screen = "f5",
                    .path = "mainpan_mc/lead_mc",
                    .frame = 10,
                    .hint = {0, 44},
                    .changes = {{"mainpan_mc/pan_mc", 2, Plays}}},
                   rests("f5", "mainpan_mc/pan_mc", 100, {0, 1}),
                   movesOn("f5", "mainpan_mc/pan_mc", 100, "mainpan_mc", 4),
                   movesOn("f5", "mainpan_mc/toss_mc", 21, "mainpan_mc", 5),
                   rests("f5", "mainpan_mc", 5, {8, 43}, "s1_mc"),
                   movesOn("f5", "mainpan_mc/sauce_mc", 60, "mainpan_mc", 7),
                   closes("f5", "mainpan_mc", 7),
               },
           .sounds = {{"f1", "startpanel_mc", 10, "panel"},
                      {"f1", "startpanel_mc", 79, "panel"},
                      {"f3", "doughmc_mc", 2, "mix"},
                      {"f4", "stv_mc/oil_mc", 10, "mix"},
                      {"f4", "stv_mc/balls_mc", 7, "mix"},
                      {"f5", "mainpan_mc/skillet_mc", 20, "mix"},
                      {"f5", "mainpan_mc/lead_mc", 7, "btn"},
                      {"f5", "mainpan_mc/toss_mc", 5, "btn"},
                      {"f5", "mainpan_mc/sauce_mc", 21, "mix"}}};
    for (const char* screen : {"f1", "f2"}) {
        const bool first = std::string(screen) == "f1";
        for (const DrawerStop& d : kDrawerStops)
            r.cues.push_back(
                rests(screen, "glass_mc", d.frame, {d.arrow, first ? d.inst1 : d.inst2}, d.arms));
        // A press on the closed drawer opens it on to its next jar.
        for (int f : kDrawerOpens)
            r.taps.push_back({.screen = screen,
                              .name = "glass_mc",
                              .whenFrame = {"glass_mc", f},
                              .sound = "btn",
                              .plays = {{"glass_mc", f + 1, Plays}}});
    }
    for (const Pour& p : kPours) {
        const std::string pour = "potMC_mc/pour" + std::to_string(p.frame) + "_mc";
        for (int f : p.mixAt) r.sounds.push_back({p.screen, pour, f, p.sound});
        r.cues.push_back(movesOn(p.screen, pour.c_str(), p.last, "potMC_mc", p.frame + 1));
        if (p.arms)
            r.cues.push_back({.screen = p.screen,
                              .path = "potMC_mc",
                              .frame = p.frame + 1,
                              .stops = false,
                              .arms = {p.arms},
                              .hint = {p.arrow, p.inst}});
    }
    return r;
}

const Rows kRows = rows();

const bool registered = registerRecipe(kFrame, &kRows);

}  // namespace
}  // namespace cg::barbecuemeatballs
