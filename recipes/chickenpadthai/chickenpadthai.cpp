// Chicken pad thai: nine step screens, `f1` to `f9`, then `endpage`. Every drag takes a source
// and carries its twin drag item (the source's name with a 0 before its digits) to the screen's
// one drop zone, `hitMC1_mc`, which each press moves to where that source belongs. Bowls, stoves
// and the pan move on through frames whose nested animations end by showing the next frame, and
// each resting frame arms the next source. The stoves' switch parts count whenever they show.
#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kit/recipe_game.h"

namespace cg::chickenpadthai {
namespace {

// Builds the tables that drive this recipe and hands them to the kit. Small helpers turn short
// argument lists into entry, drag, tap and cue rows; `rows` fills the first three tables, then
// `bowls` and `stoves` append the cues and sounds. In play, control goes round a loop: a drop or
// press shows a new frame on a holder, the animation nested in that frame ends by showing the next
// one, and the cue on that frame arms the next element. The tables are joined only by element
// names and frame numbers, so a renumbered frame has to change in the drags, taps and cues alike.
const RecipeFrame kFrame{.key = "chickenpadthai",
                         .intro = Intro::StepPanel,
                         .titleLinks = {kStoreButton, kLogoButton},
                         .laterLinks = {kStoreButton},
                         .stepPanel = kClosingPanel,
                         .frontOnPickUp = false,
                         .release = Release::EveryItem};

// Differs from an arrow of 0: 0 leaves the current arrow standing, while this value is passed by
// the presses after which no arrow should point anywhere.
constexpr int kNoArrow = 1;
// Idle drag items wait at x = 1000 and a parked drop zone at x = -1000: neither can meet the
// other, nor anything on the stage.
constexpr double kZoneAside = -1000;
constexpr const char* kZone = "hitMC1_mc";
// The drop point for the cooking sources of `f4` to `f9`. The first sources of `f4` and `f8` go to
// places of their own, since they fill another item before the stove is lit.
constexpr Point kPan{415, 390};

// What a hit, a press or an entry does with the drop zone: moves it, parks it or hides it.
struct Zone {
    // Both lists empty, as in a plain `{}`, means the zone is left as it is. That is the default
    // for a hit.
    std::vector<Place> moves;
    std::vector<std::string> hides;
};
Zone to(Point p) {
    return {{{kZone, p}}, {}};
}
// Built at run time because it holds vectors, so it has to stay above `kRows`, whose initialiser
// copies from it. Definitions in one source file are initialised from top to bottom.
const Zone kParks{{{kZone, {kZoneAside, 0}, true}}, {}};
const Zone kHides{{}, {kZone}};

// The drop points of the mixing bowls on `f1`, `f2` and `f3`. The entries of those screens repeat
// the same coordinates as literals, so moving a bowl means changing both places.
constexpr Point kBowl1{415, 375}, kBowl2{390, 390}, kBowl3{365, 375};
// Where the first source of each of `f1`, `f2` and `f3` is dropped, before anything goes into the
// bowl.
constexpr Point kLeftTarget{180, 510};

// A source's drag item: its name with a 0 before the digits.
std::string dragItem(std::string_view source) {
    // Finds the start of the first run of digits. The cast is needed because `std::isdigit` is
    // undefined for negative values, which a plain `char` may hold.
    const auto digits = std::find_if(source.begin(), source.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c));
    });
    std::string s(source.begin(), digits);
    // `item1_mc` becomes `item01_mc` and `itemd11_mc` becomes `itemd011_mc`. A name without digits
    // comes back unchanged, which would make the source and its drag item the same element.
    if (digits != source.end()) s += '0';
    return s.append(digits, source.end());
}

// A drag source and its twin drag item. A press while it is armed moves the zone to `zone`,
// carries its drag item and shows `taken`; a release with the drag item over the zone is its
// hit, any other release while it is armed its miss, which shows `rest` and parks the item.
// The hit arms what comes next through the frames it shows.
Drag source(const char* screen, const char* name, Point zone, int taken, int pressArrow,
            std::vector<FrameChange> hit, int rest, int missArrow, const Zone& after = {},
            bool ends = false) {
    // `taken` and `rest` are frames of the source, not of its drag item. Most sources use 2 and 1.
    // Those filled by an earlier step use 4 and 3: a drop shows `item11_mc` at frame 2, its
    // animation ends by showing 3, a press then shows 4, and a miss returns it to 3, still filled.
    // Passing 1 there would show it as it was before filling.
    return {.screen = screen,
            .item = dragItem(name),
            .carryArrow = pressArrow,
            .missArrow = missArrow,
            .miss = Miss::Park,
            .zone = kZone,
            .source = name,
            .zoneAt = {{kZone, zone}},
            .held = 0,
            .taken = taken,
            .resting = rest,
            .used = 0,
            .rest = Rest::Parked,
            .hides = after.hides,
            .moves = after.moves,
            .hit = std::move(hit),
            .last = ends};
}

// A press that is not a drag: the switch parts (whenever they show), the taps and the pan (only
// while armed). Nothing is used up by it: another tap pours again. An instruction of 0 is left as
// it is.
Tap press(const char* screen, const char* name, bool whenArmed, const Zone& zone, int arrow,
          int inst, const char* arms, std::vector<FrameChange> changes, bool ends = false) {
    // `whenArmed` is inverted into `byName`: false gives a switch part that answers whenever it
    // shows, true a press that needs arming first. Since `spent` is `Stays`, a press can be
    // repeated, and each repeat shows the frames in `changes` again.
    Tap t{.screen = screen,
          .name = name,
          .byName = !whenArmed,
          .spent = Spent::Stays,
          .moves = zone.moves,
          .after = {arrow, inst},
          .plays = std::move(changes),
          .last = ends};
    // An empty string means nothing is armed here, usually because the cue on the frame being
    // shown does it. The pointer is read without a null check, so callers pass "" and not a null
    // pointer.
    if (*arms) t.arms = {arms};
    return t;
}

// A screen's entry: its hint (an arrow of 0 leaves it), what it arms, where the zone goes, what
// waits hidden and what it shows.
Entry screen(const char* label, int inst, int arrow, const char* arms, const Zone& zone,
             std::vector<std::string> hidden, std::vector<FrameChange> shows) {
    // The parameters come as instruction, then arrow, but the hint is stored as arrow, then
    // instruction. So `screen("f4", 20, 25, ...)` gives the hint {25, 20}. `press` and
    // `Cues::rests` take the arrow first, which makes the two easy to swap when copying a row.
    Entry e{.screen = label,
            .hides = std::move(hidden),
            .shows = std::move(shows),
            .moves = zone.moves,
            .hint = {arrow, inst}};
    if (*arms) e.arms = {arms};
    return e;
}

// Makes the path of the animation that sits on a holder's frame: `stove1_mc` and 10 give
// `stove1_mc/a10`.
std::string nested(const std::string& holder, int frame) {
    return holder + "/a" + std::to_string(frame);
}

// The animation on a holder's frame: a sound at some of its frames, and at its last frame the
// holder's next frame.
struct Anim {
    // May be empty for a silent animation, but not null, because `sounds` reads its first
    // character.
    const char* sound;
    std::vector<int> at;
    // Has to be a frame the animation reaches; the holder moves on from there, so a number past
    // its end would leave the step waiting.
    int last;
};

// The cues of one screen, written in the order the screen plays them; the animation on a
// holder's frame N is its child `aN`. An arrow or instruction of 0 is left as it is.
class Cues {
  public:
    // Keeps a reference to the tables and appends to them at once. There is no closing call, and
    // the tables must outlive the object.
    Cues(Rows& rows, const char* screen) : rows_(rows), screen_(screen) {}

    // Adds one sound row for each frame in `a.at`, then the cue that moves the holder on. For
    // `anim(bowl, 2, {"mix", {2}, 35})` on `f1`, the sound plays at frame 2 of
    // `yellowbowlMC_mc/a2`, and its frame 35 shows frame 3 of the bowl, where the matching `rests`
    // arms `item12_mc`.
    Cues& anim(const char* holder, int frame, const Anim& a) {
        const std::string path = nested(holder, frame);
        for (int f : a.at) sounds(path, f, a.sound);
        return add(
            {.path = path, .frame = a.last, .stops = false, .changes = {{holder, frame + 1}}});
    }
    // A resting frame that arms the next source and says what to do with it.
    Cues& rests(const std::string& path, int frame, int arrow, int inst, const std::string& arms,
                const char* sound = nullptr) {
        // Does not stop the element itself. Where a stop is wanted on the same frame, as on frame
        // 1 of the serving stoves, a separate `stops` row is added beside this one.
        return add({.path = path,
                    .frame = frame,
                    .stops = false,
                    .sound = sound,
                    .arms = {arms},
                    .hint = {arrow, inst}});
    }
    Cues& sounds(const std::string& path, int frame, const char* sound) {
        // An empty name adds no row, so a silent animation can go through the same path as the
        // others.
        if (*sound) rows_.sounds.push_back({screen_, path, frame, sound});
        return *this;
    }
    // Gives nothing but a path and a frame, so stopping is what a cue does by default. Every cue
    // that should let its element run on has to say `.stops = false`.
    Cues& stops(const std::string& path, int frame) { return add({.path = path, .frame = frame}); }
    Cues& closes(const std::string& path, int frame) {
        return add({.path = path, .frame = frame, .closes = true});
    }
    // A cue that does not stop the element unless it says so.
    Cues& add(Cue c) {
        // Fills in the screen here, so the chained calls leave it out; a screen set by the caller
        // would be overwritten.
        c.screen = screen_;
        rows_.cues.push_back(std::move(c));
        return *this;
    }

  private:
    Rows& rows_;
    const char* screen_;
};

// Cues of the three mixing screens. In each bowl the even frames hold a pour or the mixer and the
// odd frames from 3 on wait for the next source. A hit therefore shows an even frame, and the last
// odd one closes the step.
void bowls(Rows& rows) {
    Cues f1(rows, "f1");
    const char* bowl = "yellowbowlMC_mc";
    // The start panel's frame 90 shows `inst` at 2, whose animation reveals the six elements the
    // entry hid and arms `item1_mc`; a name added to one list belongs in the other. The first two
    // drops fill `item11_mc` and `item12_mc`, and only then does the bowl begin: frame 2, rest at
    // 3, 4, rest at 5, 6, closed at 7.
    f1.sounds("startpanel_mc", 10, "panel")
        .sounds("startpanel_mc", 79, "panel")
        .sounds("startpanel_mc", 22, "finish")
        .sounds("startpanel_mc", 60, "finish")
        .add({.path = "startpanel_mc", .frame = 90, .changes = {{"inst", 2}}})
        .add({.path = "inst/a2",
              .frame = 15,
              .stops = false,
              .arms = {"item1_mc"},
              .reveals = {"item1_mc", "item2_mc", "item11_mc", "item12_mc", "item13_mc", bowl},
              .hint = {2, 0},
              .changes = {{"inst", 3}}})
        .sounds("item11_mc/a2", 2, "mix")
        .add({.path = "item11_mc/a2",
              .frame = 30,
              .stops = false,
              .arms = {"item2_mc"},
              .hint = {3, 4},
              .changes = {{"item11_mc", 3}}})
        .sounds("item12_mc/a2", 32, "waterdrop")
        .add({.path = "item12_mc/a2",
              .frame = 75,
              .stops = false,
              .arms = {"item11_mc"},
              .hint = {5, 5},
              .changes = {{"item12_mc", 3}}})
        .anim(bowl, 2, {"mix", {2}, 35})
        .rests(bowl, 3, 6, 6, "item12_mc")
        .anim(bowl, 4, {"waterdrop", {28}, 70})
        .rests(bowl, 5, 7, 7, "item13_mc")
        .anim(bowl, 6, {"mixer", {9, 33}, 70})
        .closes(bowl, 7);

    Cues f2(rows, "f2");
    const char* bowl1 = "yellowbowlMC1_mc";
    // The drop of `itemd1_mc` fills `itemd11_mc`, whose animation arms that same item as the next
    // source at frame 38. The three bowl drops then show frames 2, 4 and 6.
    f2.sounds("itemd11_mc/a2", 5, "mix")
        .add({.path = "itemd11_mc/a2",
              .frame = 38,
              .stops = false,
              .arms = {"itemd11_mc"},
              .hint = {9, 9},
              .changes = {{"itemd11_mc", 3}}})
        .anim(bowl1, 2, {"mix", {15}, 45})
        .rests(bowl1, 3, 10, 6, "itemd12_mc")
        .anim(bowl1, 4, {"waterdrop", {24}, 70})
        .rests(bowl1, 5, 11, 7, "itemd13_mc")
        .anim(bowl1, 6, {"mixer", {10}, 50})
        .closes(bowl1, 7);

    Cues f3(rows, "f3");
    const char* bowl2 = "yellowbowlMC2_mc";
    // Two items are prepared before the bowl is used. `itema14_mc` is filled second but goes in
    // fourth, when the bowl rests at 7, so it waits on its frame 3 meanwhile. The end of its
    // filling also reveals the six sources the entry hid; these must match the hidden list of
    // `f3`.
    f3.sounds("itema11_mc/a2", 25, "mix")
        .sounds("itema11_mc/a2", 48, "mix")
        .add({.path = "itema11_mc/a2",
              .frame = 89,
              .stops = false,
              .arms = {"itema2_mc"},
              .hint = {14, 11},
              .changes = {{"itema11_mc", 3}}})
        .sounds("itema14_mc/a2", 28, "mix")
        .add({.path = "itema14_mc/a2",
              .frame = 65,
              .stops = false,
              .arms = {"itema11_mc"},
              .reveals = {"itema12_mc", "itema13_mc", "itema15_mc", "itema16_mc", "itema17_mc",
                          "itema18_mc"},
              .hint = {15, 12},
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
}

// Makes the path of a named child. For the switches the result must equal the name written out in
// the taps table, such as `stove1_mc/hiton1_mc`.
std::string part(const char* holder, const char* name) {
    return std::string(holder) + "/" + name;
}

// The stove's off-switch frame plays a short animation that stops and closes the step.
constexpr int kSwitchOff = 25;

// Cues shared by `f5` and `f6`, which differ only in names and timings. `sources` must hold four
// names in the order they are used, as entries 0 to 3 are read with no length check. The three
// middle animations belong to stove frames 4, 6 and 8, and `food` to the plate's frame 2.
void servingStove(Cues& c, const char* s, const char* plate, const char* sources[4],
                  const Anim& second, const Anim& third, const Anim& fourth, const Anim& food) {
    // The first source has no pour animation: its drop shows frame 3, which arms the second at
    // once. The fourth source's hit hides the zone, so frame 10, shown by the off switch, has to
    // reveal it, put it back on the pan and arm it. The closing press on the zone then starts the
    // plate, and the plate's frame 3, not the stove, closes the step.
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
              .stops = false,
              .sound = "btns",
              .arms = {kZone},
              .reveals = {kZone},
              .moves = {{kZone, kPan}},
              .hint = {29, 29}})
        .stops(plate, 1)
        .anim(plate, 2, food)
        .closes(plate, 3);
}

// Cues of the six cooking screens. A zero in a hint means the press that showed the frame, or the
// screen's entry, has already set it.
void stoves(Rows& rows) {
    Cues f4(rows, "f4");
    const char* s1 = "stove1_mc";
    // `itemb13_mc` is filled first but used last. The end of its filling shows stove frame 2,
    // which arms the on switch, so that cue arms nothing itself. After the last drop, frame 7
    // plays, then frame 8 runs silently for 120 frames with only a new instruction, and frame 9
    // arms the off switch.
    f4.sounds("itemb13_mc/a2", 21, "mix")
        .add({.path = "itemb13_mc/a2",
              .frame = 60,
              .stops = false,
              .hint = {27, 21},
              .changes = {{s1, 2}, {"itemb13_mc", 3}}})
        .stops(s1, 1)
        .rests(s1, 2, 0, 0, part(s1, "hiton1_mc"))
        .rests(s1, 3, 0, 0, "itemb11_mc", "btns")
        .rests(s1, 4, 30, 23, "itemb12_mc", "btns")
        .anim(s1, 5, {"waterdrop", {35}, 75})
        .rests(s1, 6, 32, 24, "itemb13_mc")
        .anim(s1, 7, {"mix", {20}, 50})
        .add({.path = s1, .frame = 8, .stops = false, .hint = {0, 35}})
        .anim(s1, 8, {"", {}, 120})
        .rests(s1, 9, 27, 25, part(s1, "hitoff1_mc"))
        .sounds(s1, 10, "btns")
        .closes(nested(s1, 10), kSwitchOff);

    Cues f5(rows, "f5");
    const char* c5[4] = {"itemc11_mc", "itemc12_mc", "itemc13_mc", "itemc14_mc"};
    // Traced for the second source: dropping `itemc12_mc` shows `stove2_mc` at 4, `a4` sounds at
    // 43 and at 91 shows frame 5, and that frame arms `itemc13_mc`.
    servingStove(f5, "stove2_mc", "platee_mc", c5, {"waterdrop", {43}, 91}, {"mix", {20}, 50},
                 {"mixer", {9, 33}, 65}, {"mix", {13}, 55});
    Cues f6(rows, "f6");
    const char* c6[4] = {"iteme11_mc", "iteme12_mc", "iteme13_mc", "iteme14_mc"};
    // Same frame numbers as `f5`, so the drags and taps of both screens keep the same targets and
    // only these lengths change.
    servingStove(f6, "stove3_mc", "platee1_mc", c6, {"waterdrop", {30}, 60}, {"mix", {15}, 45},
                 {"mixer", {9, 33}, 65}, {"mix", {12}, 40});

    Cues f7(rows, "f7");
    const char* s4 = "stove4_mc";
    // `itemf14_mc` is used at stove frames 7, 13 and 17, and its drop leaves it showing frame 2.
    // Frames 9 and 15 put it back to 1 so that it can be picked up again. Frame 9 also brings out
    // `itemf15_mc` to `itemf17_mc`, which the entry set to frame 2. The off switch's animation
    // closes at 20 here, not at `kSwitchOff`.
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
              .stops = false,
              .arms = {"itemf15_mc"},
              .hint = {38, 27},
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
              .stops = false,
              .arms = {"itemf17_mc"},
              .hint = {40, 27},
              .changes = {{"itemf14_mc", 1}}})
        .anim(s4, 16, {"mix", {15}, 51})
        .rests(s4, 17, 24, 28, "itemf14_mc")
        .anim(s4, 18, {"mixer", {9, 33}, 65})
        .rests(s4, 19, 27, 25, part(s4, "hitoff1_mc"))
        .sounds(s4, 20, "btns")
        .closes(nested(s4, 20), 20);

    Cues f8(rows, "f8");
    const char* s5 = "stove5_mc";
    // As on `f4`, one item is filled before the stove is lit: `itemg12_mc` is ready at frame 55 of
    // its animation, which shows stove frame 2 and so arms the on switch. It is then the second
    // source into the pan, after `itemg11_mc`.
    f8.sounds("itemg12_mc/a2", 20, "mix")
        .add({.path = "itemg12_mc/a2",
              .frame = 55,
              .stops = false,
              .hint = {27, 21},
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

    Cues f9(rows, "f9");
    const char* pan = "panMc_mc";
    const char* plate = "platee2_mc";
    // Four drops take the pan to frame 9, which shows `itemh14_mc` and `itemh15_mc` at 1 and arms
    // the first. These two are pressed, not dragged: they show pan frames 10 and 12, each moving
    // on after 15 frames. Frame 13 then shows the plate at 1 and arms the zone, and the press
    // there starts the plate's animation, whose end closes the step.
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
              .stops = false,
              .arms = {"itemh14_mc"},
              .hint = {48, 39},
              .changes = {{"itemh15_mc", 1}, {"itemh14_mc", 1}},
              .reopens = true})
        .anim(pan, 10, {"content1", {2}, 15})
        .rests(pan, 11, 49, 39, "itemh15_mc")
        .anim(pan, 12, {"content1", {2}, 15})
        .add({.path = pan,
              .frame = 13,
              .stops = false,
              .arms = {kZone},
              .hint = {34, 40},
              .changes = {{plate, 1}}})
        .add({.path = plate, .frame = 1, .whole = true})
        .anim(plate, 2, {"mix", {9, 28}, 95})
        .closes(plate, 3);
}

// Each of `f1` to `f9` has exactly one row with `ends` set: a drag on the first three, the off
// switch on `f4`, `f7` and `f8`, and the press on the zone on `f5`, `f6` and `f9`. Keep it on the
// last action when steps are added or reordered.
Rows rows() {
    // `f5`, `f6` and `f7` start with the zone parked and arm nothing here, because the cue on
    // their stove's frame 1 arms the on switch. Pressing that switch brings the zone to the pan.
    Rows r{
        .entries = {screen("f1", 1, 0, "", to({415, 375}),
                           {"item1_mc", "item2_mc", "item11_mc", "item12_mc", "item13_mc",
                            "yellowbowlMC_mc"},
                           {{"startpanel_mc", 2, Plays}}),
                    screen("f2", 8, 8, "itemd1_mc", to({390, 390}), {}, {}),
                    screen("f3", 10, 13, "itema1_mc", to({365, 375}),
                           {"itema12_mc", "itema13_mc", "itema15_mc", "itema16_mc", "itema17_mc",
                            "itema18_mc"},
                           {}),
                    screen("f4", 20, 25, "itemb1_mc", to(kPan), {}, {}),
                    screen("f5", 21, 27, "", kParks, {}, {}),
                    screen("f6", 21, 27, "", kParks, {}, {}),
                    screen("f7", 21, 27, "", kParks, {},
                           {{"itemf15_mc", 2}, {"itemf16_mc", 2}, {"itemf17_mc", 2}}),
                    screen("f8", 31, 41, "itemg1_mc", to(kPan), {}, {}),
                    screen("f9", 34, 45, "itemh11_mc", to(kPan), {},
                           {{"platee2_mc", 4}, {"itemh15_mc", 2}, {"itemh14_mc", 2}}),
                    {.screen = "endpage", .sound = "finish", .handlers = Handlers::None}},
        .drags =
            {
                source("f1", "item1_mc", kLeftTarget, 2, 5, {{"item11_mc", 2}}, 1, 2),
                source("f1", "item2_mc", {600, 375}, 2, 6, {{"item12_mc", 2}}, 1, 3),
                source("f1", "item11_mc", kBowl1, 4, 4, {{"yellowbowlMC_mc", 2}}, 3, 5),
                source("f1", "item12_mc", kBowl1, 4, 4, {{"yellowbowlMC_mc", 4}}, 3, 6),
                source("f1", "item13_mc", kBowl1, 2, 4, {{"yellowbowlMC_mc", 6}}, 1, 7, {}, true),

                source("f2", "itemd1_mc", kLeftTarget, 2, 9, {{"itemd11_mc", 2}}, 1, 8, to(kBowl2)),
                source("f2", "itemd11_mc", kBowl2, 4, 12, {{"yellowbowlMC1_mc", 2}}, 3, 9),
                source("f2", "itemd12_mc", kBowl2, 2, 12, {{"yellowbowlMC1_mc", 4}}, 1, 10),
                source("f2", "itemd13_mc", kBowl2, 2, 12, {{"yellowbowlMC1_mc", 6}}, 1,
                       11, {}, true),

                source("f3", "itema1_mc", kLeftTarget, 2, 15, {{"itema11_mc", 2}}, 1, 13),
                source("f3", "itema2_mc", {540, 500}, 2, 16, {{"itema14_mc", 2}}, 1, 14),
                source("f3", "itema11_mc", kBowl3, 4, 17, {{"yellowbowlMC2_mc", 2}}, 3, 15),
                source("f3", "itema12_mc", kBowl3, 2, 17, {{"yellowbowlMC2_mc", 4}}, 1, 18),
                source("f3", "itema13_mc", kBowl3, 2, 17, {{"yellowbowlMC2_mc", 6}}, 1, 19),
                source("f3", "itema14_mc", kBowl3, 4, 17, {{"yellowbowlMC2_mc", 8}}, 3, 20),
                source("f3", "itema15_mc", kBowl3, 2, 17, {{"yellowbowlMC2_mc", 10}}, 1, 21),
                source("f3", "itema16_mc", kBowl3, 2, 17, {{"yellowbowlMC2_mc", 12}}, 1, 22),
                source("f3", "itema17_mc", kBowl3, 2, 17, {{"yellowbowlMC2_mc", 14}}, 1, 23),
                source("f3", "itema18_mc", kBowl3, 2, 17, {{"yellowbowlMC2_mc", 16}}, 1,
                       24, {}, true),

                source("f4", "itemb1_mc", {160, 520}, 2, 26, {{"itemb13_mc", 2}}, 1, 25),
                source("f4", "itemb11_mc", kPan, 2, 29, {{"stove1_mc", 4}}, 1, 28),
                source("f4", "itemb12_mc", kPan, 2, 31, {{"stove1_mc", 5}}, 1, 30),
                source("f4", "itemb13_mc", kPan, 4, 31, {{"stove1_mc", 7}}, 3, 32, kParks),

                source("f5", "itemc11_mc", kPan, 2, 34, {{"stove2_mc", 3}}, 1, 33),
                source("f5", "itemc12_mc", kPan, 2, 37, {{"stove2_mc", 4}}, 1, 35),
                source("f5", "itemc13_mc", kPan, 2, 37, {{"stove2_mc", 6}}, 1, 36),
                source("f5", "itemc14_mc", kPan, 2, 37, {{"stove2_mc", 8}}, 1, 24, kHides),

                source("f6", "iteme11_mc", kPan, 2, 34, {{"stove3_mc", 3}}, 1, 33),
                source("f6", "iteme12_mc", kPan, 2, 37, {{"stove3_mc", 4}}, 1, 35),
                source("f6", "iteme13_mc", kPan, 2, 37, {{"stove3_mc", 6}}, 1, 36),
                source("f6", "iteme14_mc", kPan, 2, 37, {{"stove3_mc", 8}}, 1, 24, kHides),

                source("f7", "itemf11_mc", kPan, 2, 34, {{"stove4_mc", 3}}, 1, 33),
                source("f7", "itemf12_mc", kPan, 2, 37, {{"stove4_mc", 4}}, 1, 35),
                source("f7", "itemf13_mc", kPan, 2, 37, {{"stove4_mc", 6}}, 1, 36),
                // The sauce goes in three times: the stove's frame says which.
                source(
                    "f7", "itemf14_mc", kPan, 2,
                    37, {{"stove4_mc", 8, Shows, 7}, {"stove4_mc", 14, Shows, 13}, {"stove4_mc", 18, Shows, 17}},
                    1, 24, kHides),
                source("f7", "itemf15_mc", kPan, 2, 37, {{"stove4_mc", 10}}, 1, 38, kHides),
                source("f7", "itemf16_mc", kPan, 2, 37, {{"stove4_mc", 12}}, 1, 39, kHides),
                source("f7", "itemf17_mc", kPan, 2, 37, {{"stove4_mc", 16}}, 1, 40, kHides),

                source("f8", "itemg1_mc", {115, 510}, 2, 42, {{"itemg12_mc", 2}}, 1, 41),
                source("f8", "itemg11_mc", kPan, 2, 34, {{"stove5_mc", 4}}, 1, 33),
                source("f8", "itemg12_mc", kPan, 4, 37, {{"stove5_mc", 5}}, 3, 42),
                source("f8", "itemg13_mc", kPan, 2, 37, {{"stove5_mc", 7}}, 1, 43),
                source("f8", "itemg14_mc", kPan, 2, 37, {{"stove5_mc", 9}}, 1, 44, kHides),
                source("f8", "itemg15_mc", kPan, 2, 37, {{"stove5_mc", 11}}, 1, 24, kHides),

                source("f9", "itemh11_mc", kPan, 2, 34, {{"panMc_mc", 2}}, 1, 45),
                source("f9", "itemh12_mc", kPan, 2, 37, {{"panMc_mc", 4}}, 1, 46),
                source("f9", "itemh13_mc", kPan, 2, 37, {{"panMc_mc", 6}}, 1, 47),
                source("f9", "itemh16_mc", kPan, 2, 37, {{"panMc_mc", 8}}, 1, 24),
            },
        .taps = {
            press("f4", "stove1_mc/hiton1_mc", false, to(kPan), 28, 22, "", {{"stove1_mc", 3}}),
            press("f4", "stove1_mc/hitoff1_mc", false, {}, kNoArrow, 0, "", {{"stove1_mc", 10}},
                  true),

            press("f5", "stove2_mc/hiton1_mc", false, to(kPan), 33, 22, "itemc11_mc",
                  {{"stove2_mc", 2}}),
            press("f5", "stove2_mc/hitoff1_mc", false, {}, kNoArrow, 0, "", {{"stove2_mc", 10}}),
            press("f5", kZone, true, kParks, kNoArrow, 0, "", {{"platee_mc", 2}, {"stove2_mc", 11}},
                  true),

            press("f6", "stove3_mc/hiton1_mc", false, to(kPan), 33, 22, "iteme11_mc",
                  {{"stove3_mc", 2}}),
            press("f6", "stove3_mc/hitoff1_mc", false, {}, kNoArrow, 0, "", {{"stove3_mc", 10}}),
            press("f6", kZone, true, kParks, kNoArrow, 0, "",
                  {{"platee1_mc", 2}, {"stove3_mc", 11}}, true),

            press("f7", "stove4_mc/hiton1_mc", false, to(kPan), 33, 22, "itemf11_mc",
                  {{"stove4_mc", 2}}),
            press("f7", "stove4_mc/hitoff1_mc", false, {}, kNoArrow, 0, "", {{"stove4_mc", 20}},
                  true),

            press("f8", "stove5_mc/hiton1_mc", false, to(kPan), 33, 22, "itemg11_mc",
                  {{"stove5_mc", 3}}),
            press("f8", "stove5_mc/hitoff1_mc", false, {}, kNoArrow, 0, "", {{"stove5_mc", 13}},
                  true),

            press("f9", kZone, true, kParks, kNoArrow, 1, "", {{"platee2_mc", 2}, {"panMc_mc", 14}},
                  true),
            // The taps stay armed: another tap pours again.
            press("f9", "itemh14_mc", true, to(kPan), kNoArrow, 0, "",
                  {{"itemh14_mc", 2}, {"panMc_mc", 10}}),
            press("f9", "itemh15_mc", true, to(kPan), kNoArrow, 0, "",
                  {{"itemh15_mc", 2}, {"panMc_mc", 12}}),
        }};
    // Only appends to `cues` and `sounds`, which are still empty at this point.
    bowls(r);
    stoves(r);
    return r;
}

// Must come after `kFrame`, `kParks` and `kHides` and before `registered`, since these are
// initialised in the order written.
const Rows kRows = rows();

// The kit is given the address of the tables, so they are kept as a namespace constant that lives
// as long as the program. The variable exists to make the registration run at start-up.
const bool registered = registerRecipe(kFrame, &kRows);

}  // namespace
}  // namespace cg::chickenpadthai
