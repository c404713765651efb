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
// A drop zone's miss arrow of 0: the drag is sticky and has no miss.
constexpr int kSticky = 0;
constexpr int kAnyCount = -1;
// On the final screen the decorated dish moves over to make room for the buttons.
constexpr double kDishFinalX = 340;

// A frame that a step shows on an element, or plays on from.
struct Show {
    const char* name;
    int frame;
    bool plays;
};

class ChickenCordonBleu;
using Special = void (ChickenCordonBleu::*)();

enum class Handlers { PressAndRelease, PressOnly, None };

struct Entry {
    const char* label;
    Special first;                   // what the screen does before anything else, or null
    std::vector<const char*> homes;  // recorded for the return tweens
    std::vector<Show> shows;
    std::vector<const char*> zooms;
    const char* arms;
    int inst, arrow;
    Handlers handlers;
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
    bool hidesZone;  // the last drop hides `hitMc`, so that a press reaches `anim1` beneath
};

const PieceDrop kPieceDrops[] = {
    {"chickenpiece1", kAnyCount, kAnyCount, 2, false},
    {"chickenpiece2", 0, kAnyCount, 3, false},
    {"chickenpiece2", 1, 2, 4, false},
    {"butterPiece", 2, 3, 5, false},
    {"butterPiece", 3, 4, 6, true},
};
constexpr int kPieceDropped = 2;

// The drag items of `game2` to `game6`: picked up where they lie, dropped on their zone.
struct Drag {
    const char* screen;
    const char* item;
    const char* zone;
    int carryArrow;
    int missArrow;  // or kSticky
    std::vector<Show> hit;
    bool backHome;  // on a hit, put back home at once; else it stays where it was dropped
    const char* sound;
    bool last;  // the screen's last drop ends its handlers
};

const Drag kDrags[] = {
    {"game2", "itemMc4", "hitMc", 23, 6, {{"anim2", 2, false}}, true, nullptr, false},
    {"game2", "itemMc5", "animMc2", 8, 7, {{"animMc2", 2, true}}, true, nullptr, false},
    {"game2",
     "itemMc6",
     "hitMc",
     23,
     24,
     {{"anim2", 3, false}, {"powdermc", 2, false}},
     true,
     nullptr,
     true},
    {"game3", "itemMc7", "hitMc", 10, kSticky, {{"anim4", 2, true}}, false, "btns", true},
    {"game4", "itemMc8", "hitMc", 18, 12, {{"anim7", 15, true}}, true, "btns", false},
    {"game4", "itemMc10", "hitMc", 25, 13, {{"anim7", 25, true}}, true, nullptr, true},
    {"game5", "foodMc1", "hitMc", 25, kSticky, {{"anim5", 2, true}}, true, nullptr, false},
    {"game5", "foodMc2", "hitMc", 25, 7, {{"anim5", 31, true}}, true, nullptr, false},
    {"game5", "foodMc3", "hitMc", 25, 15, {{"anim5", 74, true}}, true, nullptr, false},
    {"game5", "foodMc4", "hitMc", 25, 16, {{"anim5", 125, true}}, true, nullptr, false},
    {"game5", "foodMc5", "hitMc", 25, 24, {{"anim5", 155, true}}, true, nullptr, false},
    {"game6", "foodMc8", "hitMc", 17, 27, {{"anim8", 2, true}}, true, nullptr, false},
    {"game6", "foodMc9", "hitMc1", 18, 7, {{"anim9", 2, true}}, true, nullptr, true},
};

// Elements pressed once: switches, the finished roll of `game1` and the decoration buttons.
struct Tap {
    const char* screen;
    const char* name;
    std::vector<Show> plays;
    // A decoration button stays armed but lets presses through; the others are disarmed.
    bool letsThrough;
    const char* sound;
    bool last;
};

const Tap kTaps[] = {
    {"game1", "anim1", {{"anim1", 7, false}}, false, nullptr, true},
    {"game4", "onMc", {{"anim7", 2, true}}, false, "btns", false},
    {"game5", "onMc1", {{"anim5", 196, true}}, false, "btns", true},
    {"game7", "decoMc1", {{"decoMc1", 2, true}, {"decoFood/deco1", 2, true}}, true, "btns", false},
    {"game7", "decoMc2", {{"decoMc2", 2, true}, {"decoFood/deco2", 2, true}}, true, "btns", false},
    {"game7", "decoMc3", {{"decoMc3", 2, true}, {"decoFood/deco3", 2, true}}, true, "btns", false},
    {"game7", "decoMc4", {{"decoMc4", 2, true}, {"decoFood/deco4", 2, true}}, true, "btns", true},
};

// The frames at which an animation plays an effect sound and plays on.
struct SoundCue {
    const char* screen;
    const char* path;
    int frame;
    const char* sound;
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
    const char* arms;  // or null
    int inst, arrow;   // 0 leaves them as they are
    const char* next;  // the screen it sends the game to, or null
    Special also;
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
    void endHandlers(const std::string& screen);
    void apply(const Show& s);
    void declareUses();

    void takePiece(const Source& s);
    void dropPiece(const PieceDrop& d, const Ref& piece);
    void landed(const Drag& d, const Ref& item);
    void missed(const Drag& d, const Ref& item);
    void tapped(const Tap& t, const Ref& button);

    int itemCount_ = 0;
};

const Entry kEntries[] = {
    {"game1",
     &ChickenCordonBleu::openBoard,
     {},
     {},
     {"anim1", "itemMc1", "itemMc2", "itemMc3"},
     "itemMc1",
     1,
     2,
     Handlers::PressAndRelease},
    {"game2",
     nullptr,
     {"itemMc4", "itemMc5", "itemMc6"},
     {{"powdermc", 2, false}},
     {"anim2", "itemMc4", "animMc2"},
     "itemMc4",
     6,
     6,
     Handlers::PressAndRelease},
    {"game3", nullptr, {}, {}, {}, "itemMc7", 8, 9, Handlers::PressAndRelease},
    {"game4",
     nullptr,
     {"itemMc8", "itemMc10"},
     {},
     {"anim7", "itemMc8", "itemMc10"},
     "onMc",
     9,
     11,
     Handlers::PressAndRelease},
    {"game5",
     nullptr,
     {"foodMc1", "foodMc2", "foodMc3", "foodMc4", "foodMc5"},
     {},
     {"anim5", "foodMc1", "foodMc2", "foodMc3", "foodMc4", "foodMc5"},
     "foodMc1",
     12,
     14,
     Handlers::PressAndRelease},
    {"game6",
     nullptr,
     {"foodMc8", "foodMc9"},
     {},
     {"anim8", "anim9"},
     "foodMc8",
     18,
     27,
     Handlers::PressAndRelease},
    {"game7",
     nullptr,
     {},
     {},
     {"decoMc1", "decoMc2", "decoMc3", "decoMc4", "decoFood"},
     "decoMc1",
     20,
     19,
     Handlers::PressOnly},
    {"final", &ChickenCordonBleu::moveDishAside, {}, {}, {}, nullptr, 0, 0, Handlers::None},
};

const StopCue kStopCues[] = {
    {"game1", "anim1/a2", 27, "itemMc2", 2, 3, nullptr, nullptr},
    {"game1", "anim1/a3", 16, "itemMc2", 0, 3, nullptr, &ChickenCordonBleu::chickenPiece2Again},
    {"game1", "anim1/a4", 16, "itemMc3", 3, 4, nullptr, nullptr},
    {"game1", "anim1/a5", 14, "itemMc3", 0, 4, nullptr, &ChickenCordonBleu::butterPieceAgain},
    {"game1", "anim1/a6", 11, "anim1", 4, 5, nullptr, nullptr},
    {"game1", "anim1/a7", 70, nullptr, 0, 0, "game2", nullptr},
    {"game2", "anim2/a2", 45, "itemMc5", 5, 7, nullptr, nullptr},
    {"game2", "animMc2", 58, "itemMc6", 7, 24, nullptr, &ChickenCordonBleu::crumbsReady},
    {"game2", "anim2/a3", 101, nullptr, 0, 0, "game3", nullptr},
    {"game3", "anim4", 59, nullptr, 0, 0, "game4", nullptr},
    {"game4", "anim7", 13, "itemMc8", 10, 12, nullptr, nullptr},
    {"game4", "anim7", 24, "itemMc10", 11, 13, nullptr, nullptr},
    {"game4", "anim7", 90, nullptr, 0, 0, "game5", nullptr},
    {"game5", "anim5", 25, "foodMc2", 13, 7, nullptr, nullptr},
    {"game5", "anim5", 68, "foodMc3", 14, 15, nullptr, nullptr},
    {"game5", "anim5", 119, "foodMc4", 15, 16, nullptr, nullptr},
    // Nothing is armed while the time bar inside `anim5` runs.
    {"game5", "anim5", 139, nullptr, 21, 0, nullptr, nullptr},
    {"game5", "anim5/timeBar", 101, nullptr, 0, 0, nullptr, &ChickenCordonBleu::timeUp},
    {"game5", "anim5", 152, "foodMc5", 16, 24, nullptr, nullptr},
    {"game5", "anim5", 194, "onMc1", 17, 26, nullptr, nullptr},
    {"game5", "anim5", 220, nullptr, 0, 0, "game6", nullptr},
    {"game6", "anim8", 35, "foodMc9", 19, 7, nullptr, nullptr},
    {"game6", "anim9", 82, nullptr, 0, 0, "game7", nullptr},
    {"game7", "decoMc1", 10, "decoMc2", 0, 20, nullptr, nullptr},
    {"game7", "decoMc2", 10, "decoMc3", 0, 21, nullptr, nullptr},
    {"game7", "decoMc3", 12, "decoMc4", 0, 22, nullptr, nullptr},
    {"game7", "decoMc4", 29, nullptr, 0, 0, "final", nullptr},
};

void ChickenCordonBleu::screens() {
    for (const Entry& e : kEntries) onEnter(e.label, [this, &e] { enter(e); });
    for (const SoundCue& c : kSoundCues)
        at(
            c.path, c.frame, [this, &c] { sound(c.sound); }, c.screen);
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
    for (const Show& s : e.shows) apply(s);
    Ref cover = el("animmc");
    iris(cover, kIrisSeconds);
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

void ChickenCordonBleu::endHandlers(const std::string& screen) {
    offPress(screen);
    offRelease(screen);
}

void ChickenCordonBleu::apply(const Show& s) {
    Ref e = el(s.name);
    if (s.plays)
        e.playFrom(s.frame);
    else
        e.show(s.frame);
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
    pickUp(piece, 5, kResting);
    piece.arm();
    el(s.source).arm(false).show(2);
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
    for (const Show& s : d.hit) apply(s);
    item.show(kUsed);
    if (d.backHome) putHome(item);
    arrow(kNoArrow);
    if (d.sound) sound(d.sound);
    if (d.last) endHandlers(d.screen);
}

void ChickenCordonBleu::missed(const Drag& d, const Ref& item) {
    stopDrag();
    item.show(kResting);
    arrow(d.missArrow);
    sendHome(item);
}

void ChickenCordonBleu::tapped(const Tap& t, const Ref& button) {
    if (t.last) endHandlers(t.screen);
    if (t.letsThrough)
        button.receptive(false);
    else
        button.arm(false);
    for (const Show& s : t.plays) apply(s);
    if (t.sound) sound(t.sound);
    arrow(kNoArrow);
}

// Names that the handlers and set-ups reach, for the lint.
void ChickenCordonBleu::declareUses() {
    Game& g = game();
    auto show = [&g](const Show& s, const char* screen) { g.uses(s.name, s.frame, screen); };
    int lastArrow = 0, lastInst = 0;
    auto hint = [&](int a, int i) {
        lastArrow = std::max(lastArrow, a);
        lastInst = std::max(lastInst, i);
    };
    for (const Entry& e : kEntries) {
        g.uses("animmc", 0, e.label);
        for (const char* n : e.homes) g.uses(n, 0, e.label);
        for (const Show& s : e.shows) show(s, e.label);
        for (const char* n : e.zooms) g.uses(n, 0, e.label);
        if (e.arms) g.uses(e.arms, 0, e.label);
        hint(e.arrow, e.inst);
    }
    g.uses("decoFood", 0, "final");
    for (const Source& s : kSources) {
        g.uses(s.source, 2, "game1");
        g.uses(s.piece, kPieceDropped, "game1");
    }
    for (const PieceDrop& d : kPieceDrops) g.uses("anim1", d.anim1Frame, "game1");
    g.uses("hitMc", 0, "game1");
    for (const Drag& d : kDrags) {
        g.uses(d.item, kUsed, d.screen);
        g.uses(d.zone, 0, d.screen);
        for (const Show& s : d.hit) show(s, d.screen);
        hint(std::max(d.carryArrow, d.missArrow), 0);
    }
    for (const Tap& t : kTaps)
        for (const Show& s : t.plays) show(s, t.screen);
    for (const StopCue& c : kStopCues) {
        if (c.arms) g.uses(c.arms, 0, c.screen);
        hint(c.arrow, c.inst);
    }
    g.uses("powdermc", 1, "game2");
    g.uses("anim5", 142, "game5");
    g.uses("arrowMc", lastArrow);
    g.uses("inst", lastInst);
}

const bool registered =
    registerRecipe("chickencordonbleu", [] { return std::make_unique<ChickenCordonBleu>(); });

}  // namespace
}  // namespace cg
