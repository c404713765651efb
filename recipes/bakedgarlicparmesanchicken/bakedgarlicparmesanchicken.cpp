// Baked garlic parmesan chicken: eight step screens, `f1` to `f8`, then `endpage`. Most carries are
// picked up by a release on a hot spot and dropped by a later release over their zone; the drop is
// tested on the picking-up release too, so a hot spot never lies on the zone of what it hands out.
// `f1` cuts the chicken with one stroke of the knife, `f5` and `f6` drag items into two mixing
// animations and back home, and `f8` runs the oven, whose bake timer lives on its waiting frame.
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kit/recipe_game.h"
#include "kit/stroke_cut.h"
#include "platform/drawing.h"

namespace cg {
namespace {

const LinkButton kStore{"moregames"}, kLogo{"logoMc"};

const RecipeFrame kFrame{.key = "bakedgarlicparmesanchicken",
                         .playButton = "playBut",
                         .firstScreen = "f1",
                         .intro = Intro::StepPanel,
                         .pressSound = "btns",
                         .rollSound = "btn",
                         .titleLinks = {kStore, kLogo},
                         .laterLinks = {kStore, kLogo},
                         .finalScreen = "endpage",
                         .replayButton = "replayBut",
                         .replayRollSound = "btn",
                         .passive = {"maskanim"},
                         .stepPanel = {.name = "maskanim", .closesFrom = 15, .closedAt = 21},
                         .frontOnPickUp = false};

// The step panel opens from frame 2 and closes, onto the next screen, from frame 15.
constexpr int kPanelOpens = 2;
constexpr int kPanelCloses = 15;
// The knife's frames: a stroke cuts only while it is ready or held.
constexpr int kKnifeReady = 1, kKnifeHeld = 2, kKnifeDone = 3;
constexpr double kLineWidth = 8;
const Color kLineColour{1, 1, 1, 1};
const Glow kCutGlow{.color = {1, 0, 0, 1},
                    .alpha = 0.5,
                    .blurX = 5,
                    .blurY = 5,
                    .strength = 2,
                    .passes = 3,
                    .outer = true};

// What a screen's entry does besides showing its panel, its hint and the step panel's opening.
struct Entry {
    const char* label;
    int inst, arrow;
    const char* arms;
    bool presses;                     // registers a press handler as well as the release handler
    std::vector<const char*> parked;  // drag items that wait off the stage until picked up
    std::vector<const char*> whole;   // pressed by name: their inner parts count as themselves
    std::vector<const char*> hidden;
};

const Entry kEntries[] = {
    {"f1", 2, 2, "hitt1_mc", true, {"itemdrag1_mc"}, {}, {}},
    {"f2", 5, 6, "hit11_mc", false, {"chickdrag_mc"}, {}, {}},
    {"f3", 6, 8, "hit21_mc", false, {"itemdrag2_mc"}, {}, {}},
    {"f4", 10, 12, "hit31_mc", false, {"chickdrag1_mc"}, {}, {}},
    {"f5", 11, 14, "itemdrag01_mc", true, {}, {"itemdrag01_mc", "itemdrag02_mc"}, {}},
    {"f6",
     14,
     16,
     "itemdrag001_mc",
     true,
     {},
     {"itemdrag001_mc", "itemdrag002_mc", "itemdrag003_mc"},
     {"hit52_mc"}},
    {"f7", 18, 19, "hit61_mc", false, {"chickendrag_mc"}, {}, {}},
    {"f8", 21, 23, "hit71_mc", false, {}, {"plattee_mc", "bowll_mc"}, {}},
};

// One step of an element that moves on through its resting frames: where it shows `from`, it
// shows (or plays from) `to`. A screen's last step ends its handlers.
struct Step {
    int from, to;
    bool plays;
    bool ends = false;
};

// Something a release or a callback does to another element: the first of its steps that matches
// the frame it shows applies (a step from 0 matches any frame).
struct Change {
    const char* el;
    std::vector<Step> steps;
};

Change shows(const char* el, int frame, bool ends = false) {
    return {el, {{0, frame, false, ends}}};
}
Change plays(const char* el, int frame, bool ends = false) {
    return {el, {{0, frame, true, ends}}};
}

// The release rules of the carrying screens, tested in this order on every release; each rule
// whose condition holds runs.
enum class Kind {
    Tap,   // released on `on`, armed: `btn`, and it is disarmed
    Take,  // released on `on`, armed: it is disarmed, `btn`, the cursor hides and `item` is
           // carried showing `frame`
    Drop,  // `item` showing `frame` overlaps `on`: `btns`, the cursor shows, the drag ends, the
           // item shows `used`, is parked (or rests at `rest`) and lets the pointer through
};

struct Rule {
    const char* screen;
    Kind kind;
    const char* on;
    const char* item;
    int frame;
    int arrow;
    int inst;  // 0 leaves the panel as it is
    std::vector<Change> changes;
    const char* arms = "";
    int used = 0;
    const Point* rest = nullptr;
};

// The dish stays in the oven where it was dropped.
constexpr Point kDishInOven{453, 437};

const Rule kRules[] = {
    {"f1", Kind::Take, "hitt1_mc", "itemdrag1_mc", 1, 3, 0, {shows("plate1_mc", 2)}},
    {"f1", Kind::Take, "hitt2_mc", "itemdrag1_mc", 2, 5, 0, {shows("plate1_mc", 105)}},
    {"f1", Kind::Drop, "hitt2_mc", "itemdrag1_mc", 1, 1, 3, {shows("plate1_mc", 3)}, "", 3},
    {"f1", Kind::Drop, "hitt3_mc", "itemdrag1_mc", 2, 1, 2, {plays("bowl1_mc", 2, true)}, "", 3},

    {"f2", Kind::Take, "hit11_mc", "chickdrag_mc", 1, 7, 0, {shows("chickani_mc", 2)}},
    {"f2", Kind::Drop, "hit12_mc", "chickdrag_mc", 1, 1, 0, {plays("chickani_mc", 3, true)}, "", 2},

    {"f3",
     Kind::Tap,
     "hit21_mc",
     "",
     0,
     9,
     7,
     {{"bowlani_mc", {{1, 2, false}, {11, 12, false}, {21, 22, false}, {31, 32, false}}}},
     "hit22_mc"},
    {"f3", Kind::Take, "hit22_mc", "itemdrag2_mc", 1, 10, 8, {shows("hit22_mc", 2)}},
    {"f3", Kind::Take, "hit23_mc", "itemdrag2_mc", 2, 11, 0, {shows("bowlani_mc", 71)}},
    {"f3",
     Kind::Drop,
     "hit23_mc",
     "itemdrag2_mc",
     1,
     1,
     0,
     {{"bowlani_mc", {{2, 3, true}, {12, 13, true}, {22, 23, true}, {32, 33, true}}}},
     "",
     3},
    {"f3", Kind::Drop, "hit24_mc", "itemdrag2_mc", 2, 1, 0, {plays("bowl2_mc", 2, true)}, "", 3},

    {"f4", Kind::Take, "hit31_mc", "chickdrag1_mc", 1, 13, 0, {shows("chickani1_mc", 2)}},
    {"f4",
     Kind::Drop,
     "hit32_mc",
     "chickdrag1_mc",
     1,
     1,
     0,
     {plays("chickani1_mc", 3, true)},
     "",
     2},

    {"f7",
     Kind::Take,
     "hit61_mc",
     "chickendrag_mc",
     1,
     20,
     19,
     {{"i1_mc", {{1, 2, false}, {2, 3, false}, {3, 4, false}, {4, 5, false}}}}},
    {"f7", Kind::Drop, "hit62_mc", "chickendrag_mc", 1, 1, 0, {plays("i2_mc", 2)}, "", 4},
    {"f7", Kind::Drop, "hit63_mc", "chickendrag_mc", 2, 1, 0, {plays("i3_mc", 2)}, "", 4},
    {"f7",
     Kind::Drop,
     "hit64_mc",
     "chickendrag_mc",
     3,
     1,
     0,
     {{"i4_mc", {{1, 2, false}, {2, 3, false}, {3, 4, false}, {4, 5, true, true}}}},
     "",
     4},

    {"f8", Kind::Tap, "hit71_mc", "", 0, 1, 0, {{"ovenMC_mc", {{1, 2, true}, {52, 53, true}}}}},
    {"f8", Kind::Tap, "hit72_mc", "", 0, 1, 0, {{"ovenMC_mc", {{30, 31, true}, {51, 52, false}}}}},
    {"f8", Kind::Take, "plattee_mc", "plattee_mc", 2, 25, 22, {}},
    {"f8",
     Kind::Tap,
     "bowll_mc",
     "",
     0,
     1,
     0,
     {shows("bowll_mc", 2), shows("plattee_mc", 5, true)}},
    {"f8",
     Kind::Drop,
     "hit71_mc",
     "plattee_mc",
     2,
     1,
     0,
     {plays("ovenMC_mc", 16)},
     "",
     3,
     &kDishInOven},
};

// The drags of `f5` and `f6` into their mixing animation, each counting only while the item is
// armed and the animation waits on `waits`. Uses of one item follow each other.
struct Use {
    const char* screen;
    const char* item;
    int waits;
    int pressArrow;
    const char* zone;
    Point home;
    int missArrow;
    bool last = false;
};

const Use kUses[] = {
    {"f5", "itemdrag01_mc", 1, 15, "hit41_mc", {645, 510}, 14},
    {"f5", "itemdrag01_mc", 105, 17, "hit42_mc", {645, 510}, 14, true},
    {"f5", "itemdrag02_mc", 54, 17, "hit42_mc", {165, 420}, 16},
    {"f6", "itemdrag001_mc", 1, 17, "hit51_mc", {160, 420}, 16},
    {"f6", "itemdrag002_mc", 45, 17, "hit51_mc", {620, 415}, 15},
    {"f6", "itemdrag003_mc", 90, 15, "hit52_mc", {270, 500}, 18},
    {"f6", "itemdrag003_mc", 135, 15, "hit52_mc", {270, 500}, 18},
    {"f6", "itemdrag003_mc", 180, 17, "hit51_mc", {270, 500}, 18, true},
};

struct Mixer {
    const char* screen;
    const char* anim;
};

const Mixer kMixers[] = {{"f5", "itemani01_mc"}, {"f6", "itemani001_mc"}};

// Animation callbacks. Where an element rests it stops, and the next element becomes available
// with its instruction and its hint.
enum class Cursor { Leave, Hide, Show };

struct Cue {
    const char* screen;
    const char* when;
    int frame;
    bool stops = false;
    int inst = 0;   // 0 leaves the panel as it is
    int arrow = 0;  // 0 leaves the hint as it is
    const char* arms = "";
    const char* sound = "";
    std::vector<Change> changes;
    const char* reveals = "";  // a hidden element shown
    bool reopens = false;      // the step panel's opening plays again
    bool closes = false;       // the step panel closes
    Cursor cursor = Cursor::Leave;
    const char* drags = "";  // starts dragging this item, centred, showing `dragFrame`
    int dragFrame = 0;

    Cue with(Change c) const {
        Cue r = *this;
        r.changes.push_back(std::move(c));
        return r;
    }
    Cue revealing(const char* el) const {
        Cue r = *this;
        r.reveals = el;
        return r;
    }
    Cue reopening() const {
        Cue r = *this;
        r.reopens = true;
        return r;
    }
    Cue cursorShown(bool shown) const {
        Cue r = *this;
        r.cursor = shown ? Cursor::Show : Cursor::Hide;
        return r;
    }
    Cue dragging(const char* item, int shown) const {
        Cue r = *this;
        r.drags = item;
        r.dragFrame = shown;
        return r;
    }
};

Cue rests(const char* screen, const char* when, int frame, int inst, int arrow,
          const char* arms = "") {
    Cue c{screen, when, frame, true, inst, arrow, arms};
    return c;
}
Cue sounds(const char* screen, const char* when, int frame, const char* sound) {
    Cue c{screen, when, frame};
    c.sound = sound;
    return c;
}
Cue then(const char* screen, const char* when, int frame, Change change) {
    return Cue{screen, when, frame}.with(std::move(change));
}
Cue closes(const char* screen, const char* when, int frame) {
    Cue c{screen, when, frame, true};
    c.closes = true;
    return c;
}

const Cue kCues[] = {
    sounds("f1", "plate1_mc", 15, "apply"),
    sounds("f1", "plate1_mc", 53, "apply"),
    rests("f1", "plate1_mc", 104, 4, 4, "hitt2_mc")
        .revealing("hitt2_mc")
        .with(shows("dragger_mc", kKnifeDone)),
    sounds("f1", "bowl1_mc", 16, "mix"),
    closes("f1", "bowl1_mc", 65),

    sounds("f2", "chickani_mc", 28, "mix"),
    closes("f2", "chickani_mc", 70),

    rests("f3", "bowlani_mc", 11, 6, 8, "hit21_mc").with(shows("hit22_mc", 1)),
    rests("f3", "bowlani_mc", 21, 6, 8, "hit21_mc").with(shows("hit22_mc", 1)),
    rests("f3", "bowlani_mc", 31, 6, 8, "hit21_mc").with(shows("hit22_mc", 1)),
    rests("f3", "bowlani_mc", 70, 9, 10, "hit23_mc"),
    sounds("f3", "bowl2_mc", 11, "mix"),
    closes("f3", "bowl2_mc", 50),

    sounds("f4", "chickani1_mc", 8, "mix"),
    closes("f4", "chickani1_mc", 60),

    sounds("f5", "itemani01_mc", 5, "panel"),
    sounds("f5", "itemani01_mc", 21, "mix"),
    rests("f5", "itemani01_mc", 54, 12, 16, "itemdrag02_mc").with(shows("itemdrag01_mc", 1)),
    sounds("f5", "itemani01_mc", 74, "mix"),
    rests("f5", "itemani01_mc", 105, 13, 14, "itemdrag01_mc"),
    sounds("f5", "itemani01_mc", 107, "mixer"),
    closes("f5", "itemani01_mc", 150),

    sounds("f6", "itemani001_mc", 18, "mix"),
    rests("f6", "itemani001_mc", 45, 15, 15, "itemdrag002_mc"),
    sounds("f6", "itemani001_mc", 61, "mix"),
    rests("f6", "itemani001_mc", 90, 16, 18, "itemdrag003_mc").reopening().revealing("hit52_mc"),
    sounds("f6", "itemani001_mc", 94, "panel"),
    sounds("f6", "itemani001_mc", 103, "mix"),
    then("f6", "itemani001_mc", 127, shows("itemdrag003_mc", 1)),
    rests("f6", "itemani001_mc", 135, 17, 18, "itemdrag003_mc").reopening(),
    sounds("f6", "itemani001_mc", 140, "panel"),
    sounds("f6", "itemani001_mc", 151, "mix"),
    then("f6", "itemani001_mc", 172, shows("itemdrag003_mc", 1)),
    rests("f6", "itemani001_mc", 180, 13, 18, "itemdrag003_mc").reopening(),
    sounds("f6", "itemani001_mc", 183, "mixer"),
    closes("f6", "itemani001_mc", 250),

    // The piece comes back to the pointer for its next leg.
    sounds("f7", "i2_mc", 5, "mix"),
    rests("f7", "i2_mc", 30, 19, 21).cursorShown(false).dragging("chickendrag_mc", 2),
    sounds("f7", "i3_mc", 5, "mix"),
    rests("f7", "i3_mc", 30, 20, 22).cursorShown(false).dragging("chickendrag_mc", 3),
    rests("f7", "i4_mc", 2, 18, 19, "hit61_mc").cursorShown(true),
    rests("f7", "i4_mc", 3, 18, 19, "hit61_mc").cursorShown(true),
    rests("f7", "i4_mc", 4, 18, 19, "hit61_mc").cursorShown(true),
    closes("f7", "i4_mc", 25),

    rests("f8", "ovenMC_mc", 15, 22, 24, "plattee_mc"),
    rests("f8", "ovenMC_mc", 30, 23, 26, "hit72_mc"),
    rests("f8", "ovenMC_mc", 40, 24, 0),
    then("f8", "ovenMC_mc/baketimer_mc", 80, plays("ovenMC_mc", 41)),
    rests("f8", "ovenMC_mc", 51, 25, 26, "hit72_mc"),
    rests("f8", "ovenMC_mc", 52, 21, 23, "hit71_mc"),
    then("f8", "ovenMC_mc", 82, shows("plattee_mc", 4)),
    rests("f8", "ovenMC_mc", 100, 26, 27, "bowll_mc"),
    // The bowl shows the same garnish falling, but only the dish's copy sounds and closes the
    // step.
    sounds("f8", "plattee_mc/garnish_mc", 5, "mix"),
    closes("f8", "plattee_mc/garnish_mc", 50),
};

class BakedGarlicParmesanChicken : public RecipeGame {
  public:
    BakedGarlicParmesanChicken() : RecipeGame("bakedgarlicparmesanchicken") {}

  protected:
    void screens() override {
        at("", 1, [this] { prepareCut(); });
        for (const Entry& e : kEntries) {
            onEnter(e.label, [this, &e] { enter(e); });
            use("inst", e.inst, e.label);
            use("arrowMc", e.arrow, e.label);
            use(e.arms, 0, e.label);
            for (const char* n : e.parked) use(n, 0, e.label);
            for (const char* n : e.whole) use(n, 0, e.label);
            for (const char* n : e.hidden) use(n, 0, e.label);
            use("maskanim", kPanelCloses, e.label);
        }
        onEnter("f1", [this] { enterCut(); });
        onEnter("endpage", [this] {
            sound("finish");
            el("maskanim").playFrom(kPanelOpens);
        });

        at(
            "plate1_mc", 3, [this](Element& plate) { startCut(plate); }, "f1");
        for (const char* n :
             {"plate1_mc/hit", "plate1_mc/hit1", "plate1_mc/hit111", "dragger_mc/hit"})
            use(n, 0, "f1");

        for (const Rule& r : kRules) declare(r);
        for (const Use& u : kUses) {
            use(u.item, 3, u.screen);
            use(u.zone, 0, u.screen);
            use("arrowMc", u.pressArrow, u.screen);
            use("arrowMc", u.missArrow, u.screen);
        }
        for (const Mixer& m : kMixers) use(m.anim, 0, m.screen);
        for (const Cue& c : kCues) {
            at(
                c.when, c.frame, [this, &c](Element& e) { cue(c, e); }, c.screen);
            declare(c);
        }
    }

  private:
    void use(const char* path, int frame, const char* screen) const {
        if (*path) game().uses(path, frame, screen);
    }
    void declare(const Change& c, const char* screen) const {
        for (const Step& s : c.steps) use(c.el, s.to, screen);
    }
    void declare(const Rule& r) const {
        use(r.on, 0, r.screen);
        use(r.item, r.frame, r.screen);
        use(r.item, r.used, r.screen);
        use(r.arms, 0, r.screen);
        use("arrowMc", r.arrow, r.screen);
        if (r.inst) use("inst", r.inst, r.screen);
        for (const Change& c : r.changes) declare(c, r.screen);
    }
    void declare(const Cue& c) const {
        if (c.inst) use("inst", c.inst, c.screen);
        if (c.arrow) use("arrowMc", c.arrow, c.screen);
        use(c.arms, 0, c.screen);
        use(c.reveals, 0, c.screen);
        use(c.drags, c.dragFrame, c.screen);
        for (const Change& ch : c.changes) declare(ch, c.screen);
    }

    void enter(const Entry& e) {
        inst(e.inst);
        el("maskanim").playFrom(kPanelOpens);
        arrow(e.arrow);
        el(e.arms).arm();
        for (const char* n : e.parked) park(el(n));
        for (const char* n : e.whole) el(n).innerTransparent();
        for (const char* n : e.hidden) el(n).visible(false);
        const std::string id = e.label;
        if (e.presses) onPress(id, [this](Element* t) { press(t); });
        onRelease(id, [this](Element* t) { release(t); });
    }

    // Ends the screen's handlers, the cut's move handler with them.
    void endHandlers() {
        const std::string id = game().screen();
        offHandlers(id);
        offMove(id);
    }

    void press(Element* target) {
        if (strokePossible()) {
            const Point p = pointer();
            cut_.press(p.x, p.y);
        }
        const std::string screen = game().screen();
        for (const Use& u : kUses) {
            if (screen != u.screen || !is(target, u.item) || !waiting(u)) continue;
            Ref item = el(u.item);
            if (!item.armed()) continue;
            sound("btn");
            stage().setCursorVisible(false);
            pickUp(item, u.pressArrow);
            return;
        }
    }

    void release(Element* target) {
        const std::string screen = game().screen();
        for (const Rule& r : kRules)
            if (screen == r.screen) apply(r, target);
        releaseUses(screen);
        if (strokePossible()) cut_.release();
    }

    void apply(const Rule& r, Element* target) {
        if (r.kind == Kind::Drop) {
            Ref item = el(r.item);
            if (item.frame() != r.frame || !hit(item, el(r.on))) return;
            sound("btns");
            stage().setCursorVisible(true);
            // Before the changes: the plate's frame 3 hands the pointer over to the knife.
            stopDrag();
            item.show(r.used);
            letThrough(item);
            if (r.rest)
                item.moveTo(r.rest->x, r.rest->y);
            else
                park(item);
        } else {
            Ref on = el(r.on);
            if (!is(target, r.on) || !on.armed()) return;
            on.arm(false);
            sound("btn");
            if (r.kind == Kind::Take) {
                stage().setCursorVisible(false);
                Ref item = el(r.item);
                startDrag(item);
                item.show(r.frame);
            }
        }
        arrow(r.arrow);
        if (r.inst) inst(r.inst);
        if (*r.arms) el(r.arms).arm();
        change(r.changes);
    }

    // The uses of `f5` and `f6`: an item's first use that lands is its hit; if none does, a
    // release while it is armed is its miss.
    void releaseUses(const std::string& screen) {
        for (const Use* u = std::begin(kUses); u != std::end(kUses);) {
            const Use& first = *u;
            bool landed = false;
            for (; u != std::end(kUses) && std::string_view(u->item) == first.item; ++u)
                if (screen == u->screen && !landed) landed = lands(*u);
            if (screen != first.screen || landed) continue;
            Ref item = el(first.item);
            if (!item.armed()) continue;
            backHome(item, first.home);
            item.show(1);
            arrow(first.missArrow);
        }
    }

    bool lands(const Use& u) {
        Ref item = el(u.item);
        if (!item.armed() || !waiting(u) || !hit(item, el(u.zone))) return false;
        backHome(item, u.home);
        item.show(3).arm(false);
        arrow(1);
        mixer(u.screen).playFrom(u.waits + 1);
        if (u.last) endHandlers();
        return true;
    }

    // Neither the element nor anything inside it catches the pointer any more.
    static void letThrough(const Ref& e) { e.innerTransparent().receptive(false); }

    void backHome(const Ref& item, Point home) {
        sound("btns");
        stage().setCursorVisible(true);
        stopDrag();
        item.moveTo(home.x, home.y);
    }

    Ref mixer(std::string_view screen) {
        for (const Mixer& m : kMixers)
            if (screen == m.screen) return el(m.anim);
        return {};
    }
    bool waiting(const Use& u) { return mixer(u.screen).frame() == u.waits; }

    void change(const std::vector<Change>& changes) {
        for (const Change& c : changes) {
            Ref e = el(c.el);
            for (const Step& s : c.steps) {
                if (s.from && e.frame() != s.from) continue;
                if (s.plays)
                    e.playFrom(s.to);
                else
                    e.show(s.to);
                if (s.ends) endHandlers();
                break;
            }
        }
    }

    void cue(const Cue& c, Element& e) {
        if (c.stops) e.stop();
        if (c.cursor != Cursor::Leave) stage().setCursorVisible(c.cursor == Cursor::Show);
        if (c.inst) inst(c.inst);
        if (c.reopens) el("maskanim").playFrom(kPanelOpens);
        if (c.arrow) arrow(c.arrow);
        if (*c.reveals) el(c.reveals).visible(true);
        if (*c.arms) el(c.arms).arm();
        if (*c.sound) sound(c.sound);
        if (*c.drags) {
            Ref item = el(c.drags);
            startDrag(item);
            item.show(c.dragFrame);
        }
        change(c.changes);
        if (c.closes) el("maskanim").playFrom(kPanelCloses);
    }

    // The stroke cut of `f1`.
    void prepareCut() {
        layer_ = std::make_shared<Drawing>();
        clip_ = std::make_shared<Element>(&game(), nullptr, "clip");
        clip_->drawing = layer_;
        clip_->setIgnoresPointer(true);
        cut_ = StrokeCut(layer_, kLineWidth, kLineColour);
    }

    void enterCut() {
        game().root().addChild(clip_);
        clip_->glow = kCutGlow;
        cut_.setProgress(StrokeCut::None);
    }

    // The ingredient lies on the plate: the knife comes to the pointer, and lets the releases
    // through to the plate's hot spot once the cut is done.
    void startCut(Element& plate) {
        plate.stop();
        stage().setCursorVisible(true);
        cut_.setProgress(StrokeCut::None);
        el("hitt2_mc").visible(false);
        Ref knife = el("dragger_mc");
        knife.show(kKnifeReady);
        letThrough(knife);
        startDrag(knife);
        onMove("f1", [this](Element*) { strokeMoved(); });
    }

    void strokeMoved() {
        if (!strokePossible()) return;
        Ref blade = el("dragger_mc/hit");
        const StrokeCut::Blade over{hit(blade, el("plate1_mc/hit")),
                                    hit(blade, el("plate1_mc/hit1")),
                                    hit(blade, el("plate1_mc/hit111"))};
        const Point p = pointer();
        if (!cut_.move(p.x, p.y, over)) return;
        Ref plate = el("plate1_mc");
        Element* e = plate.get();
        if (e && e->label() && *e->label() == "cut1") e->playFrom(e->symbol()->frameOf("play1"));
    }

    bool strokePossible() {
        if (cut_.progress() == StrokeCut::Done || game().screen() != "f1") return false;
        const int knife = el("dragger_mc").frame();
        return knife == kKnifeReady || knife == kKnifeHeld;
    }

    // The pointer in the recipe game's coordinates, where the cut line is drawn.
    Point pointer() const {
        double x = stage().pointerX(), y = stage().pointerY();
        game().root().toStage().inverse().apply(x, y);
        return {x, y};
    }

    std::shared_ptr<Drawing> layer_;
    std::shared_ptr<Element> clip_;
    StrokeCut cut_{nullptr, kLineWidth, kLineColour};
};

const bool registered =
    registerRecipe(kFrame, nullptr, [] { return std::make_unique<BakedGarlicParmesanChicken>(); });

}  // namespace
}  // namespace cg
