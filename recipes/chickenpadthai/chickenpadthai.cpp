// Chicken pad thai: nine step screens, `f1` to `f9`, then `endpage`. Every drag takes a source
// and carries its twin drag item (the source's name with a 0 before its digits) to the screen's
// one drop zone, `hitMC1_mc`, which each press moves to where that source belongs. Bowls, stoves
// and the pan move on through frames whose nested animations end by showing the next frame, and
// each resting frame arms the next source. The stoves' switch parts count whenever they show.
#include <cctype>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kit/recipe_game.h"

namespace cg {
namespace {

const LinkButton kStore{"moregames"}, kLogo{"logoMc"};

const RecipeFrame kFrame{.key = "chickenpadthai",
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
constexpr int kNoArrow = 1;
// Idle drag items wait at x = 1000 and a parked drop zone at x = -1000: neither can meet the
// other, nor anything on the stage.
constexpr double kItemsAside = 1000;
constexpr double kZoneAside = -1000;
constexpr const char* kZone = "hitMC1_mc";
constexpr Point kPan{415, 390};

// What a hit, a press or a callback does with the drop zone.
struct ZoneMove {
    enum Kind { Stays, To, Parks, Hides, Serves } kind = Stays;
    Point at{};
};
constexpr ZoneMove to(Point p) {
    return {ZoneMove::To, p};
}
constexpr ZoneMove kParks{ZoneMove::Parks};
constexpr ZoneMove kHides{ZoneMove::Hides};
// Shown, armed and over the pan: the pan's hot spot.
constexpr ZoneMove kServes{ZoneMove::Serves, kPan};

// An element shows `to`; with `from`, only while it shows `from`.
struct Change {
    const char* el;
    int to;
    int from = 0;
};

struct Entry {
    const char* label;
    int inst, arrow;  // an arrow of 0 leaves the hint as it is
    const char* arms;
    ZoneMove zone;
    std::vector<const char*> hidden;
    std::vector<Change> shows;
};

const Entry kEntries[] = {
    {"f1",
     1,
     0,
     "",
     to({415, 375}),
     {"item1_mc", "item2_mc", "item11_mc", "item12_mc", "item13_mc", "yellowbowlMC_mc"},
     {}},
    {"f2", 8, 8, "itemd1_mc", to({390, 390}), {}, {}},
    {"f3",
     10,
     13,
     "itema1_mc",
     to({365, 375}),
     {"itema12_mc", "itema13_mc", "itema15_mc", "itema16_mc", "itema17_mc", "itema18_mc"},
     {}},
    {"f4", 20, 25, "itemb1_mc", to(kPan), {}, {}},
    {"f5", 21, 27, "", kParks, {}, {}},
    {"f6", 21, 27, "", kParks, {}, {}},
    {"f7", 21, 27, "", kParks, {}, {{"itemf15_mc", 2}, {"itemf16_mc", 2}, {"itemf17_mc", 2}}},
    {"f8", 31, 41, "itemg1_mc", to(kPan), {}, {}},
    {"f9",
     34,
     45,
     "itemh11_mc",
     to(kPan),
     {},
     {{"platee2_mc", 4}, {"itemh15_mc", 2}, {"itemh14_mc", 2}}},
};

// A drag source, in the order in which a release tests them. A press while it is armed moves the
// zone to `zone`, carries its drag item and shows `taken`; a release with the drag item over the
// zone is its hit, any other release while it is armed its miss.
struct Source {
    const char* screen;
    const char* name;
    Point zone;
    int taken, pressArrow;
    std::vector<Change> hit;
    int rest, missArrow;
    ZoneMove zoneAfter{};
    bool ends = false;
};

constexpr Point kBowl1{415, 375}, kBowl2{390, 390}, kBowl3{365, 375};
constexpr Point kLeftTarget{180, 510};

const Source kSources[] = {
    {"f1", "item1_mc", kLeftTarget, 2, 5, {{"item11_mc", 2}}, 1, 2},
    {"f1", "item2_mc", {600, 375}, 2, 6, {{"item12_mc", 2}}, 1, 3},
    {"f1", "item11_mc", kBowl1, 4, 4, {{"yellowbowlMC_mc", 2}}, 3, 5},
    {"f1", "item12_mc", kBowl1, 4, 4, {{"yellowbowlMC_mc", 4}}, 3, 6},
    {"f1", "item13_mc", kBowl1, 2, 4, {{"yellowbowlMC_mc", 6}}, 1, 7, {}, true},

    {"f2", "itemd1_mc", kLeftTarget, 2, 9, {{"itemd11_mc", 2}}, 1, 8, to(kBowl2)},
    {"f2", "itemd11_mc", kBowl2, 4, 12, {{"yellowbowlMC1_mc", 2}}, 3, 9},
    {"f2", "itemd12_mc", kBowl2, 2, 12, {{"yellowbowlMC1_mc", 4}}, 1, 10},
    {"f2", "itemd13_mc", kBowl2, 2, 12, {{"yellowbowlMC1_mc", 6}}, 1, 11, {}, true},

    {"f3", "itema1_mc", kLeftTarget, 2, 15, {{"itema11_mc", 2}}, 1, 13},
    {"f3", "itema2_mc", {540, 500}, 2, 16, {{"itema14_mc", 2}}, 1, 14},
    {"f3", "itema11_mc", kBowl3, 4, 17, {{"yellowbowlMC2_mc", 2}}, 3, 15},
    {"f3", "itema12_mc", kBowl3, 2, 17, {{"yellowbowlMC2_mc", 4}}, 1, 18},
    {"f3", "itema13_mc", kBowl3, 2, 17, {{"yellowbowlMC2_mc", 6}}, 1, 19},
    {"f3", "itema14_mc", kBowl3, 4, 17, {{"yellowbowlMC2_mc", 8}}, 3, 20},
    {"f3", "itema15_mc", kBowl3, 2, 17, {{"yellowbowlMC2_mc", 10}}, 1, 21},
    {"f3", "itema16_mc", kBowl3, 2, 17, {{"yellowbowlMC2_mc", 12}}, 1, 22},
    {"f3", "itema17_mc", kBowl3, 2, 17, {{"yellowbowlMC2_mc", 14}}, 1, 23},
    {"f3", "itema18_mc", kBowl3, 2, 17, {{"yellowbowlMC2_mc", 16}}, 1, 24, {}, true},

    {"f4", "itemb1_mc", {160, 520}, 2, 26, {{"itemb13_mc", 2}}, 1, 25},
    {"f4", "itemb11_mc", kPan, 2, 29, {{"stove1_mc", 4}}, 1, 28},
    {"f4", "itemb12_mc", kPan, 2, 31, {{"stove1_mc", 5}}, 1, 30},
    {"f4", "itemb13_mc", kPan, 4, 31, {{"stove1_mc", 7}}, 3, 32, kParks},

    {"f5", "itemc11_mc", kPan, 2, 34, {{"stove2_mc", 3}}, 1, 33},
    {"f5", "itemc12_mc", kPan, 2, 37, {{"stove2_mc", 4}}, 1, 35},
    {"f5", "itemc13_mc", kPan, 2, 37, {{"stove2_mc", 6}}, 1, 36},
    {"f5", "itemc14_mc", kPan, 2, 37, {{"stove2_mc", 8}}, 1, 24, kHides},

    {"f6", "iteme11_mc", kPan, 2, 34, {{"stove3_mc", 3}}, 1, 33},
    {"f6", "iteme12_mc", kPan, 2, 37, {{"stove3_mc", 4}}, 1, 35},
    {"f6", "iteme13_mc", kPan, 2, 37, {{"stove3_mc", 6}}, 1, 36},
    {"f6", "iteme14_mc", kPan, 2, 37, {{"stove3_mc", 8}}, 1, 24, kHides},

    {"f7", "itemf11_mc", kPan, 2, 34, {{"stove4_mc", 3}}, 1, 33},
    {"f7", "itemf12_mc", kPan, 2, 37, {{"stove4_mc", 4}}, 1, 35},
    {"f7", "itemf13_mc", kPan, 2, 37, {{"stove4_mc", 6}}, 1, 36},
    // The sauce goes in three times: the stove's frame says which.
    {"f7",
     "itemf14_mc",
     kPan,
     2,
     37,
     {{"stove4_mc", 8, 7}, {"stove4_mc", 14, 13}, {"stove4_mc", 18, 17}},
     1,
     24,
     kHides},
    {"f7", "itemf15_mc", kPan, 2, 37, {{"stove4_mc", 10}}, 1, 38, kHides},
    {"f7", "itemf16_mc", kPan, 2, 37, {{"stove4_mc", 12}}, 1, 39, kHides},
    {"f7", "itemf17_mc", kPan, 2, 37, {{"stove4_mc", 16}}, 1, 40, kHides},

    {"f8", "itemg1_mc", {115, 510}, 2, 42, {{"itemg12_mc", 2}}, 1, 41},
    {"f8", "itemg11_mc", kPan, 2, 34, {{"stove5_mc", 4}}, 1, 33},
    {"f8", "itemg12_mc", kPan, 4, 37, {{"stove5_mc", 5}}, 3, 42},
    {"f8", "itemg13_mc", kPan, 2, 37, {{"stove5_mc", 7}}, 1, 43},
    {"f8", "itemg14_mc", kPan, 2, 37, {{"stove5_mc", 9}}, 1, 44, kHides},
    {"f8", "itemg15_mc", kPan, 2, 37, {{"stove5_mc", 11}}, 1, 24, kHides},

    {"f9", "itemh11_mc", kPan, 2, 34, {{"panMc_mc", 2}}, 1, 45},
    {"f9", "itemh12_mc", kPan, 2, 37, {{"panMc_mc", 4}}, 1, 46},
    {"f9", "itemh13_mc", kPan, 2, 37, {{"panMc_mc", 6}}, 1, 47},
    {"f9", "itemh16_mc", kPan, 2, 37, {{"panMc_mc", 8}}, 1, 24},
};

// A press that is not a drag: the switch parts (whenever they show), the taps and the pan (only
// while armed). An arrow or instruction of 0 is left as it is.
struct Press {
    const char* screen;
    const char* name;
    bool whenArmed;
    ZoneMove zone;
    int arrow, inst;
    const char* arms;
    std::vector<Change> changes;
    bool ends = false;
};

const Press kPresses[] = {
    {"f4", "stove1_mc/hiton1_mc", false, to(kPan), 28, 22, "", {{"stove1_mc", 3}}},
    {"f4", "stove1_mc/hitoff1_mc", false, {}, kNoArrow, 0, "", {{"stove1_mc", 10}}, true},

    {"f5", "stove2_mc/hiton1_mc", false, to(kPan), 33, 22, "itemc11_mc", {{"stove2_mc", 2}}},
    {"f5", "stove2_mc/hitoff1_mc", false, {}, kNoArrow, 0, "", {{"stove2_mc", 10}}},
    {"f5", kZone, true, kParks, kNoArrow, 0, "", {{"platee_mc", 2}, {"stove2_mc", 11}}, true},

    {"f6", "stove3_mc/hiton1_mc", false, to(kPan), 33, 22, "iteme11_mc", {{"stove3_mc", 2}}},
    {"f6", "stove3_mc/hitoff1_mc", false, {}, kNoArrow, 0, "", {{"stove3_mc", 10}}},
    {"f6", kZone, true, kParks, kNoArrow, 0, "", {{"platee1_mc", 2}, {"stove3_mc", 11}}, true},

    {"f7", "stove4_mc/hiton1_mc", false, to(kPan), 33, 22, "itemf11_mc", {{"stove4_mc", 2}}},
    {"f7", "stove4_mc/hitoff1_mc", false, {}, kNoArrow, 0, "", {{"stove4_mc", 20}}, true},

    {"f8", "stove5_mc/hiton1_mc", false, to(kPan), 33, 22, "itemg11_mc", {{"stove5_mc", 3}}},
    {"f8", "stove5_mc/hitoff1_mc", false, {}, kNoArrow, 0, "", {{"stove5_mc", 13}}, true},

    {"f9", kZone, true, kParks, kNoArrow, 1, "", {{"platee2_mc", 2}, {"panMc_mc", 14}}, true},
    // The taps stay armed: another tap pours again.
    {"f9", "itemh14_mc", true, to(kPan), kNoArrow, 0, "", {{"itemh14_mc", 2}, {"panMc_mc", 10}}},
    {"f9", "itemh15_mc", true, to(kPan), kNoArrow, 0, "", {{"itemh15_mc", 2}, {"panMc_mc", 12}}},
};

// What an element does on entering one of its frames; the animation on a holder's frame N is
// its child `aN`. An arrow or instruction of 0 is left as it is.
struct Cue {
    std::string screen;
    std::string path;
    int frame;
    std::string sound{};
    int arrow = 0, inst = 0;
    std::vector<std::string> arms{};
    std::vector<std::string> reveals{};
    std::vector<Change> changes{};
    ZoneMove zone{};
    bool stops = false;
    bool letsThrough = false;  // nothing inside the element catches the pointer
    bool reopens = false;      // the step panel's opening plays again
    bool closes = false;       // the step panel closes onto the next screen
};

std::string nested(const std::string& holder, int frame) {
    return holder + "/a" + std::to_string(frame);
}

// The animation on a holder's frame: a sound at some of its frames, and at its last frame the
// holder's next frame.
struct Anim {
    const char* sound;
    std::vector<int> at;
    int last;
};

class Cues {
  public:
    explicit Cues(const char* screen) : screen_(screen) {}

    Cues& anim(const char* holder, int frame, const Anim& a) {
        const std::string path = nested(holder, frame);
        for (int f : a.at) add({.path = path, .frame = f, .sound = a.sound});
        return add({.path = path, .frame = a.last, .changes = {{holder, frame + 1}}});
    }
    // A resting frame that arms the next source and says what to do with it.
    Cues& rests(const std::string& path, int frame, int arrow, int inst, const std::string& arms,
                const char* sound = "") {
        return add({.path = path,
                    .frame = frame,
                    .sound = sound,
                    .arrow = arrow,
                    .inst = inst,
                    .arms = {arms}});
    }
    Cues& sounds(const std::string& path, int frame, const char* sound) {
        return add({.path = path, .frame = frame, .sound = sound});
    }
    Cues& stops(const std::string& path, int frame) {
        return add({.path = path, .frame = frame, .stops = true});
    }
    Cues& closes(const std::string& path, int frame) {
        return add({.path = path, .frame = frame, .stops = true, .closes = true});
    }
    Cues& add(Cue c) {
        c.screen = screen_;
        all_.push_back(std::move(c));
        return *this;
    }
    std::vector<Cue> done() { return std::move(all_); }

  private:
    const char* screen_;
    std::vector<Cue> all_;
};

std::vector<Cue> bowls() {
    Cues f1("f1");
    const char* bowl = "yellowbowlMC_mc";
    f1.sounds("startpanel_mc", 10, "panel")
        .sounds("startpanel_mc", 79, "panel")
        .sounds("startpanel_mc", 22, "finish")
        .sounds("startpanel_mc", 60, "finish")
        .add({.path = "startpanel_mc", .frame = 90, .changes = {{"inst", 2}}, .stops = true})
        .add({.path = "inst/a2",
              .frame = 15,
              .arrow = 2,
              .arms = {"item1_mc"},
              .reveals = {"item1_mc", "item2_mc", "item11_mc", "item12_mc", "item13_mc", bowl},
              .changes = {{"inst", 3}}})
        .sounds("item11_mc/a2", 2, "mix")
        .add({.path = "item11_mc/a2",
              .frame = 30,
              .arrow = 3,
              .inst = 4,
              .arms = {"item2_mc"},
              .changes = {{"item11_mc", 3}}})
        .sounds("item12_mc/a2", 32, "waterdrop")
        .add({.path = "item12_mc/a2",
              .frame = 75,
              .arrow = 5,
              .inst = 5,
              .arms = {"item11_mc"},
              .changes = {{"item12_mc", 3}}})
        .anim(bowl, 2, {"mix", {2}, 35})
        .rests(bowl, 3, 6, 6, "item12_mc")
        .anim(bowl, 4, {"waterdrop", {28}, 70})
        .rests(bowl, 5, 7, 7, "item13_mc")
        .anim(bowl, 6, {"mixer", {9, 33}, 70})
        .closes(bowl, 7);

    Cues f2("f2");
    const char* bowl1 = "yellowbowlMC1_mc";
    f2.sounds("itemd11_mc/a2", 5, "mix")
        .add({.path = "itemd11_mc/a2",
              .frame = 38,
              .arrow = 9,
              .inst = 9,
              .arms = {"itemd11_mc"},
              .changes = {{"itemd11_mc", 3}}})
        .anim(bowl1, 2, {"mix", {15}, 45})
        .rests(bowl1, 3, 10, 6, "itemd12_mc")
        .anim(bowl1, 4, {"waterdrop", {24}, 70})
        .rests(bowl1, 5, 11, 7, "itemd13_mc")
        .anim(bowl1, 6, {"mixer", {10}, 50})
        .closes(bowl1, 7);

    Cues f3("f3");
    const char* bowl2 = "yellowbowlMC2_mc";
    f3.sounds("itema11_mc/a2", 25, "mix")
        .sounds("itema11_mc/a2", 48, "mix")
        .add({.path = "itema11_mc/a2",
              .frame = 89,
              .arrow = 14,
              .inst = 11,
              .arms = {"itema2_mc"},
              .changes = {{"itema11_mc", 3}}})
        .sounds("itema14_mc/a2", 28, "mix")
        .add({.path = "itema14_mc/a2",
              .frame = 65,
              .arrow = 15,
              .inst = 12,
              .arms = {"itema11_mc"},
              .reveals = {"itema12_mc", "itema13_mc", "itema15_mc", "itema16_mc", "itema17_mc",
                          "itema18_mc"},
              .changes = {{"itema14_mc", 3}},
              .reopens = true})
        .anim(bowl2, 2, {"mix", {15, 39}, 70})
        .rests(bowl2, 3, 18, 13, "itema12_mc")
        .anim(bowl2, 4, {"cut", {5, 12, 19, 25, 32, 39}, 45})
        .rests(bowl2, 5, 19, 15, "itema13_mc")
        .anim(bowl2, 6, {"waterdrop", {27}, 70})
        .rests(bowl2, 7, 20, 14, "itema14_mc")
        .anim(bowl2, 8, {"mix", {10, 35}, 70})
        .rests(bowl2, 9, 21, 16, "itema15_mc")
        .anim(bowl2, 10, {"waterdrop", {33}, 75})
        .rests(bowl2, 11, 22, 17, "itema16_mc")
        .anim(bowl2, 12, {"waterdrop", {32}, 75})
        .rests(bowl2, 13, 23, 18, "itema17_mc")
        .anim(bowl2, 14, {"waterdrop", {39}, 85})
        .rests(bowl2, 15, 24, 19, "itema18_mc")
        .anim(bowl2, 16, {"mixer", {9, 33}, 71})
        .closes(bowl2, 17);

    std::vector<Cue> all = f1.done();
    for (auto* c : {&f2, &f3})
        for (Cue& cue : c->done()) all.push_back(std::move(cue));
    return all;
}

std::string part(const char* holder, const char* name) {
    return std::string(holder) + "/" + name;
}

// The stove's off-switch frame plays a short animation that stops and closes the step.
constexpr int kSwitchOff = 25;

void servingStove(Cues& c, const char* s, const char* plate, const char* sources[4],
                  const Anim& second, const Anim& third, const Anim& fourth, const Anim& food) {
    c.stops(s, 1)
        .rests(s, 1, 0, 0, part(s, "hiton1_mc"))
        .rests(s, 2, 0, 0, sources[0], "btns")
        .rests(s, 3, 35, 26, sources[1], "btns")
        .anim(s, 4, second)
        .rests(s, 5, 36, 27, sources[2])
        .anim(s, 6, third)
        .rests(s, 7, 24, 28, sources[3])
        .anim(s, 8, fourth)
        .rests(s, 9, 27, 25, part(s, "hitoff1_mc"))
        .add({.path = s,
              .frame = 10,
              .sound = "btns",
              .arrow = 29,
              .inst = 29,
              .arms = {kZone},
              .zone = kServes})
        .stops(plate, 1)
        .anim(plate, 2, food)
        .closes(plate, 3);
}

std::vector<Cue> stoves() {
    Cues f4("f4");
    const char* s1 = "stove1_mc";
    f4.sounds("itemb13_mc/a2", 21, "mix")
        .add({.path = "itemb13_mc/a2",
              .frame = 60,
              .arrow = 27,
              .inst = 21,
              .changes = {{s1, 2}, {"itemb13_mc", 3}}})
        .stops(s1, 1)
        .rests(s1, 2, 0, 0, part(s1, "hiton1_mc"))
        .rests(s1, 3, 0, 0, "itemb11_mc", "btns")
        .rests(s1, 4, 30, 23, "itemb12_mc", "btns")
        .anim(s1, 5, {"waterdrop", {35}, 75})
        .rests(s1, 6, 32, 24, "itemb13_mc")
        .anim(s1, 7, {"mix", {20}, 50})
        .add({.path = s1, .frame = 8, .inst = 35})
        .anim(s1, 8, {"", {}, 120})
        .rests(s1, 9, 27, 25, part(s1, "hitoff1_mc"))
        .sounds(s1, 10, "btns")
        .closes(nested(s1, 10), kSwitchOff);

    Cues f5("f5");
    const char* c5[4] = {"itemc11_mc", "itemc12_mc", "itemc13_mc", "itemc14_mc"};
    servingStove(f5, "stove2_mc", "platee_mc", c5, {"waterdrop", {43}, 91}, {"mix", {20}, 50},
                 {"mixer", {9, 33}, 65}, {"mix", {13}, 55});
    Cues f6("f6");
    const char* c6[4] = {"iteme11_mc", "iteme12_mc", "iteme13_mc", "iteme14_mc"};
    servingStove(f6, "stove3_mc", "platee1_mc", c6, {"waterdrop", {30}, 60}, {"mix", {15}, 45},
                 {"mixer", {9, 33}, 65}, {"mix", {12}, 40});

    Cues f7("f7");
    const char* s4 = "stove4_mc";
    f7.stops(s4, 1)
        .rests(s4, 1, 0, 0, part(s4, "hiton1_mc"))
        .rests(s4, 2, 0, 0, "itemf11_mc", "btns")
        .rests(s4, 3, 35, 26, "itemf12_mc", "btns")
        .anim(s4, 4, {"mix", {12}, 40})
        .rests(s4, 5, 36, 30, "itemf13_mc")
        .anim(s4, 6, {"mix", {27}, 60})
        .rests(s4, 7, 24, 28, "itemf14_mc")
        .anim(s4, 8, {"waterdrop", {20}, 50})
        .add({.path = s4,
              .frame = 9,
              .arrow = 38,
              .inst = 27,
              .arms = {"itemf15_mc"},
              .changes =
                  {{"itemf14_mc", 1}, {"itemf15_mc", 1}, {"itemf16_mc", 1}, {"itemf17_mc", 1}},
              .reopens = true})
        .anim(s4, 10, {"mix", {25}, 55})
        .rests(s4, 11, 39, 15, "itemf16_mc")
        .anim(s4, 12, {"waterdrop", {29}, 70})
        .rests(s4, 13, 24, 28, "itemf14_mc")
        .anim(s4, 14, {"mixer", {9, 33}, 65})
        .add({.path = s4,
              .frame = 15,
              .arrow = 40,
              .inst = 27,
              .arms = {"itemf17_mc"},
              .changes = {{"itemf14_mc", 1}}})
        .anim(s4, 16, {"mix", {15}, 51})
        .rests(s4, 17, 24, 28, "itemf14_mc")
        .anim(s4, 18, {"mixer", {9, 33}, 65})
        .rests(s4, 19, 27, 25, part(s4, "hitoff1_mc"))
        .sounds(s4, 20, "btns")
        .closes(nested(s4, 20), 20);

    Cues f8("f8");
    const char* s5 = "stove5_mc";
    f8.sounds("itemg12_mc/a2", 20, "mix")
        .add({.path = "itemg12_mc/a2",
              .frame = 55,
              .arrow = 27,
              .inst = 21,
              .changes = {{s5, 2}, {"itemg12_mc", 3}}})
        .stops(s5, 1)
        .rests(s5, 2, 0, 0, part(s5, "hiton1_mc"))
        .rests(s5, 3, 0, 0, "itemg11_mc", "btns")
        .rests(s5, 4, 42, 32, "itemg12_mc", "btns")
        .anim(s5, 5, {"mix", {15}, 45})
        .rests(s5, 6, 43, 33, "itemg13_mc")
        .anim(s5, 7, {"mix", {16}, 45})
        .rests(s5, 8, 44, 33, "itemg14_mc")
        .anim(s5, 9, {"mix", {11}, 33})
        .rests(s5, 10, 24, 28, "itemg15_mc")
        .anim(s5, 11, {"mixer", {9, 33}, 65})
        .rests(s5, 12, 27, 25, part(s5, "hitoff1_mc"))
        .sounds(s5, 13, "btns")
        .closes(nested(s5, 13), kSwitchOff);

    Cues f9("f9");
    const char* pan = "panMc_mc";
    const char* plate = "platee2_mc";
    f9.stops(pan, 1)
        .anim(pan, 2, {"mix", {15}, 50})
        .rests(pan, 3, 46, 36, "itemh12_mc")
        .anim(pan, 4, {"mix", {15}, 55})
        .rests(pan, 5, 47, 37, "itemh13_mc")
        .anim(pan, 6, {"waterdrop", {35}, 75})
        .rests(pan, 7, 24, 38, "itemh16_mc")
        .anim(pan, 8, {"mixer", {10, 37}, 65})
        .add({.path = pan,
              .frame = 9,
              .arrow = 48,
              .inst = 39,
              .arms = {"itemh14_mc"},
              .changes = {{"itemh15_mc", 1}, {"itemh14_mc", 1}},
              .reopens = true})
        .anim(pan, 10, {"content1", {2}, 15})
        .rests(pan, 11, 49, 39, "itemh15_mc")
        .anim(pan, 12, {"content1", {2}, 15})
        .add({.path = pan,
              .frame = 13,
              .arrow = 34,
              .inst = 40,
              .arms = {kZone},
              .changes = {{plate, 1}}})
        .add({.path = plate, .frame = 1, .stops = true, .letsThrough = true})
        .anim(plate, 2, {"mix", {9, 28}, 95})
        .closes(plate, 3);

    std::vector<Cue> all;
    for (auto* c : {&f4, &f5, &f6, &f7, &f8, &f9})
        for (Cue& cue : c->done()) all.push_back(std::move(cue));
    return all;
}

// A source's drag item: its name with a 0 before the digits.
std::string dragItem(std::string_view source) {
    std::string s(source);
    for (std::size_t i = 0; i < s.size(); ++i)
        if (std::isdigit(static_cast<unsigned char>(s[i]))) return s.insert(i, "0");
    return s;
}

class ChickenPadThai : public RecipeGame {
  public:
    ChickenPadThai() : RecipeGame("chickenpadthai") {}

  protected:
    void screens() override {
        for (const Entry& e : kEntries) {
            onEnter(e.label, [this, &e] { enter(e); });
            declare(e);
        }
        onEnter("f1", [this] { el("startpanel_mc").playFrom(kPanelOpens); });
        game().uses("startpanel_mc", kPanelOpens, "f1");
        onEnter("endpage", [this] {
            sound("finish");
            el("maskanim").playFrom(kPanelOpens);
        });
        for (const Source& s : kSources) declare(s);
        for (const Press& p : kPresses) declare(p);
        cues_ = bowls();
        for (Cue& c : stoves()) cues_.push_back(std::move(c));
        for (const Cue& c : cues_) {
            at(
                c.path, c.frame, [this, &c](Element& e) { cue(c, e); }, c.screen);
            declare(c);
        }
    }

  private:
    void use(const std::string& path, int frame, const std::string& screen) const {
        if (!path.empty()) game().uses(path, frame, screen);
    }
    void declare(const std::vector<Change>& changes, const std::string& screen) const {
        for (const Change& c : changes) use(c.el, c.to, screen);
    }
    void declare(const Entry& e) const {
        use("inst", e.inst, e.label);
        if (e.arrow) use("arrowMc", e.arrow, e.label);
        use(e.arms, 0, e.label);
        use(kZone, 0, e.label);
        use("maskanim", kPanelCloses, e.label);
        for (const char* n : e.hidden) use(n, 0, e.label);
        declare(e.shows, e.label);
    }
    void declare(const Source& s) const {
        use(s.name, s.taken, s.screen);
        use(s.name, s.rest, s.screen);
        use(dragItem(s.name), 0, s.screen);
        use("arrowMc", s.pressArrow, s.screen);
        use("arrowMc", s.missArrow, s.screen);
        declare(s.hit, s.screen);
    }
    void declare(const Press& p) const {
        use(p.name, 0, p.screen);
        use("arrowMc", p.arrow, p.screen);
        if (p.inst) use("inst", p.inst, p.screen);
        use(p.arms, 0, p.screen);
        declare(p.changes, p.screen);
    }
    void declare(const Cue& c) const {
        if (c.arrow) use("arrowMc", c.arrow, c.screen);
        if (c.inst) use("inst", c.inst, c.screen);
        for (const std::string& n : c.arms) use(n, 0, c.screen);
        for (const std::string& n : c.reveals) use(n, 0, c.screen);
        declare(c.changes, c.screen);
    }

    void enter(const Entry& e) {
        inst(e.inst);
        if (e.arrow) arrow(e.arrow);
        if (*e.arms) el(e.arms).arm();
        move(e.zone);
        for (const char* n : e.hidden) el(n).visible(false);
        change(e.shows);
        el("maskanim").playFrom(kPanelOpens);
        const std::string id = e.label;
        onPress(id, [this](Element* t) { press(t); });
        onRelease(id, [this](Element*) { release(); });
    }

    void move(const ZoneMove& m) {
        Ref zone = el(kZone);
        switch (m.kind) {
            case ZoneMove::Stays:
                break;
            case ZoneMove::To:
                zone.moveTo(m.at.x, m.at.y);
                break;
            case ZoneMove::Parks:
                zone.moveTo(kZoneAside, zone.y());
                break;
            case ZoneMove::Hides:
                zone.visible(false);
                break;
            case ZoneMove::Serves:
                zone.moveTo(m.at.x, m.at.y).visible(true);
                break;
        }
    }

    void change(const std::vector<Change>& changes) {
        for (const Change& c : changes) {
            Ref e = el(c.el);
            if (!c.from || e.frame() == c.from) e.show(c.to);
        }
    }

    void press(Element* target) {
        const std::string screen = game().screen();
        for (const Press& p : kPresses) {
            if (screen != p.screen || !is(target, p.name)) continue;
            if (p.whenArmed && !el(p.name).armed()) return;
            move(p.zone);
            arrow(p.arrow);
            if (p.inst) inst(p.inst);
            if (*p.arms) el(p.arms).arm();
            change(p.changes);
            if (p.ends) offHandlers(game().screen());
            return;
        }
        for (const Source& s : kSources) {
            if (screen != s.screen || !is(target, s.name)) continue;
            Ref source = el(s.name);
            if (!source.armed()) return;
            move(to(s.zone));
            startDrag(el(dragItem(s.name)));
            source.show(s.taken);
            arrow(s.pressArrow);
            return;
        }
    }

    // The hit arms what comes next through the frames it shows, so the source is disarmed and
    // the hint cleared before them.
    void release() {
        const std::string screen = game().screen();
        for (const Source& s : kSources) {
            if (screen != s.screen) continue;
            Ref source = el(s.name);
            Ref item = el(dragItem(s.name));
            if (hit(item, el(kZone))) {
                stopDrag();
                park(item, kItemsAside);
                source.arm(false);
                arrow(kNoArrow);
                move(s.zoneAfter);
                change(s.hit);
                if (s.ends) offHandlers(game().screen());
            } else if (source.armed()) {
                stopDrag();
                source.show(s.rest);
                park(item, kItemsAside);
                arrow(s.missArrow);
            }
        }
    }

    void cue(const Cue& c, Element& e) {
        if (c.stops) e.stop();
        if (c.letsThrough) e.setInnerTransparent(true);
        if (!c.sound.empty()) sound(c.sound);
        if (c.arrow) arrow(c.arrow);
        if (c.inst) inst(c.inst);
        for (const std::string& n : c.reveals) el(n).visible(true);
        for (const std::string& n : c.arms) el(n).arm();
        move(c.zone);
        if (c.reopens) el("maskanim").playFrom(kPanelOpens);
        change(c.changes);
        if (c.closes) el("maskanim").playFrom(kPanelCloses);
    }

    std::vector<Cue> cues_;
};

const bool registered =
    registerRecipe(kFrame, nullptr, [] { return std::make_unique<ChickenPadThai>(); });

}  // namespace
}  // namespace cg
