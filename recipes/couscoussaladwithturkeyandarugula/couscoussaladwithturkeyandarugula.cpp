// Couscous salad with turkey and arugula: six screens after the title, `f1` to `f6`. One drop zone,
// `hitMC1_mc`, serves every screen: each press on a source moves it where the drop is due, and
// while it is armed a press on it is a tap that moves the dish on. Sources hand out drag items that
// wait at x = 1000; a release tests every drag item of the screen against the zone, armed or not,
// and a source that is armed and did not land takes its drag item back.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/recipe_game.h"

namespace cg::couscoussaladwithturkeyandarugula {
namespace {

// The recipe is data: the small builders below turn short arguments into drags, taps and cues,
// rows() joins them with the sounds, and the last line hands frame and rows to registerRecipe. The
// lists work on each other only through names and frame numbers. A drop or tap puts a dish on a
// new frame, a cue on an inner animation's last step moves the dish one frame further, and a cue
// on that frame arms the next source. A frame number changed in one list must therefore be changed
// in the others, or the chain stops there.
const RecipeFrame kFrame{.key = "couscoussaladwithturkeyandarugula",
                         .intro = Intro::StepPanel,
                         .titleLinks = {kStoreButton, kLogoButton},
                         .laterLinks = {kStoreButton},
                         .stepPanel = kClosingPanel,
                         .frontOnPickUp = false,
                         .release = Release::EveryItem};

// Far left of the x values used for due drops and taps, which run from 150 to 670. The zone goes
// here when nothing is due on it, and a later press, cue or knob has to bring it back.
constexpr double kZoneParked = -1000;
constexpr const char* kZone = "hitMC1_mc";

// The zone moved along its row only.
Place zoneTo(double x) {
    // The y of 0 is only a filler, since the final true keeps the zone on its row. On f5 the entry
    // puts the zone at 220, 400, so a later move to 415 leaves it at 415, 400.
    return {kZone, {x, 0}, true};
}

// What a carry does besides its drop: where a press and a hit move the zone, the source's frames
// while its item is carried and after a miss, and (`plays`) the frame its source plays on from
// after the hit.
struct Extra {
    // Left empty, the zone stays where it is, which is what most carries want because one dish
    // takes a whole run of ingredients. Being optional, they keep "no move" apart from a move to
    // 0.
    std::optional<double> pressX, hitX;
    // The defaults suit a source that rests on frame 1 and shows frame 2 while its item is out.
    // Sources that have already played further need their own numbers: the f1 items wait on 22 or
    // 24, and the carrot bowl waits on 3 once it has been filled. A `plays` of 0 means the source
    // stays on its taken frame after a hit.
    int taken = 2, rest = 1, plays = 0;
    // Set on the closing drop of f1 and f4. On f2, f3 and f5 the final action is a tap on the
    // zone, so there the flag sits on the tap instead.
    bool last = false;
};

// A source and its drag item, carried onto the zone. The hint is cleared before the target moves
// on: a stove frame that arms the next ingredient at once points the hint at it.
Drag into(const char* screen, const char* source, const char* item, int pressArrow, int missArrow,
          std::vector<FrameChange> hit, const Extra& x = {}) {
    // The drag item is parked after a hit as well as after a miss, so what the player sees in the
    // dish comes from the `hit` frames and not from the item. The miss arrow has to equal the
    // first number of the hint that armed the source, so that a miss points back at the same
    // place: item13_mc is armed with hint 10, 11 and has miss arrow 10.
    Drag d{.screen = screen,
           .item = item,
           .carryArrow = pressArrow,
           .missArrow = missArrow,
           .miss = Miss::Park,
           .zone = kZone,
           .source = source,
           .held = 1,
           .taken = x.taken,
           .resting = x.rest,
           .used = 0,
           .rest = Rest::Parked,
           .hit = std::move(hit),
           .last = x.last};
    // This move belongs to the press, so the zone is already in place when the item is released.
    // In f1 the zone is parked or elsewhere until then, and item1_mc brings it to 150.
    if (x.pressX) d.zoneAt = {zoneTo(*x.pressX)};
    // This move belongs to the hit and prepares the step after it. On f5 the first drop fills the
    // carrot bowl at 220, then sends the zone to 415, where the drops into the pot follow.
    if (x.hitX) d.moves = {zoneTo(*x.hitX)};
    // The change goes into d.hit because the parameter `hit` has been moved from by now. Placed
    // first, the source starts playing before the dish changes; for item1_mc that means from 24,
    // just past its taken frame 23.
    if (x.plays) d.hit.insert(d.hit.begin(), {source, x.plays, Plays});
    return d;
}

// A knob, acted on by name alone: each exists only on the stove frame where it is due.
Tap knob(const char* screen, const char* name, std::vector<FrameChange> plays, Hint after,
         const char* arms) {
    // The knob has to arm the next source itself, because the stove frame it switches to has no
    // cue of its own. On f2 it shows stove frame 2 and arms item11_mc with hint 7, 9.
    return {.screen = screen,
            .name = name,
            .byName = true,
            .spent = Spent::Stays,
            .after = after,
            .arms = {arms},
            .plays = std::move(plays)};
}

// A knob that switches the stove off and brings the zone back, armed, as a tap target.
Tap offKnob(const char* screen, const char* name, std::vector<FrameChange> plays, Hint after,
            double zoneX) {
    // The zone must be revealed here because the cue that arms this knob hides it, and no other
    // row reveals it. It must be moved too: on f2 the hit of item17_mc has parked it, so it
    // returns to 380. On f3 it never left 280, and the move changes nothing.
    return {.screen = screen,
            .name = name,
            .byName = true,
            .spent = Spent::Stays,
            .moves = {zoneTo(zoneX)},
            .reveals = {kZone},
            .after = after,
            .arms = {kZone},
            .plays = std::move(plays)};
}

// The zone, while armed, is a tap that moves the dish on.
Tap zoneTap(const char* screen, std::vector<FrameChange> plays, bool last = false) {
    // The zone has the same name at every stage, so a screen that needs several taps on it must
    // tell them apart by frame. f1 does so inside its frame changes, f3 with `whenFrame`.
    return {.screen = screen, .name = kZone, .plays = std::move(plays), .last = last};
}

// A cue as the screen's table writes it: where an element rests or a held frame arms the next,
// and what else happens there.
struct Row {
    Cue c;
    // Left implicit so that arms() and stops() can return a plain Cue. A member call does not
    // trigger the conversion, which is why the table writes Row(rests(...)) before .zoneTo.
    Row(Cue cue) : c(std::move(cue)) {}
    Row then(std::vector<FrameChange> more) const {
        // Working on a copy lets the calls be chained on a temporary, and each call returns a
        // complete row.
        Row r = *this;
        // Appends, so changes already in the cue are kept and run first; the zone setters below
        // replace their list instead.
        r.c.changes.insert(r.c.changes.end(), more.begin(), more.end());
        return r;
    }
    Row zoneTo(double x) const {
        Row r = *this;
        // The qualified name is needed because inside Row the plain name finds this member and not
        // the free function.
        r.c.moves = {couscoussaladwithturkeyandarugula::zoneTo(x)};
        return r;
    }
    Row hidingZone() const {
        Row r = *this;
        r.c.hides = {kZone};
        return r;
    }
    Row whole() const {
        Row r = *this;
        r.c.whole = true;
        return r;
    }
    Row reopening() const {
        Row r = *this;
        r.c.reopens = true;
        return r;
    }
    // Lets Rows and plain Cues from rests(), then() and closes() stand side by side in the one cue
    // list.
    operator Cue() const { return c; }
};

// A held frame that arms the next one without stopping anything (it is shown, never played).
Row arms(const char* screen, const char* when, int frame, Hint hint, const char* next) {
    Cue c = rests(screen, when, frame, hint, next);
    // rests() builds a cue that stops its element, as stops() below relies on. Clearing the flag
    // leaves just the arming and the hint.
    c.stops = false;
    return c;
}
Row stops(const char* screen, const char* when, int frame) {
    // Without a hint or a next name the cue holds its element and arms nothing, so something else
    // must move the element on.
    return rests(screen, when, frame);
}

// One line stands for one sound on several frames of one element; rows() spreads it into an entry
// per frame. A slash in `when` leads to an animation inside the element, with frames counted on
// that inner animation.
struct Sounds {
    const char* screen;
    const char* when;
    const char* sound;
    std::vector<int> frames;
};

// Must stay above kRows: objects in one source file are initialised in the order they are defined,
// and rows() reads this table while kRows is being built.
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

Rows rows() {
    // One link of the chain on f2: the hit of item12_mc shows stove frame 4, its anim4_mc reaches
    // 85 and the stove goes to 5, and frame 5 arms item13_mc. Sources that are not due yet enter
    // on their taken frame 2, as the knife on f3 and six items on f5 do, and a later cue puts them
    // back on frame 1. The oil, item47_mc, is put back once more on pot frame 15 for its second
    // use.
    Rows r{
        .entries = {{.screen = "f1",
                     .shows = {{"startpanel_mc", 2, Plays}},
                     .moves = {zoneTo(300)},
                     .hint = {0, 1}},
                    {.screen = "f2",
                     .hides = {kZone},
                     .moves = {{kZone, {380, 380}}},
                     .arms = {kZone},
                     .hint = {6, 8}},
                    {.screen = "f3",
                     .hides = {kZone},
                     .shows = {{"knife_mc", 2}},
                     .moves = {{kZone, {280, 430}}},
                     .arms = {kZone},
                     .hint = {17, 8}},
                    {.screen = "f4",
                     .shows = {{"grayMC_mc", 2}},
                     .moves = {{kZone, {400, 400}}},
                     .arms = {"item31_mc"},
                     .hint = {23, 22}},
                    {.screen = "f5",
                     .shows = {{"item42_mc", 2},
                               {"item43_mc", 2},
                               {"item44_mc", 2},
                               {"item45_mc", 2},
                               {"item46_mc", 2},
                               {"item47_mc", 2}},
                     .moves = {{kZone, {220, 400}}},
                     .arms = {"item41_mc"},
                     .hint = {29, 27}},
                    {.screen = "f6", .sound = "finish", .handlers = Handlers::None}},
        .drags =
            {
                into("f1", "item1_mc", "item01_mc", 3, 2, {},
                     {.pressX = 150, .taken = 23, .rest = 22, .plays = 24}),
                into("f1", "item2_mc", "item02_mc", 5, 4, {},
                     {.pressX = 490,
                      .hitX = kZoneParked,
                      .taken = 25,
                      .rest = 24,
                      .plays = 26,
                      .last = true}),

                into("f2", "item11_mc", "item011_mc", 8, 7, {{"stoveMC_mc", 3}}),
                into("f2", "item12_mc", "item012_mc", 16, 9, {{"stoveMC_mc", 4}}),
                into("f2", "item13_mc", "item013_mc", 16, 10, {{"stoveMC_mc", 6}}),
                into("f2", "item14_mc", "item014_mc", 16, 11, {{"stoveMC_mc", 8}}),
                into("f2", "item15_mc", "item015_mc", 16, 12, {{"stoveMC_mc", 10}}),
                into("f2", "item16_mc", "item016_mc", 16, 13, {{"stoveMC_mc", 12}}),
                into("f2", "item17_mc", "item017_mc", 16, 14, {{"stoveMC_mc", 14}},
                     {.hitX = kZoneParked}),

                into("f3", "item21_mc", "item021_mc", 19, 18, {{"stoveMC1_mc", 3}}),
                into("f3", "item22_mc", "item022_mc", 19, 20, {{"stoveMC1_mc", 4}}),
                into("f3", "item23_mc", "item023_mc", 19, 13, {{"stoveMC1_mc", 6}}),
                into("f3", "knife_mc", "knife1_mc", 22, 21, {{"woodMC_mc", 6}}),

                into("f4", "item31_mc", "item031_mc", 24, 23, {{"grayMC_mc", 4}}),
                into("f4", "item32_mc", "item032_mc", 24, 25, {{"grayMC_mc", 6}}),
                into("f4", "item33_mc", "item033_mc", 24, 26, {{"grayMC_mc", 8}}),
                into("f4", "item34_mc", "item034_mc", 24, 27, {{"grayMC_mc", 10}}),
                into("f4", "item35_mc", "item035_mc", 24, 28, {{"grayMC_mc", 12}}, {.last = true}),

                into("f5", "item41_mc", "item041_mc", 30, 29, {{"carotbowlMc_mc", 2}},
                     {.hitX = 415}),
                into("f5", "item42_mc", "item042_mc", 31, 32, {{"potMC_mc", 4}}),
                into("f5", "carotbowlMc_mc", "carotbowlMc1_mc", 31, 33, {{"potMC_mc", 6}},
                     {.taken = 4, .rest = 3}),
                into("f5", "item43_mc", "item043_mc", 31, 34, {{"potMC_mc", 8}}),
                into("f5", "item44_mc", "item044_mc", 31, 35, {{"potMC_mc", 10}}),
                into("f5", "item45_mc", "item045_mc", 31, 36, {{"potMC_mc", 12}}),
                into("f5", "item46_mc", "item046_mc", 31, 38, {{"potMC_mc", 16}}),
                // The olive oil goes in twice: after the arugula, and once more after the parsley.
                into("f5", "item47_mc", "item047_mc",
                     31, 37, {{"potMC_mc", 14, Shows, 13}, {"potMC_mc", 18, Shows, 17}}),
            },
        .taps = {
            [] {
                // The last number in each change is the frame the item must be on, so one tap row
                // serves both items. On the first tap item1_mc rests on 12 and plays from 13,
                // while item2_mc, also on 12, stays put. Once item1_mc has reached 47 and set
                // item2_mc to 13, the next tap plays item2_mc from 14 and leaves item1_mc alone.
                Tap t = zoneTap("f1", {{"item1_mc", 13, Plays, 12}, {"item2_mc", 14, Plays, 13}});
                // Takes the zone away while the item plays. The press on that item brings it back,
                // to 150 or 490.
                t.moves = {zoneTo(kZoneParked)};
                return t;
            }(),
            knob("f2", "stoveMC_mc/hiton_mc", {{"stoveMC_mc", 2}}, {7, 9}, "item11_mc"),
            offKnob("f2", "stoveMC_mc/hitoff_mc", {{"stoveMC_mc", 17}}, {16, 17}, 380),
            zoneTap("f2", {{"stoveMC_mc", 18}, {"pinkbowlMC_mc", 4}}, true),
            knob("f3", "stoveMC1_mc/hiton1_mc", {{"stoveMC1_mc", 2}}, {18, 9}, "item21_mc"),
            offKnob("f3", "stoveMC1_mc/hitoff1_mc", {{"woodMC_mc", 2}, {"stoveMC1_mc", 8}},
                    {19, 19}, 280),
            // The zone's first tap moves the food onto the board, the second, once it is cut,
            // clears it.
            [] {
                Tap t = zoneTap("f3", {{"stoveMC1_mc", 9}, {"woodMC_mc", 4}});
                // The true turns the test round: this tap counts on any board frame except 7, and
                // the next one on frame 7 only. Exactly one of the two can answer a press, so the
                // pair must keep the same number.
                t.whenFrame = {"woodMC_mc", 7, true};
                // From the pan at 280 over to the board. The knife's drop and the second tap both
                // rely on this position, as no row in between moves the zone.
                t.moves = {zoneTo(545)};
                return t;
            }(),
            [] {
                Tap t = zoneTap("f3", {{"woodMC_mc", 8}}, true);
                t.whenFrame = {"woodMC_mc", 7};
                // Nothing more is due on f3: the gathering runs to its frame 15, the board goes to
                // 9, and done9_mc closes the screen at 12.
                t.moves = {zoneTo(kZoneParked)};
                return t;
            }(),
            zoneTap("f5", {{"potMC_mc", 20}, {"plateMC_mc", 4}}, true)},
        .cues = {
            stops("f1", "startpanel_mc", 1),
            stops("f1", "startpanel_mc", 111)
                .then({{"item1_mc", 2, Plays}, {"item2_mc", 2, Plays}}),
            stops("f1", "item1_mc", 1).whole(),
            rests("f1", "item1_mc", 12, {0, 2}),
            rests("f1", "item1_mc", 22, {2, 5}, "item1_mc"),
            Row(rests("f1", "item1_mc", 47, {4, 6}, kZone)).zoneTo(670).then({{"item2_mc", 13}}),
            stops("f1", "item2_mc", 1).whole(),
            stops("f1", "item2_mc", 12),
            Row(rests("f1", "item2_mc", 13, {4, 6}, kZone)).zoneTo(670),
            rests("f1", "item2_mc", 24, {4, 7}, "item2_mc"),
            stops("f1", "item2_mc", 25),
            closes("f1", "item2_mc", 70),
            arms("f1", "inst/hint_mc", 10, {2, 0}, kZone).then({{"inst", 4}}),

            rests("f2", "stoveMC_mc", 1, {0, 0}, "stoveMC_mc/hiton_mc"),
            arms("f2", "stoveMC_mc", 3, {9, 10}, "item12_mc"),
            then("f2", "stoveMC_mc/anim4_mc", 85, {{"stoveMC_mc", 5}}),
            arms("f2", "stoveMC_mc", 5, {10, 11}, "item13_mc"),
            then("f2", "stoveMC_mc/anim6_mc", 52, {{"stoveMC_mc", 7}}),
            arms("f2", "stoveMC_mc", 7, {11, 12}, "item14_mc"),
            then("f2", "stoveMC_mc/anim8_mc", 60, {{"stoveMC_mc", 9}}),
            arms("f2", "stoveMC_mc", 9, {12, 13}, "item15_mc"),
            then("f2", "stoveMC_mc/anim10_mc", 50, {{"stoveMC_mc", 11}}),
            arms("f2", "stoveMC_mc", 11, {13, 14}, "item16_mc"),
            then("f2", "stoveMC_mc/anim12_mc", 87, {{"stoveMC_mc", 13}}),
            arms("f2", "stoveMC_mc", 13, {14, 15}, "item17_mc"),
            then("f2", "stoveMC_mc/timer14_mc", 101, {{"stoveMC_mc", 15}}),
            then("f2", "stoveMC_mc/done15_mc", 25, {{"pinkbowlMC_mc", 2}, {"stoveMC_mc", 16}}),
            arms("f2", "stoveMC_mc", 16, {6, 16}, "stoveMC_mc/hitoff_mc").hidingZone(),
            stops("f2", "pinkbowlMC_mc", 1),
            then("f2", "pinkbowlMC_mc/fill_mc", 95, {{"pinkbowlMC_mc", 5}}),
            closes("f2", "pinkbowlMC_mc", 5),

            rests("f3", "stoveMC1_mc", 1, {0, 0}, "stoveMC1_mc/hiton1_mc"),
            arms("f3", "stoveMC1_mc", 3, {20, 18}, "item22_mc"),
            then("f3", "stoveMC1_mc/anim4_mc", 46, {{"stoveMC1_mc", 5}}),
            arms("f3", "stoveMC1_mc", 5, {13, 14}, "item23_mc"),
            then("f3", "stoveMC1_mc/anim6_mc", 52, {{"stoveMC1_mc", 7}}),
            arms("f3", "stoveMC1_mc", 7, {17, 16}, "stoveMC1_mc/hitoff1_mc").hidingZone(),
            stops("f3", "woodMC_mc", 1),
            then("f3", "woodMC_mc/ready2_mc", 10, {{"woodMC_mc", 3}}),
            then("f3", "woodMC_mc", 3, {{"knife_mc", 1}}),
            then("f3", "woodMC_mc/fill4_mc", 54, {{"woodMC_mc", 5}}),
            // A tap before the board has shown the knife must not leave it hidden on its taken
            // frame.
            arms("f3", "woodMC_mc", 5, {21, 20}, "knife_mc").then({{"knife_mc", 1}}),
            then("f3", "woodMC_mc/cut6_mc", 36, {{"woodMC_mc", 7}}),
            arms("f3", "woodMC_mc", 7, {22, 21}, kZone),
            then("f3", "woodMC_mc/gather8_mc", 15, {{"woodMC_mc", 9}}),
            closes("f3", "woodMC_mc/done9_mc", 12),

            stops("f4", "grayMC_mc", 1),
            then("f4", "grayMC_mc/anim4_mc", 75, {{"grayMC_mc", 5}}),
            arms("f4", "grayMC_mc", 5, {25, 23}, "item32_mc"),
            then("f4", "grayMC_mc/anim6_mc", 85, {{"grayMC_mc", 7}}),
            arms("f4", "grayMC_mc", 7, {26, 24}, "item33_mc"),
            then("f4", "grayMC_mc/anim8_mc", 52, {{"grayMC_mc", 9}}),
            arms("f4", "grayMC_mc", 9, {27, 25}, "item34_mc"),
            then("f4", "grayMC_mc/anim10_mc", 52, {{"grayMC_mc", 11}}),
            arms("f4", "grayMC_mc", 11, {28, 26}, "item35_mc"),
            then("f4", "grayMC_mc/anim12_mc", 84, {{"grayMC_mc", 13}}),
            closes("f4", "grayMC_mc", 13),

            then("f5", "carotbowlMc_mc/fill2_mc", 68, {{"potMC_mc", 2}, {"carotbowlMc_mc", 3}}),
            stops("f5", "potMC_mc", 1),
            then("f5", "potMC_mc/open2_mc", 10, {{"potMC_mc", 3}}),
            arms("f5", "potMC_mc", 3, {32, 28}, "item42_mc")
                .then({{"item42_mc", 1},
                       {"item43_mc", 1},
                       {"item44_mc", 1},
                       {"item45_mc", 1},
                       {"item46_mc", 1},
                       {"item47_mc", 1}})
                .reopening(),
            then("f5", "potMC_mc/anim4_mc", 65, {{"potMC_mc", 5}}),
            arms("f5", "potMC_mc", 5, {33, 29}, "carotbowlMc_mc"),
            then("f5", "potMC_mc/anim6_mc", 60, {{"potMC_mc", 7}}),
            arms("f5", "potMC_mc", 7, {34, 30}, "item43_mc"),
            then("f5", "potMC_mc/anim8_mc", 50, {{"potMC_mc", 9}}),
            arms("f5", "potMC_mc", 9, {35, 31}, "item44_mc"),
            then("f5", "potMC_mc/anim10_mc", 55, {{"potMC_mc", 11}}),
            arms("f5", "potMC_mc", 11, {36, 32}, "item45_mc"),
            then("f5", "potMC_mc/anim12_mc", 40, {{"potMC_mc", 13}}),
            arms("f5", "potMC_mc", 13, {37, 33}, "item47_mc"),
            then("f5", "potMC_mc/anim14_mc", 100, {{"potMC_mc", 15}}),
            arms("f5", "potMC_mc", 15, {38, 34}, "item46_mc").then({{"item47_mc", 1}}),
            then("f5", "potMC_mc/anim16_mc", 60, {{"potMC_mc", 17}}),
            arms("f5", "potMC_mc", 17, {37, 35}, "item47_mc"),
            then("f5", "potMC_mc/anim18_mc", 100, {{"plateMC_mc", 2}, {"potMC_mc", 19}}),
            stops("f5", "plateMC_mc", 1).whole(),
            then("f5", "plateMC_mc/show2_mc", 15, {{"plateMC_mc", 3}}),
            arms("f5", "plateMC_mc", 3, {31, 36}, kZone),
            then("f5", "plateMC_mc/serve4_mc", 80, {{"plateMC_mc", 5}}),
            then("f5", "plateMC_mc/finish5_mc", 21, {{"inst", 37}}),
            then("f5", "plateMC_mc/finish5_mc", 50, {{"plateMC_mc", 6}}),
            closes("f5", "plateMC_mc", 6),
        }};
    // The frame goes third and the sound last here, unlike in the table. The cut line for anim6_mc
    // on f2, with six frames, becomes six entries.
    for (const Sounds& s : kSounds)
        for (int f : s.frames) r.sounds.push_back({s.screen, s.when, f, s.sound});
    return r;
}

// Kept at namespace scope because registerRecipe is given its address, so the rows must not be a
// temporary or a local.
const Rows kRows = rows();

// The call is what matters, not the bool: it runs while the program's static objects are
// initialised. It must come after kFrame and kRows, which have to be built by then.
const bool registered = registerRecipe(kFrame, &kRows);

}  // namespace
}  // namespace cg::couscoussaladwithturkeyandarugula
