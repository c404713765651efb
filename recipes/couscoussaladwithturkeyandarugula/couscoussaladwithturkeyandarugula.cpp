// Couscous salad with turkey and arugula: six screens after the title, `f1` to `f6`. One drop zone,
// `hitMC1_mc`, serves every screen: each press on a source moves it where the drop is due, and
// while it is armed a press on it is a tap that moves the dish on. Sources hand out drag items that
// wait at x = 1000; a release tests every drag item of the screen against the zone, armed or not,
// and a source that is armed and did not land takes its drag item back.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/recipe_game.h"

namespace cg {
namespace {

const LinkButton kStore{"moregames"}, kLogo{"logoMc"};

const RecipeFrame kFrame{.key = "couscoussaladwithturkeyandarugula",
                         .playButton = "playBut",
                         .firstScreen = "f1",
                         .intro = Intro::StepPanel,
                         .pressSound = "btns",
                         .rollSound = "btn",
                         .titleLinks = {kStore, kLogo},
                         .laterLinks = {kStore},
                         .replayButton = "replayBut",
                         .passive = {"maskanim"},
                         .stepPanel = {.name = "maskanim", .closesFrom = 15, .closedAt = 21},
                         .frontOnPickUp = false};

constexpr int kPanelOpens = 2;
constexpr int kPanelCloses = 15;
constexpr double kZoneParked = -1000;
constexpr const char* kZone = "hitMC1_mc";

// A frame an element shows or plays from; with `from`, only while it shows that frame.
struct Step {
    const char* el;
    int to;
    bool plays = false;
    int from = 0;
};

Step shows(const char* el, int frame) {
    return {el, frame};
}
Step plays(const char* el, int frame) {
    return {el, frame, true};
}
Step showsFrom(const char* el, int from, int to) {
    return {el, to, false, from};
}
Step playsFrom(const char* el, int from, int to) {
    return {el, to, true, from};
}

// What a screen's entry does besides opening its step panel.
struct Entry {
    const char* label;
    int inst;
    int arrow;  // 0 leaves the hint as it is
    std::optional<Point> zone = {};
    std::optional<double> zoneX = {};  // moves the zone along its row only
    bool armsZone = false;
    bool hidesZone = false;
    const char* arms = "";
    std::vector<Step> steps = {};
    bool handlers = true;
    const char* sound = "";
};

const Entry kEntries[] = {
    {.label = "f1", .inst = 1, .arrow = 0, .zoneX = 300, .steps = {plays("startpanel_mc", 2)}},
    {.label = "f2",
     .inst = 8,
     .arrow = 6,
     .zone = Point{380, 380},
     .armsZone = true,
     .hidesZone = true},
    {.label = "f3",
     .inst = 8,
     .arrow = 17,
     .zone = Point{280, 430},
     .armsZone = true,
     .hidesZone = true,
     .steps = {shows("knife_mc", 2)}},
    {.label = "f4",
     .inst = 22,
     .arrow = 23,
     .zone = Point{400, 400},
     .arms = "item31_mc",
     .steps = {shows("grayMC_mc", 2)}},
    {.label = "f5",
     .inst = 27,
     .arrow = 29,
     .zone = Point{220, 400},
     .arms = "item41_mc",
     .steps = {shows("item42_mc", 2), shows("item43_mc", 2), shows("item44_mc", 2),
               shows("item45_mc", 2), shows("item46_mc", 2), shows("item47_mc", 2)}},
    {.label = "f6", .inst = 0, .arrow = 0, .handlers = false, .sound = "finish"},
};

// A source and its drag item, carried onto the zone.
struct Carry {
    const char* screen;
    const char* source;
    const char* item;
    int pressArrow;
    int missArrow;
    std::vector<Step> hit;  // after the source shows its taken frame (or plays, in `used`)
    std::optional<double> zoneOnPress = {};
    std::optional<double> zoneOnHit = {};
    bool ends = false;  // the screen's last drop: its handlers go first
    int taken = 2;
    int rest = 1;
    std::optional<int> used = {};  // the source plays on from here instead of resting taken

    Carry pressMoves(double x) const {
        Carry c = *this;
        c.zoneOnPress = x;
        return c;
    }
    Carry hitMoves(double x) const {
        Carry c = *this;
        c.zoneOnHit = x;
        return c;
    }
    Carry last() const {
        Carry c = *this;
        c.ends = true;
        return c;
    }
    Carry frames(int takenFrame, int restFrame) const {
        Carry c = *this;
        c.taken = takenFrame;
        c.rest = restFrame;
        return c;
    }
    Carry playsOn(int frame) const {
        Carry c = *this;
        c.used = frame;
        return c;
    }
};

Carry into(const char* screen, const char* source, const char* item, int pressArrow, int missArrow,
           std::vector<Step> hit) {
    return {screen, source, item, pressArrow, missArrow, std::move(hit)};
}

const Carry kCarries[] = {
    into("f1", "item1_mc", "item01_mc", 3, 2, {}).pressMoves(150).frames(23, 22).playsOn(24),
    into("f1", "item2_mc", "item02_mc", 5, 4, {})
        .pressMoves(490)
        .frames(25, 24)
        .playsOn(26)
        .hitMoves(kZoneParked)
        .last(),

    into("f2", "item11_mc", "item011_mc", 8, 7, {shows("stoveMC_mc", 3)}),
    into("f2", "item12_mc", "item012_mc", 16, 9, {shows("stoveMC_mc", 4)}),
    into("f2", "item13_mc", "item013_mc", 16, 10, {shows("stoveMC_mc", 6)}),
    into("f2", "item14_mc", "item014_mc", 16, 11, {shows("stoveMC_mc", 8)}),
    into("f2", "item15_mc", "item015_mc", 16, 12, {shows("stoveMC_mc", 10)}),
    into("f2", "item16_mc", "item016_mc", 16, 13, {shows("stoveMC_mc", 12)}),
    into("f2", "item17_mc", "item017_mc", 16, 14, {shows("stoveMC_mc", 14)}).hitMoves(kZoneParked),

    into("f3", "item21_mc", "item021_mc", 19, 18, {shows("stoveMC1_mc", 3)}),
    into("f3", "item22_mc", "item022_mc", 19, 20, {shows("stoveMC1_mc", 4)}),
    into("f3", "item23_mc", "item023_mc", 19, 13, {shows("stoveMC1_mc", 6)}),
    into("f3", "knife_mc", "knife1_mc", 22, 21, {shows("woodMC_mc", 6)}),

    into("f4", "item31_mc", "item031_mc", 24, 23, {shows("grayMC_mc", 4)}),
    into("f4", "item32_mc", "item032_mc", 24, 25, {shows("grayMC_mc", 6)}),
    into("f4", "item33_mc", "item033_mc", 24, 26, {shows("grayMC_mc", 8)}),
    into("f4", "item34_mc", "item034_mc", 24, 27, {shows("grayMC_mc", 10)}),
    into("f4", "item35_mc", "item035_mc", 24, 28, {shows("grayMC_mc", 12)}).last(),

    into("f5", "item41_mc", "item041_mc", 30, 29, {shows("carotbowlMc_mc", 2)}).hitMoves(415),
    into("f5", "item42_mc", "item042_mc", 31, 32, {shows("potMC_mc", 4)}),
    into("f5", "carotbowlMc_mc", "carotbowlMc1_mc", 31, 33, {shows("potMC_mc", 6)}).frames(4, 3),
    into("f5", "item43_mc", "item043_mc", 31, 34, {shows("potMC_mc", 8)}),
    into("f5", "item44_mc", "item044_mc", 31, 35, {shows("potMC_mc", 10)}),
    into("f5", "item45_mc", "item045_mc", 31, 36, {shows("potMC_mc", 12)}),
    into("f5", "item46_mc", "item046_mc", 31, 38, {shows("potMC_mc", 16)}),
    // The olive oil goes in twice: after the arugula, and once more after the parsley.
    into("f5", "item47_mc", "item047_mc", 31, 37,
         {showsFrom("potMC_mc", 13, 14), showsFrom("potMC_mc", 17, 18)}),
};

// A press on a knob or on the zone. Knobs are acted on by name alone: each exists only on the
// stove frame where it is due.
struct Tap {
    const char* screen;
    const char* on;
    std::vector<Step> steps;
    int arrow;
    int inst = 0;  // 0 leaves the panel as it is
    const char* arms = "";
    std::optional<double> zoneX = {};
    bool revealsZone = false;
    bool armsZone = false;
    bool ends = false;
    // The zone's taps: it must be armed, and where given the element shows (or, with `unless`,
    // does not show) a frame.
    const char* when = "";
    int whenFrame = 0;
    bool unless = false;
};

const Tap kTaps[] = {
    {.screen = "f1",
     .on = kZone,
     .steps = {playsFrom("item1_mc", 12, 13), playsFrom("item2_mc", 13, 14)},
     .arrow = 1,
     .zoneX = kZoneParked},

    {.screen = "f2",
     .on = "stoveMC_mc/hiton_mc",
     .steps = {shows("stoveMC_mc", 2)},
     .arrow = 7,
     .inst = 9,
     .arms = "item11_mc"},
    {.screen = "f2",
     .on = "stoveMC_mc/hitoff_mc",
     .steps = {shows("stoveMC_mc", 17)},
     .arrow = 16,
     .inst = 17,
     .zoneX = 380,
     .revealsZone = true,
     .armsZone = true},
    {.screen = "f2",
     .on = kZone,
     .steps = {shows("stoveMC_mc", 18), shows("pinkbowlMC_mc", 4)},
     .arrow = 1,
     .ends = true},

    {.screen = "f3",
     .on = "stoveMC1_mc/hiton1_mc",
     .steps = {shows("stoveMC1_mc", 2)},
     .arrow = 18,
     .inst = 9,
     .arms = "item21_mc"},
    {.screen = "f3",
     .on = "stoveMC1_mc/hitoff1_mc",
     .steps = {shows("woodMC_mc", 2), shows("stoveMC1_mc", 8)},
     .arrow = 19,
     .inst = 19,
     .zoneX = 280,
     .revealsZone = true,
     .armsZone = true},
    // The zone's first tap moves the food onto the board, the second, once it is cut, clears it.
    {.screen = "f3",
     .on = kZone,
     .steps = {shows("stoveMC1_mc", 9), shows("woodMC_mc", 4)},
     .arrow = 1,
     .zoneX = 545,
     .when = "woodMC_mc",
     .whenFrame = 7,
     .unless = true},
    {.screen = "f3",
     .on = kZone,
     .steps = {shows("woodMC_mc", 8)},
     .arrow = 1,
     .zoneX = kZoneParked,
     .ends = true,
     .when = "woodMC_mc",
     .whenFrame = 7},

    {.screen = "f5",
     .on = kZone,
     .steps = {shows("potMC_mc", 20), shows("plateMC_mc", 4)},
     .arrow = 1,
     .ends = true},
};

// Animation callbacks.
struct Cue {
    const char* screen;
    const char* when;
    int frame;
    bool stops = false;
    int inst = 0;   // 0 leaves the panel as it is
    int arrow = 0;  // 0 leaves the hint as it is
    const char* arms = "";
    std::vector<Step> steps = {};
    std::optional<double> zoneX = {};
    bool hidesZone = false;
    bool letsThrough = false;  // its inner parts count as itself
    bool reopens = false;      // the step panel's opening plays again
    bool closes = false;       // the step panel closes onto the next screen

    Cue then(std::vector<Step> more) const {
        Cue c = *this;
        c.steps.insert(c.steps.end(), more.begin(), more.end());
        return c;
    }
    Cue zoneTo(double x) const {
        Cue c = *this;
        c.zoneX = x;
        return c;
    }
    Cue hidingZone() const {
        Cue c = *this;
        c.hidesZone = true;
        return c;
    }
    Cue whole() const {
        Cue c = *this;
        c.letsThrough = true;
        return c;
    }
    Cue reopening() const {
        Cue c = *this;
        c.reopens = true;
        return c;
    }
};

// Where an element rests and the next one becomes available.
Cue rests(const char* screen, const char* when, int frame, int inst, int arrow,
          const char* arms = "") {
    return {screen, when, frame, true, inst, arrow, arms};
}
// A held frame that arms the next one without stopping anything (it is shown, never played).
Cue arms(const char* screen, const char* when, int frame, int inst, int arrow, const char* next) {
    return {screen, when, frame, false, inst, arrow, next};
}
Cue stops(const char* screen, const char* when, int frame) {
    return {screen, when, frame, true};
}
Cue then(const char* screen, const char* when, int frame, std::vector<Step> steps) {
    return Cue{screen, when, frame}.then(std::move(steps));
}
Cue closes(const char* screen, const char* when, int frame) {
    Cue c{screen, when, frame, true};
    c.closes = true;
    return c;
}

struct Sounds {
    const char* screen;
    const char* when;
    const char* sound;
    std::vector<int> frames;
};

const Sounds kSounds[] = {
    {"f1", "startpanel_mc", "panel", {13, 102}},
    {"f1", "startpanel_mc", "finish", {25, 83}},
    {"f1", "item1_mc", "cut", {15}},
    {"f1", "item1_mc", "mix", {24}},
    {"f1", "item2_mc", "cut", {15}},
    {"f1", "item2_mc", "mix", {26}},
    {"f1", "inst/hint_mc", "panel", {2}},

    {"f2", "stoveMC_mc", "btn", {2, 3, 14, 17}},
    {"f2", "stoveMC_mc/anim4_mc", "waterdrop", {19, 48}},
    {"f2", "stoveMC_mc/anim6_mc", "cut", {5, 13, 22, 31, 39, 48}},
    {"f2", "stoveMC_mc/anim8_mc", "mix", {22}},
    {"f2", "stoveMC_mc/anim10_mc", "mix", {14}},
    {"f2", "stoveMC_mc/anim12_mc", "mixer", {10, 34, 58}},
    {"f2", "stoveMC_mc/done15_mc", "btn", {14}},
    {"f2", "pinkbowlMC_mc/fill_mc", "mix", {36}},

    {"f3", "stoveMC1_mc", "btn", {2, 3, 8}},
    {"f3", "stoveMC1_mc/anim4_mc", "mix", {13}},
    {"f3", "stoveMC1_mc/anim6_mc", "mixer", {10}},
    {"f3", "woodMC_mc/fill4_mc", "mix", {29}},
    {"f3", "woodMC_mc/cut6_mc", "cut", {9, 15, 19, 23}},
    {"f3", "woodMC_mc/gather8_mc", "cut", {12}},

    {"f4", "grayMC_mc/anim4_mc", "waterdrop", {29}},
    {"f4", "grayMC_mc/anim6_mc", "waterdrop", {22}},
    {"f4", "grayMC_mc/anim8_mc", "cut", {5, 13, 22, 31, 39, 48}},
    {"f4", "grayMC_mc/anim10_mc", "cut", {5, 13, 22, 31, 39, 48}},
    {"f4", "grayMC_mc/anim12_mc", "mixer", {18, 46}},

    {"f5", "carotbowlMc_mc/fill2_mc", "content1", {2, 33}},
    {"f5", "potMC_mc/anim4_mc", "mix", {22}},
    {"f5", "potMC_mc/anim6_mc", "mix", {19}},
    {"f5", "potMC_mc/anim8_mc", "mix", {16}},
    {"f5", "potMC_mc/anim10_mc", "mix", {16}},
    {"f5", "potMC_mc/anim12_mc", "mix", {16}},
    {"f5", "potMC_mc/anim14_mc", "mixer", {6, 35, 63}},
    {"f5", "potMC_mc/anim16_mc", "waterdrop", {19}},
    {"f5", "potMC_mc/anim18_mc", "mixer", {11}},
    {"f5", "plateMC_mc/serve4_mc", "mix", {32}},
};

const std::vector<Cue>& cues() {
    static const std::vector<Cue> c = {
        stops("f1", "startpanel_mc", 1),
        stops("f1", "startpanel_mc", 111).then({plays("item1_mc", 2), plays("item2_mc", 2)}),
        stops("f1", "item1_mc", 1).whole(),
        rests("f1", "item1_mc", 12, 2, 0),
        rests("f1", "item1_mc", 22, 5, 2, "item1_mc"),
        rests("f1", "item1_mc", 47, 6, 4, kZone).zoneTo(670).then({shows("item2_mc", 13)}),
        stops("f1", "item2_mc", 1).whole(),
        stops("f1", "item2_mc", 12),
        rests("f1", "item2_mc", 13, 6, 4, kZone).zoneTo(670),
        rests("f1", "item2_mc", 24, 7, 4, "item2_mc"),
        stops("f1", "item2_mc", 25),
        closes("f1", "item2_mc", 70),
        arms("f1", "inst/hint_mc", 10, 0, 2, kZone).then({shows("inst", 4)}),

        rests("f2", "stoveMC_mc", 1, 0, 0, "stoveMC_mc/hiton_mc"),
        arms("f2", "stoveMC_mc", 3, 10, 9, "item12_mc"),
        then("f2", "stoveMC_mc/anim4_mc", 85, {shows("stoveMC_mc", 5)}),
        arms("f2", "stoveMC_mc", 5, 11, 10, "item13_mc"),
        then("f2", "stoveMC_mc/anim6_mc", 52, {shows("stoveMC_mc", 7)}),
        arms("f2", "stoveMC_mc", 7, 12, 11, "item14_mc"),
        then("f2", "stoveMC_mc/anim8_mc", 60, {shows("stoveMC_mc", 9)}),
        arms("f2", "stoveMC_mc", 9, 13, 12, "item15_mc"),
        then("f2", "stoveMC_mc/anim10_mc", 50, {shows("stoveMC_mc", 11)}),
        arms("f2", "stoveMC_mc", 11, 14, 13, "item16_mc"),
        then("f2", "stoveMC_mc/anim12_mc", 87, {shows("stoveMC_mc", 13)}),
        arms("f2", "stoveMC_mc", 13, 15, 14, "item17_mc"),
        then("f2", "stoveMC_mc/timer14_mc", 101, {shows("stoveMC_mc", 15)}),
        then("f2", "stoveMC_mc/done15_mc", 25,
             {shows("pinkbowlMC_mc", 2), shows("stoveMC_mc", 16)}),
        arms("f2", "stoveMC_mc", 16, 16, 6, "stoveMC_mc/hitoff_mc").hidingZone(),
        stops("f2", "pinkbowlMC_mc", 1),
        then("f2", "pinkbowlMC_mc/fill_mc", 95, {shows("pinkbowlMC_mc", 5)}),
        closes("f2", "pinkbowlMC_mc", 5),

        rests("f3", "stoveMC1_mc", 1, 0, 0, "stoveMC1_mc/hiton1_mc"),
        arms("f3", "stoveMC1_mc", 3, 18, 20, "item22_mc"),
        then("f3", "stoveMC1_mc/anim4_mc", 46, {shows("stoveMC1_mc", 5)}),
        arms("f3", "stoveMC1_mc", 5, 14, 13, "item23_mc"),
        then("f3", "stoveMC1_mc/anim6_mc", 52, {shows("stoveMC1_mc", 7)}),
        arms("f3", "stoveMC1_mc", 7, 16, 17, "stoveMC1_mc/hitoff1_mc").hidingZone(),
        stops("f3", "woodMC_mc", 1),
        then("f3", "woodMC_mc/ready2_mc", 10, {shows("woodMC_mc", 3)}),
        then("f3", "woodMC_mc", 3, {shows("knife_mc", 1)}),
        then("f3", "woodMC_mc/fill4_mc", 54, {shows("woodMC_mc", 5)}),
        // A tap before the board has shown the knife must not leave it hidden on its taken frame.
        arms("f3", "woodMC_mc", 5, 20, 21, "knife_mc").then({shows("knife_mc", 1)}),
        then("f3", "woodMC_mc/cut6_mc", 36, {shows("woodMC_mc", 7)}),
        arms("f3", "woodMC_mc", 7, 21, 22, kZone),
        then("f3", "woodMC_mc/gather8_mc", 15, {shows("woodMC_mc", 9)}),
        closes("f3", "woodMC_mc/done9_mc", 12),

        stops("f4", "grayMC_mc", 1),
        then("f4", "grayMC_mc/anim4_mc", 75, {shows("grayMC_mc", 5)}),
        arms("f4", "grayMC_mc", 5, 23, 25, "item32_mc"),
        then("f4", "grayMC_mc/anim6_mc", 85, {shows("grayMC_mc", 7)}),
        arms("f4", "grayMC_mc", 7, 24, 26, "item33_mc"),
        then("f4", "grayMC_mc/anim8_mc", 52, {shows("grayMC_mc", 9)}),
        arms("f4", "grayMC_mc", 9, 25, 27, "item34_mc"),
        then("f4", "grayMC_mc/anim10_mc", 52, {shows("grayMC_mc", 11)}),
        arms("f4", "grayMC_mc", 11, 26, 28, "item35_mc"),
        then("f4", "grayMC_mc/anim12_mc", 84, {shows("grayMC_mc", 13)}),
        closes("f4", "grayMC_mc", 13),

        then("f5", "carotbowlMc_mc/fill2_mc", 68,
             {shows("potMC_mc", 2), shows("carotbowlMc_mc", 3)}),
        stops("f5", "potMC_mc", 1),
        then("f5", "potMC_mc/open2_mc", 10, {shows("potMC_mc", 3)}),
        arms("f5", "potMC_mc", 3, 28, 32, "item42_mc")
            .then({shows("item42_mc", 1), shows("item43_mc", 1), shows("item44_mc", 1),
                   shows("item45_mc", 1), shows("item46_mc", 1), shows("item47_mc", 1)})
            .reopening(),
        then("f5", "potMC_mc/anim4_mc", 65, {shows("potMC_mc", 5)}),
        arms("f5", "potMC_mc", 5, 29, 33, "carotbowlMc_mc"),
        then("f5", "potMC_mc/anim6_mc", 60, {shows("potMC_mc", 7)}),
        arms("f5", "potMC_mc", 7, 30, 34, "item43_mc"),
        then("f5", "potMC_mc/anim8_mc", 50, {shows("potMC_mc", 9)}),
        arms("f5", "potMC_mc", 9, 31, 35, "item44_mc"),
        then("f5", "potMC_mc/anim10_mc", 55, {shows("potMC_mc", 11)}),
        arms("f5", "potMC_mc", 11, 32, 36, "item45_mc"),
        then("f5", "potMC_mc/anim12_mc", 40, {shows("potMC_mc", 13)}),
        arms("f5", "potMC_mc", 13, 33, 37, "item47_mc"),
        then("f5", "potMC_mc/anim14_mc", 100, {shows("potMC_mc", 15)}),
        arms("f5", "potMC_mc", 15, 34, 38, "item46_mc").then({shows("item47_mc", 1)}),
        then("f5", "potMC_mc/anim16_mc", 60, {shows("potMC_mc", 17)}),
        arms("f5", "potMC_mc", 17, 35, 37, "item47_mc"),
        then("f5", "potMC_mc/anim18_mc", 100, {shows("plateMC_mc", 2), shows("potMC_mc", 19)}),
        stops("f5", "plateMC_mc", 1).whole(),
        then("f5", "plateMC_mc/show2_mc", 15, {shows("plateMC_mc", 3)}),
        arms("f5", "plateMC_mc", 3, 36, 31, kZone),
        then("f5", "plateMC_mc/serve4_mc", 80, {shows("plateMC_mc", 5)}),
        then("f5", "plateMC_mc/finish5_mc", 21, {shows("inst", 37)}),
        then("f5", "plateMC_mc/finish5_mc", 50, {shows("plateMC_mc", 6)}),
        closes("f5", "plateMC_mc", 6),
    };
    return c;
}

class CouscousSalad : public RecipeGame {
  public:
    CouscousSalad() : RecipeGame("couscoussaladwithturkeyandarugula") {}

  protected:
    void screens() override {
        for (const Entry& e : kEntries) {
            onEnter(e.label, [this, &e] { enter(e); });
            declare(e);
        }
        for (const Cue& c : cues()) {
            at(
                c.when, c.frame, [this, &c](Element& e) { cue(c, e); }, c.screen);
            declare(c);
        }
        for (const Sounds& s : kSounds)
            for (int f : s.frames)
                at(
                    s.when, f, [this, &s] { sound(s.sound); }, s.screen);
        for (const Carry& c : kCarries) declare(c);
        for (const Tap& t : kTaps) declare(t);
    }

  private:
    void use(const char* path, int frame, const char* screen) const {
        if (*path) game().uses(path, frame, screen);
    }
    void declare(const std::vector<Step>& steps, const char* screen) const {
        for (const Step& s : steps) {
            use(s.el, s.to, screen);
            if (s.from) use(s.el, s.from, screen);
        }
    }
    void declare(const Entry& e) const {
        if (e.inst) use("inst", e.inst, e.label);
        if (e.arrow) use("arrowMc", e.arrow, e.label);
        if (e.handlers) use(kZone, 0, e.label);
        use(e.arms, 0, e.label);
        use("maskanim", kPanelCloses, e.label);
        declare(e.steps, e.label);
    }
    void declare(const Cue& c) const {
        if (c.inst) use("inst", c.inst, c.screen);
        if (c.arrow) use("arrowMc", c.arrow, c.screen);
        use(c.arms, 0, c.screen);
        declare(c.steps, c.screen);
    }
    void declare(const Carry& c) const {
        use(c.source, c.taken, c.screen);
        use(c.source, c.rest, c.screen);
        if (c.used) use(c.source, *c.used, c.screen);
        use(c.item, 0, c.screen);
        use("arrowMc", c.pressArrow, c.screen);
        use("arrowMc", c.missArrow, c.screen);
        declare(c.hit, c.screen);
    }
    void declare(const Tap& t) const {
        use(t.on, 0, t.screen);
        use("arrowMc", t.arrow, t.screen);
        if (t.inst) use("inst", t.inst, t.screen);
        use(t.arms, 0, t.screen);
        use(t.when, t.whenFrame, t.screen);
        declare(t.steps, t.screen);
    }

    void apply(const std::vector<Step>& steps) {
        for (const Step& s : steps) {
            Ref e = el(s.el);
            if (s.from && e.frame() != s.from) continue;
            if (s.plays)
                e.playFrom(s.to);
            else
                e.show(s.to);
        }
    }

    void moveZone(double x) {
        Ref zone = el(kZone);
        zone.moveTo(x, zone.y());
    }

    void enter(const Entry& e) {
        if (*e.sound) sound(e.sound);
        if (e.inst) inst(e.inst);
        el("maskanim").playFrom(kPanelOpens);
        if (e.arrow) arrow(e.arrow);
        apply(e.steps);
        Ref zone = e.handlers ? el(kZone) : Ref{};
        if (e.zone) zone.moveTo(e.zone->x, e.zone->y);
        if (e.zoneX) moveZone(*e.zoneX);
        if (e.armsZone) zone.arm();
        if (e.hidesZone) zone.visible(false);
        if (*e.arms) el(e.arms).arm();
        if (!e.handlers) return;
        const std::string id = e.label;
        onPress(id, [this](Element* t) { press(t); });
        onRelease(id, [this](Element*) { release(); });
    }

    void endHandlers() {
        const std::string id = game().screen();
        offPress(id);
        offRelease(id);
    }

    void press(Element* target) {
        const std::string screen = game().screen();
        for (const Tap& t : kTaps)
            if (screen == t.screen && is(target, t.on)) tap(t);
        for (const Carry& c : kCarries) {
            if (screen != c.screen || !is(target, c.source)) continue;
            Ref source = el(c.source);
            if (!source.armed()) continue;
            if (c.zoneOnPress) moveZone(*c.zoneOnPress);
            pickUp(el(c.item), c.pressArrow, 1);
            source.show(c.taken);
        }
    }

    void tap(const Tap& t) {
        Ref on = el(t.on);
        const bool zone = std::string_view(t.on) == kZone;
        if (zone && !on.armed()) return;
        if (*t.when && (el(t.when).frame() == t.whenFrame) == t.unless) return;
        if (t.ends) endHandlers();
        if (t.zoneX) moveZone(*t.zoneX);
        if (t.revealsZone) el(kZone).visible(true);
        apply(t.steps);
        if (t.inst) inst(t.inst);
        arrow(t.arrow);
        if (*t.arms) el(t.arms).arm();
        if (t.armsZone) el(kZone).arm();
        if (zone) on.arm(false);
    }

    void release() {
        const std::string screen = game().screen();
        for (const Carry& c : kCarries) {
            if (screen != c.screen) continue;
            Ref item = el(c.item);
            Ref source = el(c.source);
            if (hit(item, el(kZone))) {
                land(c, item, source);
            } else if (source.armed()) {
                stopDrag();
                source.show(c.rest);
                park(item);
                arrow(c.missArrow);
            }
        }
    }

    void land(const Carry& c, const Ref& item, const Ref& source) {
        if (c.ends) endHandlers();
        if (c.zoneOnHit) moveZone(*c.zoneOnHit);
        stopDrag();
        park(item);
        if (c.used)
            source.playFrom(*c.used);
        else
            source.show(c.taken);
        source.arm(false);
        // Before the target moves on: a stove frame that arms the next ingredient at once points
        // the hint at it, and clearing the hint after it would leave that ingredient unmarked.
        arrow(1);
        apply(c.hit);
    }

    void cue(const Cue& c, Element& e) {
        if (c.stops) e.stop();
        if (c.letsThrough) e.setInnerTransparent(true);
        if (c.arrow) arrow(c.arrow);
        if (*c.arms) el(c.arms).arm();
        if (c.inst) inst(c.inst);
        if (c.zoneX) moveZone(*c.zoneX);
        if (c.hidesZone) el(kZone).visible(false);
        if (c.reopens) el("maskanim").playFrom(kPanelOpens);
        apply(c.steps);
        if (c.closes) el("maskanim").playFrom(kPanelCloses);
    }
};

const bool registered =
    registerRecipe(kFrame, nullptr, [] { return std::make_unique<CouscousSalad>(); });

}  // namespace
}  // namespace cg
