// Steak au poivre: the title, two shopping screens, then `game1` to `game7`, the decoration screen
// `decoPage` and `final`. Every screen but `purchasePagenow` opens with the blinds on its cover
// `maskAnim`. Each step's element is armed by the animation of the step before, and each screen's
// last animation sends the game on from its own script. The goods of the shop and the pieces taken
// from a plate are sticky drags: a release away from the drop zone leaves them on the pointer. The
// foods that miss fly back to where they stood on entering their screen.
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kit/recipe_game.h"

namespace cg {
namespace {

constexpr double kBlindsSeconds = 1;
constexpr int kNoArrow = 1;
constexpr int kResting = 1, kUsed = 3;
constexpr int kBagged = 3, kPieceDropped = 2;
constexpr int kClosingText = 108;
constexpr int kSimmerOn = 32;
constexpr int kPressed = 2;

// A frame that a step shows on an element, or plays on from.
// A field of the recipe game that tells a multi-use element's sub-steps apart, and a value of it.
struct Count {
    const char* field = nullptr;
    int value = 0;
};

class SteakAuPoivre;
using Special = void (SteakAuPoivre::*)();

enum class Handlers { PressAndRelease, PressOnly, None };

struct Entry {
    const char* label;
    bool blinds = true;
    Special first = nullptr;
    std::vector<const char*> homes;  // recorded for the return tweens
    std::vector<Count> resets;
    std::vector<const char*> arms;
    std::vector<const char*> pressedWhole;  // pressed by name, whatever part is under the pointer
    int inst = 0, arrow = 0;
    Handlers handlers = Handlers::PressAndRelease;
};

// The five goods of the shop, bagged one after the other; the last one lets the shopkeeper speak
// again instead of arming a next good.
struct Good {
    const char* item;
    const char* bagged;
    int dreamFrame;  // 0 hides the wish
    const char* next;
};

const Good kGoods[] = {
    {"itemClip1", "bagMc/b1", 2, "itemClip2"}, {"itemClip2", "bagMc/b2", 3, "itemClip3"},
    {"itemClip3", "bagMc/b3", 4, "itemClip4"}, {"itemClip4", "bagMc/b4", 5, "itemClip5"},
    {"itemClip5", "bagMc/b5", 0, nullptr},
};

constexpr bool kLast = true;  // the screen's last step ends its handlers

// How a missed food flies home: the recipe's tween, or the quick straight one of the oil.
enum class Flight { Default, Quick };
constexpr double kQuickSeconds = 0.3;

// The foods: picked up where they lie, dropped on the screen's `hitMc`, then back home.
struct Drag {
    const char* screen;
    const char* item;
    int carryArrow;
    int missArrow;
    std::vector<FrameChange> hit;
    bool hides = false;  // used up: hidden once it is in
    const char* sound = nullptr;
    bool last = false;
    Flight flight = Flight::Default;
};

constexpr bool kHides = true;

const Drag kDrags[] = {
    {"game1", "foodMc1", 4, 2, {{"anim_mc", 2, Plays}}},
    {"game1", "foodMc2", 4, 3, {{"anim_mc", 66, Plays}}, false, nullptr, kLast},
    {"game2", "itemMc1", 7, 5, {{"anim1", 2, Shows}}, false, "btn2", false, Flight::Quick},
    {"game3", "foodMc3", 12, 9, {{"stoveMc", 3, Shows}}},
    {"game3", "foodMc4", 12, 10, {{"stoveMc", 4, Shows}}},
    {"game4", "foodMc5", 12, 13, {{"stoveMc", 7, Shows}}, kHides},
    {"game4", "foodMc6", 12, 14, {{"stoveMc", 8, Shows}}, kHides},
    {"game4", "foodMc7", 12, 15, {{"stoveMc", 9, Shows}}, kHides},
    {"game4", "spClip", 12, 16, {{"stoveMc", 10, Shows}}, kHides, nullptr, kLast},
    {"game5", "foodMc8", 12, 17, {{"stoveMc", 12, Shows}}, kHides, nullptr, kLast},
    {"game6", "foodMc9", 19, 18, {{"stoveAnim", 2, Plays}}, kHides, nullptr, kLast},
};

// A plate of two pieces: a press on it, while its counter allows, starts carrying the next piece,
// which waits parked until then; the piece counts only over `hitMc`.
struct Piece {
    const char* screen;
    const char* source;
    const char* piece;
    Count when;
    int carryArrow;
    int sourceTaken;  // the plate's frame once the piece is taken, or 0
    std::vector<FrameChange> carrying;
    const char* pressSound;
    const char* dropSound;  // the seared steaks sound as they are taken, not as they land
    int countAfter;
    FrameChange dropped;
    bool last = false;
};

const Piece kPieces[] = {
    {"game2",
     "plateMc",
     "chickenpiece1",
     {"chickenCount", 0},
     7,
     0,
     {{"anim1", 3, Shows}},
     nullptr,
     "btn2",
     10,
     {"anim1", 4, Shows}},
    {"game2",
     "plateMc",
     "chickenpiece2",
     {"chickenCount", 1},
     7,
     0,
     {{"anim1", 5, Shows}},
     nullptr,
     "btn2",
     10,
     {"anim1", 6, Shows},
     kLast},
    {"game3",
     "chickenClip",
     "chickMc",
     {"chickencount", 0},
     12,
     2,
     {},
     "btn2",
     nullptr,
     2,
     {"stoveMc", 5, Shows}},
    {"game3",
     "chickenClip",
     "chickMc1",
     {"chickencount", 1},
     12,
     3,
     {},
     "btn2",
     nullptr,
     2,
     {"stoveMc", 6, Shows},
     kLast},
    {"game7",
     "plateMc1",
     "chickenpiece3",
     {"chickenCount1", 0},
     21,
     0,
     {{"anim2", 2, Shows}},
     nullptr,
     "btn2",
     10,
     {"anim2", 3, Shows}},
    {"game7",
     "plateMc1",
     "chickenpiece4",
     {"chickenCount1", 1},
     21,
     0,
     {{"anim2", 4, Shows}},
     nullptr,
     "btn2",
     10,
     {"anim2", 5, Shows},
     kLast},
};

// What a tapped element becomes: disarmed, or (the stove switch) still armed but letting every
// press through.
enum class Spent { Disarmed, LetsThrough };

// Elements pressed once: the stove switch and the decoration buttons.
struct Tap {
    const char* screen;
    const char* name;
    Count when;     // no field: whenever it is armed
    Count setting;  // no field: none
    std::vector<FrameChange> plays;
    Spent spent = Spent::Disarmed;
    const char* sound = nullptr;
    bool last = false;
};

const Tap kTaps[] = {
    {"game3",
     "onMc",
     {"count", 0},
     {"count", 2},
     {{"stoveMc", 2, Shows}},
     Spent::LetsThrough,
     "btn2"},
    {"decoPage", "decoMc1", {}, {}, {{"decoMc1", kPressed, Plays}, {"finalMc/deco1", 2, Plays}}},
    {"decoPage", "decoMc2", {}, {}, {{"decoMc2", kPressed, Plays}, {"finalMc/deco2", 2, Plays}}},
    {"decoPage",
     "decoMc3",
     {},
     {},
     {{"decoMc3", kPressed, Plays}, {"finalMc/deco3", 2, Plays}},
     Spent::Disarmed,
     nullptr,
     kLast},
};

// The frames at which an animation stops and hands the player the next element, or sends the
// game on to the next screen.
struct StopCue {
    const char* screen;
    const char* path;
    int frame;
    std::vector<const char*> arms;
    int inst = 0, arrow = 0;  // 0 leaves them as they are
    Count setting;
    const char* next = nullptr;  // the screen it sends the game to
    Special also = nullptr;
};

class SteakAuPoivre : public RecipeGame {
  public:
    SteakAuPoivre() : RecipeGame("steakaupoivre") {}

    // Steps particular to one screen, named in the tables.
    void openShop();
    void offerPlay() { el("playBut1").visible(true); }
    void simmerOn() { el("stoveAnim").playFrom(kSimmerOn); }

  protected:
    void screens() override;

  private:
    void enter(const Entry& e);
    void press(const std::string& screen, Element* target);
    void release(const std::string& screen, Element* target);
    bool holds(const Count& c) const { return !c.field || count(c.field) == c.value; }
    int count(const std::string& field) const;
    void set(const Count& c) {
        if (c.field) counts_[c.field] = c.value;
    }
    void declareUses();

    void bag(const Good& g, const Ref& item);
    void landed(const Drag& d, const Ref& item);
    void missed(const Drag& d, const Ref& item);
    void takePiece(const Piece& p);
    void dropPiece(const Piece& p, const Ref& piece);
    void tapped(const Tap& t, const Ref& button);

    std::map<std::string, int> counts_;
};

const Entry kEntries[] = {
    {.label = "purchasePage", .handlers = Handlers::None},
    {.label = "purchasePagenow", .blinds = false, .first = &SteakAuPoivre::openShop},
    {.label = "game1", .homes = {"foodMc1", "foodMc2"}, .arms = {"foodMc1"}, .inst = 1, .arrow = 2},
    {.label = "game2",
     .homes = {"itemMc1"},
     .resets = {{"chickenCount", 0}},
     .arms = {"itemMc1"},
     .pressedWhole = {"plateMc"},
     .inst = 3,
     .arrow = 5},
    {.label = "game3",
     .homes = {"foodMc3", "foodMc4"},
     .resets = {{"chickencount", 0}, {"count", 0}},
     .arms = {"onMc"},
     .pressedWhole = {"chickenClip"},
     .inst = 5,
     .arrow = 8},
    {.label = "game4",
     .homes = {"foodMc5", "foodMc6", "foodMc7", "spClip"},
     .arms = {"foodMc5"},
     .inst = 9,
     .arrow = 13},
    {.label = "game5", .homes = {"foodMc8"}, .arms = {"foodMc8"}, .inst = 13, .arrow = 17},
    {.label = "game6", .homes = {"foodMc9"}, .arms = {"foodMc9"}, .inst = 14, .arrow = 18},
    {.label = "game7",
     .resets = {{"chickenCount1", 0}},
     .arms = {"plateMc1"},
     .pressedWhole = {"plateMc1"},
     .inst = 15,
     .arrow = 20},
    {.label = "decoPage",
     .arms = {"decoMc1"},
     .pressedWhole = {"decoMc1", "decoMc2", "decoMc3"},
     .inst = 16,
     .arrow = 22,
     .handlers = Handlers::PressOnly},
    {.label = "final", .handlers = Handlers::None},
};

const StopCue kStopCues[] = {
    {"purchasePage", "purchaseitem50_287", 8, {}, 0, 0, {}, "purchasePagenow"},
    {"purchasePagenow", "textclipMc", 106, {"itemClip1"}},
    {"purchasePagenow", "textclipMc", 217, {}, 0, 0, {}, nullptr, &SteakAuPoivre::offerPlay},
    {"game1", "anim_mc", 59, {"foodMc2"}, 2, 3},
    {"game1", "anim_mc", 165, {}, 0, 0, {}, "game2"},
    // The animation inside frame N of a picture such as `anim1` is named aN, of `stoveMc` sN.
    {"game2", "anim1/a2", 45, {"plateMc"}, 4, 6},
    {"game2", "anim1/a4", 61, {"plateMc"}, 4, 6, {"chickenCount", 1}},
    {"game2", "anim1/a6", 71, {}, 0, 0, {}, "game3"},
    {"game3", "stoveMc/s2", 12, {"foodMc3"}, 6, 9},
    {"game3", "stoveMc/s3", 11, {"foodMc4"}, 7, 10},
    {"game3", "stoveMc/s4", 56, {"chickenClip"}, 8, 11},
    {"game3", "stoveMc/s5", 12, {"chickenClip"}, 8, 11, {"chickencount", 1}},
    {"game3", "stoveMc/s6", 33, {}, 0, 0, {}, "game4"},
    {"game4", "stoveMc/s7", 38, {"foodMc6"}, 10, 14},
    {"game4", "stoveMc/s8", 54, {"foodMc7"}, 11, 15},
    {"game4", "stoveMc/s9", 47, {"spClip"}, 12, 16},
    {"game4", "stoveMc/s10", 95, {}, 0, 0, {}, "game5"},
    {"game5", "stoveMc/s12", 80, {}, 0, 0, {}, "game6"},
    // The pan simmers under its lid while the timer inside `stoveAnim` runs.
    {"game6", "stoveAnim", 30, {}},
    {"game6", "stoveAnim/waitMc", 65, {}, 0, 0, {}, nullptr, &SteakAuPoivre::simmerOn},
    {"game6", "stoveAnim", 59, {}, 0, 0, {}, "game7"},
    {"game7", "anim2/a3", 16, {"plateMc1", "chickenpiece4"}, 0, 20, {"chickenCount1", 1}},
    {"game7", "anim2/a5", 26, {}, 0, 0, {}, "decoPage"},
    {"decoPage", "finalMc/deco1", 14, {"decoMc2"}, 0, 23},
    {"decoPage", "finalMc/deco2", 14, {"decoMc3"}, 0, 24},
    {"decoPage", "decoMc3", 25, {}, 0, 0, {}, "final"},
};

void SteakAuPoivre::screens() {
    for (const Entry& e : kEntries) onEnter(e.label, [this, &e] { enter(e); });
    for (const StopCue& c : kStopCues) {
        at(
            c.path, c.frame,
            [this, &c](Element& self) {
                self.stop();
                if (c.also) (this->*c.also)();
                for (const char* name : c.arms) el(name).arm();
                set(c.setting);
                if (c.inst) inst(c.inst);
                if (c.arrow) arrow(c.arrow);
                if (c.next) gotoScreen(c.next);
            },
            c.screen);
    }
    declareUses();
}

void SteakAuPoivre::enter(const Entry& e) {
    if (e.blinds) blinds(el("maskAnim"), kBlindsSeconds);
    for (const char* name : e.homes) recordHomes({name});
    for (const Count& c : e.resets) set(c);
    if (e.first) (this->*e.first)();
    for (const char* name : e.arms) el(name).arm();
    for (const char* name : e.pressedWhole) el(name).innerTransparent();
    if (e.inst) inst(e.inst);
    if (e.arrow) arrow(e.arrow);
    const std::string screen = e.label;
    if (e.handlers != Handlers::None)
        onPress(screen, [this, screen](Element* t) { press(screen, t); });
    if (e.handlers == Handlers::PressAndRelease)
        onRelease(screen, [this, screen](Element* t) { release(screen, t); });
}

// The shopkeeper talks first; the bag is empty and the wish shows the first good.
void SteakAuPoivre::openShop() {
    el("playBut1").visible(false);
    el("textclipMc").playFrom(1);
    for (const Good& g : kGoods) el(g.bagged).visible(false);
    el("dreamMc").show(1);
}

int SteakAuPoivre::count(const std::string& field) const {
    auto it = counts_.find(field);
    return it == counts_.end() ? 0 : it->second;
}

// Every action disarms what it used, so at most one row acts on a press.
void SteakAuPoivre::press(const std::string& screen, Element* target) {
    if (screen == "purchasePagenow") {
        for (const Good& g : kGoods) {
            Ref item = el(g.item);
            if (!is(target, g.item) || !item.armed()) continue;
            startDrag(item);
            item.front();
        }
        if (is(target, "playBut1")) {
            offHandlers(screen);
            gotoScreen("game1");
        }
        return;
    }
    for (const Drag& d : kDrags) {
        if (d.screen != screen || !is(target, d.item)) continue;
        Ref item = el(d.item);
        if (item.armed()) pickUp(item, d.carryArrow);
    }
    for (const Tap& t : kTaps) {
        if (t.screen != screen || !is(target, t.name)) continue;
        Ref button = el(t.name);
        if (button.armed() && holds(t.when)) tapped(t, button);
    }
    for (const Piece& p : kPieces)
        if (p.screen == screen && is(target, p.source) && el(p.source).armed() && holds(p.when))
            takePiece(p);
}

void SteakAuPoivre::release(const std::string& screen, Element* target) {
    if (screen == "purchasePagenow") {
        for (const Good& g : kGoods) {
            Ref item = el(g.item);
            if (is(target, g.item) && item.armed() && hit(item, el("hitMc"))) bag(g, item);
        }
        return;
    }
    for (const Drag& d : kDrags) {
        if (d.screen != screen || !is(target, d.item)) continue;
        Ref item = el(d.item);
        if (!item.armed()) continue;
        if (hit(item, el("hitMc")))
            landed(d, item);
        else
            missed(d, item);
    }
    for (const Piece& p : kPieces) {
        if (p.screen != screen || !is(target, p.piece)) continue;
        Ref piece = el(p.piece);
        if (piece.armed() && holds(p.when) && hit(piece, el("hitMc"))) dropPiece(p, piece);
    }
}

void SteakAuPoivre::bag(const Good& g, const Ref& item) {
    stopDrag();
    item.arm(false).receptive(false);
    el(g.bagged).visible(true);
    sound("btn2");
    Ref wish = el("dreamMc");
    if (g.dreamFrame)
        wish.show(g.dreamFrame);
    else
        wish.visible(false);
    item.show(kBagged);
    if (g.next)
        el(g.next).arm();
    else
        el("textclipMc").playFrom(kClosingText);
}

void SteakAuPoivre::landed(const Drag& d, const Ref& item) {
    stopDrag();
    item.arm(false).receptive(false);
    if (d.hides) item.visible(false);
    item.show(kUsed);
    if (d.last) offHandlers(d.screen);
    for (const FrameChange& c : d.hit) apply(c);
    if (d.sound) sound(d.sound);
    putHome(item);
    arrow(kNoArrow);
}

void SteakAuPoivre::missed(const Drag& d, const Ref& item) {
    stopDrag();
    item.show(kResting);
    arrow(d.missArrow);
    if (d.flight == Flight::Quick)
        sendHome(item, kQuickSeconds, Ease::Linear);
    else
        sendHome(item);
}

void SteakAuPoivre::takePiece(const Piece& p) {
    if (p.pressSound) sound(p.pressSound);
    Ref piece = el(p.piece);
    pickUp(piece, p.carryArrow, kResting);
    piece.arm();
    Ref source = el(p.source);
    if (p.sourceTaken) source.show(p.sourceTaken);
    source.arm(false);
    for (const FrameChange& c : p.carrying) apply(c);
}

void SteakAuPoivre::dropPiece(const Piece& p, const Ref& piece) {
    stopDrag();
    counts_[p.when.field] = p.countAfter;
    piece.arm(false).receptive(false);
    if (p.last) offHandlers(p.screen);
    apply(p.dropped);
    if (p.dropSound) sound(p.dropSound);
    piece.show(kPieceDropped);
    arrow(kNoArrow);
}

void SteakAuPoivre::tapped(const Tap& t, const Ref& button) {
    if (t.sound) sound(t.sound);
    set(t.setting);
    for (const FrameChange& c : t.plays) apply(c);
    if (t.last) offPress(t.screen);
    if (t.spent == Spent::LetsThrough)
        button.receptive(false);
    else
        button.arm(false);
    arrow(kNoArrow);
}

// Names that the handlers and set-ups reach, for the lint.
void SteakAuPoivre::declareUses() {
    Game& g = game();
    auto change = [&g](const FrameChange& c, const char* screen) {
        g.uses(c.name, c.frame, screen);
    };
    for (const Entry& e : kEntries) {
        if (e.blinds) g.uses("maskAnim", 0, e.label);
        for (const char* n : e.homes) g.uses(n, 0, e.label);
        for (const char* n : e.arms) g.uses(n, 0, e.label);
        for (const char* n : e.pressedWhole) g.uses(n, 0, e.label);
        usesHint(e.arrow, e.inst);
    }
    const char* shop = "purchasePagenow";
    g.uses("playBut1", 0, shop);
    g.uses("hitMc", 0, shop);
    g.uses("textclipMc", kClosingText, shop);
    g.uses("dreamMc", 5, shop);
    for (const Good& good : kGoods) {
        g.uses(good.item, kBagged, shop);
        g.uses(good.bagged, 0, shop);
    }
    for (const Drag& d : kDrags) {
        g.uses(d.item, kUsed, d.screen);
        g.uses("hitMc", 0, d.screen);
        for (const FrameChange& c : d.hit) change(c, d.screen);
        usesHint(std::max(d.carryArrow, d.missArrow), 0);
    }
    for (const Piece& p : kPieces) {
        g.uses(p.source, p.sourceTaken, p.screen);
        g.uses(p.piece, kPieceDropped, p.screen);
        for (const FrameChange& c : p.carrying) change(c, p.screen);
        change(p.dropped, p.screen);
        usesHint(p.carryArrow, 0);
    }
    for (const Tap& t : kTaps)
        for (const FrameChange& c : t.plays) change(c, t.screen);
    for (const StopCue& c : kStopCues) {
        for (const char* n : c.arms) g.uses(n, 0, c.screen);
        usesHint(c.arrow, c.inst);
    }
    g.uses("stoveAnim", kSimmerOn, "game6");
}

const bool registered =
    registerRecipe("steakaupoivre", [] { return std::make_unique<SteakAuPoivre>(); });

}  // namespace
}  // namespace cg
