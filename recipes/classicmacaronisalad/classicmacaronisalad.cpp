// Classic macaroni salad: the title, then `game1` to `game7` and `final`. Every cooking screen
// opens with an iris on its cover `animMc1`. Each step's element is armed by the animation of the
// step before, and each screen's last animation sends the game on from its own script. An item
// that misses its drop zone flies back to where it stood on entering its screen.
#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "kit/recipe_game.h"

namespace cg {
namespace {

constexpr double kIrisSeconds = 1;
constexpr int kNoArrow = 1;
constexpr int kResting = 1, kUsed = 3;

// The stove switch on `game1`: off and waiting for the first press, busy, waiting for the second.
constexpr int kSwitchFirst = 0, kSwitchBusy = 2, kSwitchSecond = 1;
// The spoon of `game3` while a spoonful is being served.
constexpr int kServing = 10;
// The bowl of `game6`: its first press, busy, its second press.
constexpr int kBowlFirst = 0, kBowlBusy = 10, kBowlSecond = 1;

// The macaroni box stands over the pot while it pours.
constexpr double kPourX = 401.1, kPourY = 295.1;

// A frame that a step shows on an element, or plays on from.
class MacaroniSalad;
using Special = void (MacaroniSalad::*)();
using Field = int MacaroniSalad::*;

// Where a screen's handler pair is registered: for the whole game, or on one element.
enum class Handlers { Screen, OnElement };

struct Entry {
    const char* label;
    Special first = nullptr;
    std::vector<const char*> homes;  // recorded for the return tweens
    const char* arms = nullptr;
    int inst = 0, arrow = 0;
    Handlers handlers = Handlers::Screen;
    const char* owner = nullptr;  // the element that holds the handlers (Handlers::OnElement)
};

// What a drag item becomes on a hit: hidden at home, showing its used frame at home, or left
// playing its pour where it was dropped.
enum class Used { Hidden, Shown, Pours };
constexpr bool kLast = true;  // the screen's last step ends its handlers

// The drag items, picked up where they lie and dropped on their screen's `hitMc`.
struct Drag {
    const char* screen;
    const char* item;
    int carryArrow, missArrow;
    std::vector<FrameChange> hit;
    Used used = Used::Hidden;
    int inst = 0;  // 0 leaves the instruction as it is
    bool last = false;
};

const Drag kDrags[] = {
    {"game1", "panMc", 3, 4, {{"stoveMc", 3, Plays}}, Used::Hidden, 3},
    {"game1", "waterMc", 3, 5, {{"stoveMc", 20, Plays}}, Used::Hidden, 3},
    {"game1", "itemMc1", 3, 6, {{"itemMc1", 3, Plays}}, Used::Pours},
    {"game1", "capMc", 3, 7, {{"stoveMc", 93, Plays}}},
    {"game2", "itemMc2", 11, 9, {{"animMc2", 2, Shows}}},
    {"game2", "itemMc3", 11, 10, {{"animMc2", 3, Shows}}, Used::Hidden, 0, kLast},
    {"game4", "spoonMc", 25, 8, {{"animMc4", 2, Plays}}, Used::Shown, 0, kLast},
    {"game5", "foodMc1", 11, 16, {{"animMc7", 2, Shows}}},
    {"game5", "foodMc2", 11, 17, {{"animMc7", 3, Shows}}},
    {"game5", "foodMc3", 11, 18, {{"animMc7", 4, Shows}}},
    {"game5", "foodMc4", 11, 19, {{"animMc7", 5, Shows}}},
    {"game5", "foodMc5", 11, 20, {{"animMc7", 6, Shows}}, Used::Hidden, 0, kLast},
    {"game6", "spMc1", 22, 8, {{"animMc8", 108, Plays}}, Used::Hidden, 0, kLast},
    {"game7", "finalMc", 23, 24, {{"animMc9", 2, Plays}}, Used::Hidden, 0, kLast},
};

// `game3`: the spoon's four spoonfuls, told apart by `spCount`.
struct Spoonful {
    int carryArrow;
    const char* zone;
    const char* animation;
};

const Spoonful kSpoonfuls[] = {
    {12, "hitMc", "animMc3"},
    {13, "hitMc2", "food2"},
    {14, "hitMc3", "food3"},
    {15, "hitMc4", "food4"},
};
constexpr int kSpoonArrow = 8;

// `game6`: the two presses on the bowl, told apart by `bowlCount`.
struct BowlPress {
    int count;
    int from;  // where `animMc8` plays from
};

const BowlPress kBowlPresses[] = {{kBowlFirst, 2}, {kBowlSecond, 35}};

// The animation inside frame N of a picture such as `animMc2` is named aN.
const SoundCue kSoundCues[] = {
    {"game1", "itemMc1", 5, "mix"},     {"game2", "animMc2/a2", 10, "mix"},
    {"game2", "animMc2/a3", 11, "mix"}, {"game3", "animMc3", 33, "mix"},
    {"game3", "food2", 33, "mix"},      {"game3", "food3", 32, "mix"},
    {"game3", "food4", 32, "mix"},      {"game4", "animMc4", 6, "mixer"},
    {"game5", "animMc7/a2", 4, "mix"},  {"game5", "animMc7/a3", 5, "mix"},
    {"game5", "animMc7/a4", 4, "mix"},  {"game5", "animMc7/a5", 5, "mix"},
    {"game5", "animMc7/a6", 7, "mix"},  {"game6", "animMc8", 52, "mix"},
    {"game6", "animMc8", 111, "mixer"}, {"game7", "animMc9", 4, "mix"},
};

// The frames at which an animation stops and hands the player the next element, or sends the
// game on to the next screen.
struct StopCue {
    const char* screen;
    const char* path;
    int frame;
    const char* arms;  // or null
    int inst, arrow;   // 0 leaves them as they are
    Field field = nullptr;
    int value = 0;
    Special also = nullptr;
    const char* next = nullptr;  // the screen it sends the game to
};

class MacaroniSalad : public RecipeGame {
  public:
    MacaroniSalad() : RecipeGame("classicmacaronisalad") {}

    // Steps particular to one screen, named in the tables.
    void cookingDone() { el("stoveMc").playFrom(110); }
    void switchReady() { el("onMc").receptive(); }
    void nextCall();
    void spoonBack() { el("spMc").show(kResting); }
    void spoonDown() { el("spMc").show(kUsed); }
    void newSalad();
    void newDressing() { spCount = 0; }
    void newSeasoning();

    int count = 0;
    int spCount = 0;
    int bowlCount = 0;

  protected:
    void screens() override;

  private:
    void enter(const Entry& e);
    void press(const std::string& screen, Element* target);
    void release(const std::string& screen, Element* target);
    void endHandlers(const std::string& screen);
    void declareUses();

    void pressSwitch(Element* target);
    void switchOff();
    const Spoonful* due() const;
    void pressSpoon();
    void releaseSpoon();
    void pressBowl();
    void landed(const Drag& d, const Ref& item);
    void missed(const Drag& d, const Ref& item);
    void carry(const Drag& d);
    void drop(const Drag& d);
};

const Entry kEntries[] = {
    {.label = "game1",
     .first = &MacaroniSalad::newSalad,
     .homes = {"panMc", "capMc", "waterMc", "itemMc1"},
     .arms = "onMc",
     .arrow = 2},
    {.label = "game2", .homes = {"itemMc2", "itemMc3"}, .arms = "itemMc2", .inst = 8, .arrow = 9},
    {.label = "game3",
     .first = &MacaroniSalad::newDressing,
     .homes = {"spMc"},
     .arms = "spMc",
     .inst = 10,
     .arrow = kSpoonArrow},
    {.label = "game4", .homes = {"spoonMc"}, .arms = "spoonMc", .inst = 14, .arrow = 8},
    {.label = "game5",
     .homes = {"foodMc1", "foodMc2", "foodMc3", "foodMc4", "foodMc5"},
     .arms = "foodMc1",
     .inst = 15,
     .arrow = 16},
    {.label = "game6",
     .first = &MacaroniSalad::newSeasoning,
     .homes = {"spMc1"},
     .arms = "bowlMc",
     .inst = 20,
     .arrow = 21},
    {.label = "game7",
     .homes = {"finalMc"},
     .arms = "finalMc",
     .inst = 22,
     .arrow = 24,
     .handlers = Handlers::OnElement,
     .owner = "finalMc"},
};

const StopCue kStopCues[] = {
    {"game1", "stoveMc", 13, "waterMc", 0, 5},
    {"game1", "stoveMc", 92, "itemMc1", 4, 6},
    {"game1", "itemMc1", 52, "capMc", 5, 7},
    // Nothing is armed while the wait timer inside the stove runs.
    {"game1", "stoveMc", 103, nullptr, 6, 0},
    {"game1", "stoveMc/timerMc", 89, nullptr, 0, 0, nullptr, 0, &MacaroniSalad::cookingDone},
    {"game1", "stoveMc", 126, "onMc", 7, 2, &MacaroniSalad::count, kSwitchSecond,
     &MacaroniSalad::switchReady},
    {"game1", "stoveMc/onMc", 35, nullptr, 0, 0, nullptr, 0, nullptr, "game2"},
    {"game2", "animMc2/a2", 64, "itemMc3", 9, 10},
    {"game2", "animMc2/a3", 91, nullptr, 0, 0, nullptr, 0, nullptr, "game3"},
    {"game3", "animMc3", 67, nullptr, 11, 0, &MacaroniSalad::spCount, 1, &MacaroniSalad::nextCall},
    {"game3", "food2", 67, nullptr, 12, 0, &MacaroniSalad::spCount, 2, &MacaroniSalad::nextCall},
    {"game3", "food3", 60, nullptr, 13, 0, &MacaroniSalad::spCount, 3, &MacaroniSalad::nextCall},
    {"game3", "food4", 80, nullptr, 0, 0, nullptr, 0, &MacaroniSalad::spoonDown, "game4"},
    {"game4", "animMc4", 92, nullptr, 0, 0, nullptr, 0, nullptr, "game5"},
    {"game5", "animMc7/a2", 59, "foodMc2", 16, 17},
    {"game5", "animMc7/a3", 59, "foodMc3", 17, 18},
    {"game5", "animMc7/a4", 59, "foodMc4", 18, 19},
    {"game5", "animMc7/a5", 59, "foodMc5", 19, 20},
    {"game5", "animMc7/a6", 80, nullptr, 0, 0, nullptr, 0, nullptr, "game6"},
    {"game6", "animMc8", 34, "bowlMc", 21, 21, &MacaroniSalad::bowlCount, kBowlSecond},
    {"game6", "animMc8", 105, "spMc1", 14, 8},
    {"game6", "animMc8", 191, nullptr, 0, 0, nullptr, 0, nullptr, "game7"},
    {"game7", "animMc9", 76, nullptr, 0, 0, nullptr, 0, nullptr, "final"},
};

void MacaroniSalad::screens() {
    for (const Entry& e : kEntries) onEnter(e.label, [this, &e] { enter(e); });
    soundCues(kSoundCues);
    for (const StopCue& c : kStopCues) {
        at(
            c.path, c.frame,
            [this, &c](Element& self) {
                self.stop();
                if (c.field) this->*c.field = c.value;
                if (c.arms) el(c.arms).arm();
                if (c.also) (this->*c.also)();
                if (c.inst) inst(c.inst);
                if (c.arrow) arrow(c.arrow);
                if (c.next) gotoScreen(c.next);
            },
            c.screen);
    }
    // The last spoonful hands the spoon back to its rest before the screen ends.
    at(
        "food4", 54, [this] { spoonBack(); }, "game3");
    declareUses();
}

void MacaroniSalad::enter(const Entry& e) {
    if (e.first) (this->*e.first)();
    for (const char* name : e.homes) recordHomes({name});
    if (e.arms) el(e.arms).arm();
    iris(el("animMc1"), kIrisSeconds);
    if (e.inst) inst(e.inst);
    if (e.arrow) arrow(e.arrow);
    const std::string screen = e.label;
    if (e.handlers == Handlers::Screen) {
        onPress(screen, [this, screen](Element* t) { press(screen, t); });
        onRelease(screen, [this, screen](Element* t) { release(screen, t); });
    }
    if (e.handlers == Handlers::OnElement) {
        Ref owner = el(e.owner);
        if (!owner) return;
        // The owner's own handlers run only for presses and releases on it, so they need no
        // name test.
        for (const Drag& d : kDrags) {
            if (d.screen != screen) continue;
            game().on(
                PointerKind::Press, screen, [this, &d](Element*) { carry(d); }, owner.get());
            game().on(
                PointerKind::Release, screen, [this, &d](Element*) { drop(d); }, owner.get());
        }
    }
}

void MacaroniSalad::endHandlers(const std::string& screen) {
    offHandlers(screen);
    for (const Entry& e : kEntries) {
        if (e.label != screen || !e.owner) continue;
        Ref owner = el(e.owner);
        if (!owner) continue;
        game().off(PointerKind::Press, screen, owner.get());
        game().off(PointerKind::Release, screen, owner.get());
    }
}

void MacaroniSalad::press(const std::string& screen, Element* target) {
    if (screen == "game1") pressSwitch(target);
    if (screen == "game3" && is(target, "spMc")) pressSpoon();
    if (screen == "game6" && is(target, "bowlMc")) pressBowl();
    for (const Drag& d : kDrags) {
        if (d.screen != screen || !is(target, d.item)) continue;
        if (el(d.item).armed()) carry(d);
    }
}

// A release counts only for the item being carried: a press elsewhere let go over an item, or
// over one still flying home, is no drop.
void MacaroniSalad::release(const std::string& screen, Element* target) {
    if (screen == "game3" && is(target, "spMc")) releaseSpoon();
    for (const Drag& d : kDrags) {
        if (d.screen != screen || !is(target, d.item)) continue;
        if (el(d.item).armed()) drop(d);
    }
}

void MacaroniSalad::carry(const Drag& d) {
    pickUp(el(d.item), d.carryArrow);
}

void MacaroniSalad::drop(const Drag& d) {
    Ref item = el(d.item);
    if (!carried(item)) return;
    if (hit(item, el("hitMc")))
        landed(d, item);
    else
        missed(d, item);
}

void MacaroniSalad::landed(const Drag& d, const Ref& item) {
    stopDrag();
    item.arm(false).receptive(false);
    if (d.used == Used::Hidden) item.visible(false);
    if (d.used != Used::Pours) item.show(kUsed);
    for (const FrameChange& c : d.hit) apply(c);
    if (d.used == Used::Pours)
        item.moveTo(kPourX, kPourY);
    else
        putHome(item);
    if (d.inst) inst(d.inst);
    if (d.last) endHandlers(d.screen);
    arrow(kNoArrow);
}

void MacaroniSalad::missed(const Drag& d, const Ref& item) {
    stopDrag();
    item.show(kResting);
    arrow(d.missArrow);
    sendHome(item);
}

// The knob on the stove shares the switch's name, so a press on either is a press on the switch.
void MacaroniSalad::pressSwitch(Element* target) {
    if (!is(target, "onMc") && !is(target, "stoveMc/onMc")) return;
    Ref sw = el("onMc");
    if (!sw.armed()) return;
    if (count == kSwitchFirst) {
        sound("rollover");
        count = kSwitchBusy;
        el("stoveMc/onMc").show(2);
        sw.receptive(false);
        el("panMc").arm();
        inst(2);
        arrow(4);
    } else if (count == kSwitchSecond) {
        switchOff();
    }
}

void MacaroniSalad::switchOff() {
    sound("rollover");
    endHandlers("game1");
    count = kSwitchBusy;
    el("stoveMc/onMc").playFrom(3);
    el("onMc").receptive(false);
    arrow(kNoArrow);
}

// The spoonful that is due, or null while one is being served.
const Spoonful* MacaroniSalad::due() const {
    if (spCount < 0 || spCount >= static_cast<int>(std::size(kSpoonfuls))) return nullptr;
    return &kSpoonfuls[spCount];
}

void MacaroniSalad::pressSpoon() {
    Ref spoon = el("spMc");
    const Spoonful* s = due();
    if (spoon.armed() && s) pickUp(spoon, s->carryArrow);
}

// The spoon is judged against the drop zone of the spoonful that is due, and no other.
void MacaroniSalad::releaseSpoon() {
    Ref spoon = el("spMc");
    const Spoonful* s = due();
    if (!spoon.armed() || !carried(spoon) || !s) return;
    stopDrag();
    if (!hit(spoon, el(s->zone))) {
        spoon.show(kResting);
        arrow(kSpoonArrow);
        sendHome(spoon);
        return;
    }
    const bool lastSpoonful = s == std::end(kSpoonfuls) - 1;
    spCount = kServing;
    spoon.arm(false).receptive(false);
    spoon.show(kUsed);
    el(s->animation).playFrom(2);
    putHome(spoon);
    if (lastSpoonful) endHandlers("game3");
    arrow(kNoArrow);
}

void MacaroniSalad::nextCall() {
    Ref spoon = el("spMc");
    spoon.receptive().arm().show(kResting);
    arrow(kSpoonArrow);
}

void MacaroniSalad::pressBowl() {
    Ref bowl = el("bowlMc");
    for (const BowlPress& p : kBowlPresses) {
        if (!bowl.armed() || bowlCount != p.count) continue;
        bowl.arm(false);
        bowlCount = kBowlBusy;
        el("animMc8").playFrom(p.from);
        arrow(kNoArrow);
    }
}

// The stove is off, and the macaroni box is pressed as a whole wherever its parts lie.
void MacaroniSalad::newSalad() {
    count = kSwitchFirst;
    el("itemMc1").innerTransparent();
}

// The bowl is pressed as a whole, and the seasoning drawn over it lets every press through.
void MacaroniSalad::newSeasoning() {
    bowlCount = kBowlFirst;
    el("bowlMc").innerTransparent();
    el("animMc8").receptive(false);
}

// Names that the handlers and set-ups reach, for the lint.
void MacaroniSalad::declareUses() {
    Game& g = game();
    for (const Entry& e : kEntries) {
        g.uses("animMc1", 0, e.label);
        for (const char* n : e.homes) g.uses(n, 0, e.label);
        if (e.arms) g.uses(e.arms, 0, e.label);
        usesHint(e.arrow, e.inst);
    }
    for (const Drag& d : kDrags) {
        g.uses(d.item, d.used == Used::Pours ? 0 : kUsed, d.screen);
        g.uses("hitMc", 0, d.screen);
        for (const FrameChange& c : d.hit) g.uses(c.name, c.frame, d.screen);
        usesHint(std::max(d.carryArrow, d.missArrow), d.inst);
    }
    for (const Spoonful& s : kSpoonfuls) {
        g.uses(s.zone, 0, "game3");
        g.uses(s.animation, 2, "game3");
        usesHint(s.carryArrow, 0);
    }
    g.uses("spMc", kUsed, "game3");
    for (const BowlPress& p : kBowlPresses) g.uses("animMc8", p.from, "game6");
    g.uses("bowlMc", 0, "game6");
    g.uses("onMc", 0, "game1");
    g.uses("stoveMc/onMc", 2, "game1");
    g.uses("stoveMc/onMc", 3, "game1");
    g.uses("stoveMc", 110, "game1");
    for (const StopCue& c : kStopCues) {
        if (c.arms) g.uses(c.arms, 0, c.screen);
        usesHint(c.arrow, c.inst);
    }
}

const bool registered =
    registerRecipe("classicmacaronisalad", [] { return std::make_unique<MacaroniSalad>(); });

}  // namespace
}  // namespace cg
