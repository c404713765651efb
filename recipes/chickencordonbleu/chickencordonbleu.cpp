// Chicken cordon bleu: the title, then `game1` to `game7` and `final`. Every screen opens with an
// iris on its cover `animmc` while its new items zoom in. Each step's element is armed by the
// animation of the step before, and each screen's last animation sends the game on from its own
// script. The drags of `game1`, `game3` and the first food of `game5` are sticky: a release away
// from the drop zone leaves the item on the pointer. Every other item that misses flies back to
// where it stood on entering its screen.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "kit/recipe_game.h"

namespace cg {
namespace {

constexpr double kIrisSeconds = 0.8;
constexpr double kZoomSeconds = 1;
constexpr int kNoArrow = 1;
constexpr int kResting = 1, kHeld = 2, kUsed = 3;
// The miss arrow of a sticky drag, which has no miss: the item stays on the pointer.
constexpr int kSticky = 0;
constexpr int kAnyCount = -1;
// On the final screen the decorated dish moves over to make room for the buttons.
constexpr double kDishFinalX = 340;

// A frame that a step shows on an element, or plays on from.
class ChickenCordonBleu;
using Special = void (ChickenCordonBleu::*)();

enum class Handlers { PressAndRelease, PressOnly, None };

struct Entry {
    const char* label;
    Special first = nullptr;         // what the screen does before anything else
    std::vector<const char*> homes;  // recorded for the return tweens
    std::vector<FrameChange> shows;
    std::vector<const char*> zooms;
    const char* arms = nullptr;
    int inst = 0, arrow = 0;
    Handlers handlers = Handlers::PressAndRelease;
};

// `game1`: a press on a source starts carrying its piece, which waits parked until then.
struct Source {
    const char* source;
    const char* piece;
};

const Source kSources[] = {
    {"itemMc1", "chickenpiece1"},
    {"itemMc2", "chickenpiece2"},
    {"itemMc3", "butterPiece"},
};

// `game1`: the five drops on `hitMc`, told apart by `itemCount`; each shows the next frame of
// `anim1`, whose animation there arms the next source.
struct PieceDrop {
    const char* piece;
    int count;       // the itemCount at which the drop counts, or kAnyCount
    int countAfter;  // or kAnyCount to leave it
    int anim1Frame;
    bool hidesZone = false;  // so that a press reaches `anim1` beneath `hitMc`
};

const PieceDrop kPieceDrops[] = {
    {"chickenpiece1", kAnyCount, kAnyCount, 2},
    {"chickenpiece2", 0, kAnyCount, 3},
    {"chickenpiece2", 1, 2, 4},
    {"butterPiece", 2, 3, 5},
    {"butterPiece", 3, 4, 6, true},
};
constexpr int kSourceTaken = 2, kPieceDropped = 2;
constexpr int kArrowAtBoard = 5;

// Where a drag item rests once it has been dropped.
enum class Rest { Home, WhereDropped };
constexpr bool kLast = true;  // the screen's last step ends its handlers

// The drag items of `game2` to `game6`: picked up where they lie, dropped on their zone.
struct Drag {
    const char* screen;
    const char* item;
    const char* zone;
    int carryArrow;
    int missArrow;  // or kSticky
    std::vector<FrameChange> hit;
    Rest rest = Rest::Home;
    const char* sound = nullptr;
    bool last = false;
};

const Drag kDrags[] = {
    {"game2", "itemMc4", "hitMc", 23, 6, {{"anim2", 2, Shows}}},
    {"game2", "itemMc5", "animMc2", 8, 7, {{"animMc2", 2, Plays}}},
    {"game2",
     "itemMc6",
     "hitMc",
     23,
     24,
     {{"anim2", 3, Shows}, {"powdermc", 2, Shows}},
     Rest::Home,
     nullptr,
     kLast},
    {"game3",
     "itemMc7",
     "hitMc",
     10,
     kSticky,
     {{"anim4", 2, Plays}},
     Rest::WhereDropped,
     "btns",
     kLast},
    {"game4", "itemMc8", "hitMc", 18, 12, {{"anim7", 15, Plays}}, Rest::Home, "btns"},
    {"game4", "itemMc10", "hitMc", 25, 13, {{"anim7", 25, Plays}}, Rest::Home, nullptr, kLast},
    {"game5", "foodMc1", "hitMc", 25, kSticky, {{"anim5", 2, Plays}}},
    {"game5", "foodMc2", "hitMc", 25, 7, {{"anim5", 31, Plays}}},
    {"game5", "foodMc3", "hitMc", 25, 15, {{"anim5", 74, Plays}}},
    {"game5", "foodMc4", "hitMc", 25, 16, {{"anim5", 125, Plays}}},
    {"game5", "foodMc5", "hitMc", 25, 24, {{"anim5", 155, Plays}}},
    {"game6", "foodMc8", "hitMc", 17, 27, {{"anim8", 2, Plays}}},
    {"game6", "foodMc9", "hitMc1", 18, 7, {{"anim9", 2, Plays}}, Rest::Home, nullptr, kLast},
};

// What a tapped element becomes: disarmed, or (a decoration button) still armed but letting
// every press through.
enum class Spent { Disarmed, LetsThrough };

// Elements pressed once: switches, the finished roll of `game1` and the decoration buttons.
struct Tap {
    const char* screen;
    const char* name;
    std::vector<FrameChange> plays;
    Spent spent = Spent::Disarmed;
    const char* sound = nullptr;
    bool last = false;
};

const Tap kTaps[] = {
    {"game1", "anim1", {{"anim1", 7, Shows}}, Spent::Disarmed, nullptr, kLast},
    {"game4", "onMc", {{"anim7", 2, Plays}}, Spent::Disarmed, "btns"},
    {"game5", "onMc1", {{"anim5", 196, Plays}}, Spent::Disarmed, "btns", kLast},
    {"game7",
     "decoMc1",
     {{"decoMc1", 2, Plays}, {"decoFood/deco1", 2, Plays}},
     Spent::LetsThrough,
     "btns"},
    {"game7",
     "decoMc2",
     {{"decoMc2", 2, Plays}, {"decoFood/deco2", 2, Plays}},
     Spent::LetsThrough,
     "btns"},
    {"game7",
     "decoMc3",
     {{"decoMc3", 2, Plays}, {"decoFood/deco3", 2, Plays}},
     Spent::LetsThrough,
     "btns"},
    {"game7",
     "decoMc4",
     {{"decoMc4", 2, Plays}, {"decoFood/deco4", 2, Plays}},
     Spent::LetsThrough,
     "btns",
     kLast},
};

// The animation inside frame N of a picture such as `anim1` is named aN.
const SoundCue kSoundCues[] = {
    {"game1", "anim1/a5", 4, "mix"},   {"game1", "anim1/a6", 3, "mix"},
    {"game2", "anim2/a2", 9, "mix"},   {"game2", "animMc2", 22, "mix"},
    {"game2", "anim2/a3", 7, "mixer"}, {"game4", "anim7", 31, "mix"},
    {"game5", "anim5", 5, "mix"},      {"game5", "anim5", 88, "oil"},
    {"game6", "anim9", 28, "oil"},
};

// The frames at which an animation stops and hands the player the next element, or sends the
// game on to the next screen.
struct StopCue {
    const char* screen;
    const char* path;
    int frame;
    const char* arms;            // or null
    int inst, arrow;             // 0 leaves them as they are
    const char* next = nullptr;  // the screen it sends the game to
    Special also = nullptr;
};

class ChickenCordonBleu : public RecipeGame {
  public:
    ChickenCordonBleu() : RecipeGame("chickencordonbleu") {}

    // Steps particular to one screen, named in the tables.
    void openBoard();
    void chickenPiece2Again();
    void butterPieceAgain();
    void crumbsReady() { el("powdermc").show(1); }
    void timeUp() { el("anim5").playFrom(142); }
    void moveDishAside() {
        Ref dish = el("decoFood");
        dish.moveTo(kDishFinalX, dish.y());
    }

  protected:
    void screens() override;

  private:
    void enter(const Entry& e);
    void press(const std::string& screen, Element* target);
    void release(const std::string& screen, Element* target);
    void declareUses();

    void takePiece(const Source& s);
    void dropPiece(const PieceDrop& d, const Ref& piece);
    void landed(const Drag& d, const Ref& item);
    void missed(const Drag& d, const Ref& item);
    void tapped(const Tap& t, const Ref& button);

    int itemCount_ = 0;
};

const Entry kEntries[] = {
    {.label = "game1",
     .first = &ChickenCordonBleu::openBoard,
     .zooms = {"anim1", "itemMc1", "itemMc2", "itemMc3"},
     .arms = "itemMc1",
     .inst = 1,
     .arrow = 2},
    {.label = "game2",
     .homes = {"itemMc4", "itemMc5", "itemMc6"},
     .shows = {{"powdermc", 2, Shows}},
     .zooms = {"anim2", "itemMc4", "animMc2"},
     .arms = "itemMc4",
     .inst = 6,
     .arrow = 6},
    {.label = "game3", .arms = "itemMc7", .inst = 8, .arrow = 9},
    {.label = "game4",
     .homes = {"itemMc8", "itemMc10"},
     .zooms = {"anim7", "itemMc8", "itemMc10"},
     .arms = "onMc",
     .inst = 9,
     .arrow = 11},
    {.label = "game5",
     .homes = {"foodMc1", "foodMc2", "foodMc3", "foodMc4", "foodMc5"},
     .zooms = {"anim5", "foodMc1", "foodMc2", "foodMc3", "foodMc4", "foodMc5"},
     .arms = "foodMc1",
     .inst = 12,
     .arrow = 14},
    {.label = "game6",
     .homes = {"foodMc8", "foodMc9"},
     .zooms = {"anim8", "anim9"},
     .arms = "foodMc8",
     .inst = 18,
     .arrow = 27},
    {.label = "game7",
     .zooms = {"decoMc1", "decoMc2", "decoMc3", "decoMc4", "decoFood"},
     .arms = "decoMc1",
     .inst = 20,
     .arrow = 19,
     .handlers = Handlers::PressOnly},
    {.label = "final", .first = &ChickenCordonBleu::moveDishAside, .handlers = Handlers::None},
};

const StopCue kStopCues[] = {
    {"game1", "anim1/a2", 27, "itemMc2", 2, 3},
    {"game1", "anim1/a3", 16, "itemMc2", 0, 3, nullptr, &ChickenCordonBleu::chickenPiece2Again},
    {"game1", "anim1/a4", 16, "itemMc3", 3, 4},
    {"game1", "anim1/a5", 14, "itemMc3", 0, 4, nullptr, &ChickenCordonBleu::butterPieceAgain},
    {"game1", "anim1/a6", 11, "anim1", 4, 5},
    {"game1", "anim1/a7", 70, nullptr, 0, 0, "game2"},
    {"game2", "anim2/a2", 45, "itemMc5", 5, 7},
    {"game2", "animMc2", 58, "itemMc6", 7, 24, nullptr, &ChickenCordonBleu::crumbsReady},
    {"game2", "anim2/a3", 101, nullptr, 0, 0, "game3"},
    {"game3", "anim4", 59, nullptr, 0, 0, "game4"},
    {"game4", "anim7", 13, "itemMc8", 10, 12},
    {"game4", "anim7", 24, "itemMc10", 11, 13},
    {"game4", "anim7", 90, nullptr, 0, 0, "game5"},
    {"game5", "anim5", 25, "foodMc2", 13, 7},
    {"game5", "anim5", 68, "foodMc3", 14, 15},
    {"game5", "anim5", 119, "foodMc4", 15, 16},
    // Nothing is armed while the time bar inside `anim5` runs.
    {"game5", "anim5", 139, nullptr, 21, 0},
    {"game5", "anim5/timeBar", 101, nullptr, 0, 0, nullptr, &ChickenCordonBleu::timeUp},
    {"game5", "anim5", 152, "foodMc5", 16, 24},
    {"game5", "anim5", 194, "onMc1", 17, 26},
    {"game5", "anim5", 220, nullptr, 0, 0, "game6"},
    {"game6", "anim8", 35, "foodMc9", 19, 7},
    {"game6", "anim9", 82, nullptr, 0, 0, "game7"},
    {"game7", "decoMc1", 10, "decoMc2", 0, 20},
    {"game7", "decoMc2", 10, "decoMc3", 0, 21},
    {"game7", "decoMc3", 12, "decoMc4", 0, 22},
    {"game7", "decoMc4", 29, nullptr, 0, 0, "final"},
};

void ChickenCordonBleu::screens() {
    for (const Entry& e : kEntries) onEnter(e.label, [this, &e] { enter(e); });
    soundCues(kSoundCues);
    for (const StopCue& c : kStopCues) {
        at(
            c.path, c.frame,
            [this, &c](Element& self) {
                self.stop();
                if (c.also) (this->*c.also)();
                if (c.arms) el(c.arms).arm();
                if (c.inst) inst(c.inst);
                if (c.arrow) arrow(c.arrow);
                if (c.next) gotoScreen(c.next);
            },
            c.screen);
    }
    // The decoration buttons rest on frame 1, where a press on any of their parts is a press on
    // the button.
    for (const char* button : {"decoMc1", "decoMc2", "decoMc3", "decoMc4"})
        at(
            button, 1,
            [](Element& self) {
                self.stop();
                self.setInnerTransparent(true);
            },
            "game7");
    declareUses();
}

void ChickenCordonBleu::enter(const Entry& e) {
    if (e.first) (this->*e.first)();
    for (const char* name : e.homes) recordHomes({name});
    for (const FrameChange& c : e.shows) apply(c);
    iris(el("animmc"), kIrisSeconds);
    for (const char* name : e.zooms) zoom(el(name), kZoomSeconds);
    if (e.arms) el(e.arms).arm();
    if (e.inst) inst(e.inst);
    if (e.arrow) arrow(e.arrow);
    const std::string screen = e.label;
    if (e.handlers != Handlers::None)
        onPress(screen, [this, screen](Element* t) { press(screen, t); });
    if (e.handlers == Handlers::PressAndRelease)
        onRelease(screen, [this, screen](Element* t) { release(screen, t); });
}

// The rows of one screen name different elements, so at most one of them acts on a press.
void ChickenCordonBleu::press(const std::string& screen, Element* target) {
    if (screen == "game1")
        for (const Source& s : kSources)
            if (is(target, s.source) && el(s.source).armed()) takePiece(s);
    for (const Drag& d : kDrags) {
        if (d.screen != screen || !is(target, d.item)) continue;
        Ref item = el(d.item);
        if (item.armed()) pickUp(item, d.carryArrow, kHeld);
    }
    for (const Tap& t : kTaps) {
        if (t.screen != screen || !is(target, t.name)) continue;
        Ref button = el(t.name);
        if (button.armed()) tapped(t, button);
    }
}

void ChickenCordonBleu::release(const std::string& screen, Element* target) {
    if (screen == "game1") {
        // A hit disarms the piece, so at most one of the drops acts.
        for (const PieceDrop& d : kPieceDrops) {
            if (!is(target, d.piece)) continue;
            Ref piece = el(d.piece);
            const bool counts = d.count == kAnyCount || d.count == itemCount_;
            if (piece.armed() && counts && hit(piece, el("hitMc"))) dropPiece(d, piece);
        }
        return;
    }
    for (const Drag& d : kDrags) {
        if (d.screen != screen || !is(target, d.item)) continue;
        Ref item = el(d.item);
        if (!item.armed()) continue;
        if (hit(item, el(d.zone)))
            landed(d, item);
        else if (d.missArrow != kSticky)
            missed(d, item);
    }
}

void ChickenCordonBleu::takePiece(const Source& s) {
    Ref piece = el(s.piece);
    pickUp(piece, kArrowAtBoard, kResting);
    piece.arm();
    el(s.source).arm(false).show(kSourceTaken);
}

void ChickenCordonBleu::dropPiece(const PieceDrop& d, const Ref& piece) {
    if (d.countAfter != kAnyCount) itemCount_ = d.countAfter;
    stopDrag();
    piece.arm(false).receptive(false);
    el("anim1").show(d.anim1Frame);
    if (d.hidesZone) el("hitMc").visible(false);
    sound("btns");
    piece.show(kPieceDropped);
    arrow(kNoArrow);
}

// A new roll: no piece is on the board yet, and the finished roll is pressed wherever its
// animation draws it.
void ChickenCordonBleu::openBoard() {
    itemCount_ = 0;
    el("anim1").innerTransparent();
}

void ChickenCordonBleu::chickenPiece2Again() {
    itemCount_ = 1;
    el("chickenpiece2").receptive();
}

// `butterPiece` waits where it was dropped, pointer-receptive but unarmed: armed there, a tap on it
// would count as the last drop without carrying it, and the press on `itemMc3` arms it anyway.
void ChickenCordonBleu::butterPieceAgain() {
    el("butterPiece").receptive();
}

void ChickenCordonBleu::landed(const Drag& d, const Ref& item) {
    stopDrag();
    item.arm(false).receptive(false);
    for (const FrameChange& c : d.hit) apply(c);
    item.show(kUsed);
    if (d.rest == Rest::Home) putHome(item);
    arrow(kNoArrow);
    if (d.sound) sound(d.sound);
    if (d.last) offHandlers(d.screen);
}

void ChickenCordonBleu::missed(const Drag& d, const Ref& item) {
    stopDrag();
    item.show(kResting);
    arrow(d.missArrow);
    sendHome(item);
}

void ChickenCordonBleu::tapped(const Tap& t, const Ref& button) {
    if (t.last) offHandlers(t.screen);
    if (t.spent == Spent::LetsThrough)
        button.receptive(false);
    else
        button.arm(false);
    for (const FrameChange& c : t.plays) apply(c);
    if (t.sound) sound(t.sound);
    arrow(kNoArrow);
}

// Names that the handlers and set-ups reach, for the lint.
void ChickenCordonBleu::declareUses() {
    Game& g = game();
    auto change = [&g](const FrameChange& c, const char* screen) {
        g.uses(c.name, c.frame, screen);
    };
    for (const Entry& e : kEntries) {
        g.uses("animmc", 0, e.label);
        for (const char* n : e.homes) g.uses(n, 0, e.label);
        for (const FrameChange& c : e.shows) change(c, e.label);
        for (const char* n : e.zooms) g.uses(n, 0, e.label);
        if (e.arms) g.uses(e.arms, 0, e.label);
        usesHint(e.arrow, e.inst);
    }
    g.uses("decoFood", 0, "final");
    for (const Source& s : kSources) {
        g.uses(s.source, kSourceTaken, "game1");
        g.uses(s.piece, kPieceDropped, "game1");
    }
    for (const PieceDrop& d : kPieceDrops) g.uses("anim1", d.anim1Frame, "game1");
    g.uses("hitMc", 0, "game1");
    for (const Drag& d : kDrags) {
        g.uses(d.item, kUsed, d.screen);
        g.uses(d.zone, 0, d.screen);
        for (const FrameChange& c : d.hit) change(c, d.screen);
        usesHint(std::max(d.carryArrow, d.missArrow), 0);
    }
    for (const Tap& t : kTaps)
        for (const FrameChange& c : t.plays) change(c, t.screen);
    for (const StopCue& c : kStopCues) {
        if (c.arms) g.uses(c.arms, 0, c.screen);
        usesHint(c.arrow, c.inst);
    }
    g.uses("powdermc", 1, "game2");
    g.uses("anim5", 142, "game5");
}

const bool registered =
    registerRecipe("chickencordonbleu", [] { return std::make_unique<ChickenCordonBleu>(); });

}  // namespace
}  // namespace cg
