// Barbecue meatballs: `f1` mixes the meatballs and `f2` the sauce (jars from the glass cabinet set
// out at their places, the bowl or cooker set down, each ingredient poured in, then the mixer),
// `f3` rolls eight meatballs onto the plate, `f4` fries them, `f5` finishes them in the main pan,
// and `endpage` is the final screen. The one drop zone `hitMC1_mc` moves to the target of whatever
// is carried; all state lives in the elements' frames and armed flags.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kit/recipe_game.h"

namespace cg {
namespace {

const LinkButton kStore{"moregames"}, kLogo{"logoMc"};

const RecipeFrame kFrame{.key = "barbecuemeatballs",
                         .playButton = "titlePanel/playBut",
                         .titlePanel = "titlePanel",
                         .firstScreen = "f1",
                         .intro = Intro::TitlePanel,
                         .pressSound = "btns",
                         .rollSound = "btn",
                         .titleLinks = {kLogo, {"titlePanel/moregames"}},
                         .laterLinks = {kStore, kLogo},
                         .replayButton = "replayBut",
                         .replayRollSound = "btn",
                         .passive = {"maskanim"},
                         .stepPanel = {.name = "maskanim", .closesFrom = 15, .closedAt = 21},
                         .frontOnPickUp = false};

constexpr int kPanelOpens = 2;
constexpr int kPanelCloses = 15;
constexpr const char* kZone = "hitMC1_mc";
// A zone of {-1, -1} leaves the drop zone where it already is.
constexpr Point kKeep{-1, -1};
constexpr Point kBowl{410, 420};

// A place that shows where the carried element goes: its frame while the element is carried,
// after it lands, and after a miss.
struct Place {
    const char* el = "";
    int highlight = 0, after = 0, empty = 0;
};

// One drag item of the carrying screens, tested in the table's order on every release. A press
// on it while armed carries it; a release over the zone is its hit, any other release while it
// is armed its miss, which puts it back home.
struct Carry {
    const char* screen;
    const char* item;
    Point zone;
    Point home;
    int pressArrow, missArrow;
    Place place;
    const char* pours = "";  // shown at `pourFrame` on a hit
    int pourFrame = 0;
    int used = 0;        // the item's frame after a hit; 0 leaves it
    int drawerFrom = 0;  // the drawer plays on from here after a hit
    int inst = 0;        // shown after a hit; 0 leaves the panel
    int hitArrow = 1;
    const char* arms = "";  // armed after a hit
    bool ends = false;      // the hit ends the screen's handlers
};

// A jar out of the cabinet: once set out, the cabinet shuts and hands out the next one.
Carry fromCabinet(const char* screen, const char* item, Point zone, Point home, int missArrow,
                  Place place, int drawerFrom) {
    return {screen, item, zone, home, 1, missArrow, place, "", 0, 0, drawerFrom};
}
// Something set out at its place that arms the next drag item at once.
Carry setOut(const char* screen, const char* item, Point zone, Point home, int missArrow,
             Place place, int inst, int arrow, const char* arms) {
    return {screen, item, zone, home, 1, missArrow, place, "", 0, 0, 0, inst, arrow, arms};
}
// An ingredient poured into the bowl or cooker by its pour animation.
Carry ingredient(const char* screen, const char* item, Point home, int pourFrame, int missArrow) {
    return {screen, item, kKeep, home, 10, missArrow, {}, "potMC_mc", pourFrame, 3};
}
// An item whose drop plays on the target's animation.
Carry onto(const char* screen, const char* item, Point zone, Point home, int pressArrow,
           int missArrow, const char* target, int frame, bool ends = false) {
    return {screen, item, zone, home, pressArrow, missArrow, {},  target,
            frame,  3,    0,    0,    1,          "",        ends};
}

Place jarPlace(const char* el) {
    return {el, 4, 1, 3};
}

// The jars of both mixing screens share their homes; i07 to i09 stand on the shelf.
constexpr Point kJarHome[] = {{120, 31},  {755, 235}, {118, 121}, {755, 147}, {225, 33},
                              {225, 120}, {70, 250},  {270, 250}, {360, 250}};
constexpr Point kMixerHome{410, 170};
constexpr Point kPotHome{585, 215};

const std::vector<Carry> kCarries = {
    // f1, in the release handler's order: the mixer, the ingredients, the jars, the bowl (the
    // egg is tested between the ingredients and the jars).
    onto("f1", "s1_mc", kKeep, kMixerHome, 10, 8, "potMC_mc", 16, true),
    ingredient("f1", "i1_mc", {200, 410}, 2, 11),
    ingredient("f1", "i2_mc", {730, 480}, 4, 12),
    ingredient("f1", "i3_mc", {65, 460}, 6, 13),
    ingredient("f1", "i4_mc", {600, 525}, 8, 14),
    ingredient("f1", "i5_mc", {610, 410}, 10, 15),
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

    onto("f4", "pannmc_mc", kKeep, {555, 260}, 35, 32, "stv_mc", 2),
    onto("f4", "oilmc_mc", kKeep, {720, 465}, 35, 33, "stv_mc", 3),
    onto("f4", "doughmc_mc", kKeep, {535, 490}, 35, 34, "stv_mc", 5),

    onto("f5", "s1_mc", {570, 400}, kMixerHome, 37, 8, "mainpan_mc", 6, true),
    onto("f5", "s2_mc", kKeep, {470, 170}, 35, 36, "mainpan_mc", 2),
};

// Presses are tested in another order than releases: the jars first, the mixer last.
const char* const kPressOrder[] = {
    "i01_mc", "i02_mc",     "i03_mc", "i04_mc", "i05_mc",    "i06_mc",   "i07_mc",     "i08_mc",
    "i09_mc", "potMC01_mc", "i1_mc",  "i2_mc",  "i3_mc",     "i4_mc",    "i5_mc",      "i6_mc",
    "i7_mc",  "i8_mc",      "i9_mc",  "s1_mc",  "pannmc_mc", "oilmc_mc", "doughmc_mc", "s2_mc"};

// What a screen's entry does besides showing its panel and its hint.
struct Entry {
    const char* label;
    int inst, arrow;
    bool opens;  // the step panel opens on entry (on `f1` the intro panel opens it later)
    Point zone;
    const char* arms;
    std::vector<const char*> empty;  // shown at frame 3: set out later
    int potFrame;                    // the bowl's or cooker's place; 0 for none
    bool releases;
    std::vector<const char*> whole;  // a press anywhere inside is a press on the element
};

const Entry kEntries[] = {
    {"f1",
     1,
     0,
     false,
     {415, 375},
     "",
     {"i1_mc", "i2_mc", "i3_mc", "i4_mc", "i5_mc"},
     18,
     true,
     {"glass_mc", "potMC_mc"}},
    {"f2",
     2,
     2,
     true,
     {415, 375},
     "glass_mc",
     {"i1_mc", "i2_mc", "i3_mc", "i4_mc", "i5_mc", "i6_mc", "i7_mc", "i8_mc", "i9_mc"},
     22,
     true,
     {"glass_mc", "potMC_mc"}},
    {"f3", 35, 29, true, {540, 460}, "potmc_mc", {}, 0, false, {"plate_mc"}},
    {"f4", 37, 31, true, {260, 300}, "", {}, 0, true, {}},
    {"f5", 43, 36, true, {260, 300}, "s2_mc", {}, 0, true, {"mainpan_mc"}},
};

// Animation callbacks: where the element rests it stops, and the next element becomes available
// with its instruction and its hint.
struct Cue {
    const char* screen;
    const char* when;
    int frame;
    bool stops = false;
    int inst = 0;   // 0 leaves the panel
    int arrow = 0;  // 0 leaves the hint
    const char* arms = "";
    const char* sound = "";
    const char* shows = "";  // shown at `showFrame`
    int showFrame = 0;
    const char* plays = "";  // played from `playFrame`
    int playFrame = 0;
    bool closes = false;  // the step panel closes onto the next screen
};

Cue rests(const char* screen, const char* when, int frame, int inst = 0, int arrow = 0,
          const char* arms = "") {
    return {screen, when, frame, true, inst, arrow, arms};
}
Cue sounds(const char* screen, const char* when, int frame, const char* sound) {
    Cue c{screen, when, frame};
    c.sound = sound;
    return c;
}
// A nested animation at its last frame moves its holder on.
Cue movesOn(const char* screen, const char* when, int frame, const char* holder, int to) {
    Cue c{screen, when, frame};
    c.shows = holder;
    c.showFrame = to;
    return c;
}
Cue closes(const char* screen, const char* when, int frame) {
    Cue c{screen, when, frame, true};
    c.closes = true;
    return c;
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
// The drawer opens again from these frames.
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
    {"f1", 14, {7}, 30, 16, 8, "s1_mc"},     {"f1", 16, {5, 29}, 80, 0, 0, "", "mixer"},
    {"f2", 2, {10}, 39, 27, 21, "i2_mc"},    {"f2", 4, {11}, 39, 28, 22, "i3_mc"},
    {"f2", 6, {9}, 37, 29, 23, "i4_mc"},     {"f2", 8, {11}, 38, 30, 24, "i5_mc"},
    {"f2", 10, {12}, 39, 31, 25, "i6_mc"},   {"f2", 12, {12}, 33, 32, 26, "i7_mc"},
    {"f2", 14, {10}, 38, 33, 27, "i8_mc"},   {"f2", 16, {9}, 38, 34, 28, "i9_mc"},
    {"f2", 18, {5, 23}, 40, 16, 8, "s1_mc"}, {"f2", 20, {8, 32}, 80, 0, 0, "", "mixer"},
};

std::vector<Cue> cues() {
    std::vector<Cue> c = {
        rests("f1", "startpanel_mc", 1),
        sounds("f1", "startpanel_mc", 10, "panel"),
        sounds("f1", "startpanel_mc", 79, "panel"),
        rests("f1", "glass_mc", 1),
        rests("f1", "potMC_mc", 1),
        closes("f1", "potMC_mc", 17),
        rests("f2", "glass_mc", 1),
        rests("f2", "potMC_mc", 1),
        closes("f2", "potMC_mc", 21),

        rests("f3", "doughmc_mc", 1),
        sounds("f3", "doughmc_mc", 2, "mix"),
        rests("f3", "plate_mc", 1),
        closes("f3", "plate_mc", 30),

        rests("f4", "stove_mc", 1, 0, 0, "stove_mc/on_mc"),
        rests("f4", "stove_mc", 10),
        rests("f4", "stove_mc", 11, 0, 0, "stove_mc/off_mc"),
        rests("f4", "stv_mc", 1),
        rests("f4", "stv_mc", 2, 39, 33, "oilmc_mc"),
        sounds("f4", "stv_mc/oil_mc", 10, "mix"),
        movesOn("f4", "stv_mc/oil_mc", 34, "stv_mc", 4),
        rests("f4", "stv_mc", 4, 40, 34, "doughmc_mc"),
        sounds("f4", "stv_mc/balls_mc", 7, "mix"),
        movesOn("f4", "stv_mc/balls_mc", 31, "stv_mc", 6),
        rests("f4", "stv_mc", 6, 41),
        movesOn("f4", "stv_mc/fry_mc", 115, "stv_mc", 7),
        closes("f4", "stv_mc", 20),

        rests("f5", "mainpan_mc", 1),
        sounds("f5", "mainpan_mc/skillet_mc", 20, "mix"),
        movesOn("f5", "mainpan_mc/skillet_mc", 45, "mainpan_mc", 3),
        sounds("f5", "mainpan_mc/lead_mc", 7, "btn"),
        rests("f5", "mainpan_mc/pan_mc", 100, 1),
        movesOn("f5", "mainpan_mc/pan_mc", 100, "mainpan_mc", 4),
        sounds("f5", "mainpan_mc/toss_mc", 5, "btn"),
        movesOn("f5", "mainpan_mc/toss_mc", 21, "mainpan_mc", 5),
        rests("f5", "mainpan_mc", 5, 43, 8, "s1_mc"),
        sounds("f5", "mainpan_mc/sauce_mc", 21, "mix"),
        movesOn("f5", "mainpan_mc/sauce_mc", 60, "mainpan_mc", 7),
        closes("f5", "mainpan_mc", 7),
    };
    Cue stoveOff = rests("f4", "stove_mc", 20);
    stoveOff.plays = "stv_mc";
    stoveOff.playFrame = 8;
    c.push_back(stoveOff);
    Cue leadIn = rests("f5", "mainpan_mc/lead_mc", 10, 44);
    leadIn.plays = "mainpan_mc/pan_mc";
    leadIn.playFrame = 2;
    c.push_back(leadIn);
    for (const char* screen : {"f1", "f2"})
        for (const DrawerStop& d : kDrawerStops)
            c.push_back(rests(screen, "glass_mc", d.frame,
                              std::string_view(screen) == "f1" ? d.inst1 : d.inst2, d.arrow,
                              d.arms));
    return c;
}

const std::vector<Cue> kCues = cues();

class BarbecueMeatballs : public RecipeGame {
  public:
    BarbecueMeatballs() : RecipeGame("barbecuemeatballs") {}

  protected:
    void screens() override {
        for (const Entry& e : kEntries) {
            onEnter(e.label, [this, &e] { enter(e); });
            declare(e);
        }
        onEnter("endpage", [this] {
            sound("finish");
            el("maskanim").playFrom(kPanelOpens);
        });
        at(
            "startpanel_mc", 90, [this] { introEnds(); }, "f1");
        at(
            "doughmc_mc", 10, [this](Element& e) { scooped(e); }, "f3");
        at(
            "stv_mc", 7, [this] { fried(); }, "f4");
        for (const Cue& c : kCues) {
            at(
                c.when, c.frame, [this, &c](Element& e) { cue(c, e); }, c.screen);
            declare(c);
        }
        for (const Pour& p : kPours) {
            const std::string pour = "potMC_mc/pour" + std::to_string(p.frame) + "_mc";
            for (int f : p.mixAt)
                at(
                    pour, f, [this, &p] { sound(p.sound); }, p.screen);
            at(
                pour, p.last, [this, &p] { el("potMC_mc").show(p.frame + 1); }, p.screen);
            if (*p.arms)
                at(
                    "potMC_mc", p.frame + 1,
                    [this, &p] {
                        el(p.arms).arm();
                        inst(p.inst);
                        arrow(p.arrow);
                    },
                    p.screen);
            use(pour.c_str(), p.last, p.screen);
            use(p.arms, 0, p.screen);
            use("inst", p.inst, p.screen);
            use("arrowMc", p.arrow, p.screen);
        }
        for (const Carry& c : kCarries) declare(c);
        for (const char* n : {"dragegg_mc", "i6_mc", "glass_mc"}) use(n, 0, "f1");
        for (const char* n : {"dragger_mc", "plate_mc"}) use(n, 0, "f3");
        for (const char* n : {"stove_mc/on_mc", "stove_mc/off_mc"}) use(n, 0, "f4");
    }

  private:
    void use(const char* path, int frame, const char* screen) const {
        if (*path) game().uses(path, frame, screen);
    }
    void declare(const Entry& e) const {
        use("inst", e.inst, e.label);
        use("arrowMc", e.arrow, e.label);
        use(kZone, 0, e.label);
        use(e.arms, 0, e.label);
        for (const char* n : e.empty) use(n, 3, e.label);
        if (e.potFrame) use("potMC_mc", e.potFrame, e.label);
        use("maskanim", kPanelCloses, e.label);
    }
    void declare(const Cue& c) const {
        if (c.inst) use("inst", c.inst, c.screen);
        if (c.arrow) use("arrowMc", c.arrow, c.screen);
        use(c.arms, 0, c.screen);
        use(c.shows, c.showFrame, c.screen);
        use(c.plays, c.playFrame, c.screen);
    }
    void declare(const Carry& c) const {
        use(c.item, 2, c.screen);
        use(c.place.el, c.place.highlight, c.screen);
        use(c.pours, c.pourFrame, c.screen);
        use("arrowMc", c.pressArrow, c.screen);
        use("arrowMc", c.missArrow, c.screen);
        if (c.inst) use("inst", c.inst, c.screen);
        use(c.arms, 0, c.screen);
    }

    void enter(const Entry& e) {
        inst(e.inst);
        if (e.arrow) arrow(e.arrow);
        if (e.opens)
            el("maskanim").playFrom(kPanelOpens);
        else
            el("maskanim").show(13);
        // The hint and the zone lie over what they point at; a press goes through them.
        el("arrowMc").receptive(false);
        el(kZone).moveTo(e.zone.x, e.zone.y).receptive(false);
        for (const char* n : e.whole) el(n).innerTransparent();
        for (const char* n : e.empty) el(n).show(3);
        if (e.potFrame) el("potMC_mc").show(e.potFrame);
        // An empty path names the game's root: armed, it would show the hand over the whole game.
        if (*e.arms) el(e.arms).arm();
        const std::string id = e.label;
        onPress(id, [this](Element* t) { press(t); });
        if (e.releases) onRelease(id, [this](Element* t) { release(t); });
        if (id == "f1") {
            el("i6_mc").show(5);
            el("startpanel_mc").playFrom(2);
        } else if (id == "f3") {
            // The spoon rests on the bowl's rim; a press there is meant for the bowl.
            el("doughmc_mc").receptive(false);
        } else if (id == "f4") {
            el(kZone).visible(false);
        }
    }

    void press(Element* target) {
        const std::string screen = game().screen();
        if (screen == "f1" || screen == "f2") pressDrawer(target);
        if (screen == "f3") {
            pressBowl(target);
            return;
        }
        if (screen == "f4") pressStove(target);
        for (const char* name : kPressOrder) {
            if (screen == "f1" && std::string_view(name) == "i6_mc") {
                pressCarton(target);
                continue;
            }
            for (const Carry& c : kCarries)
                if (screen == c.screen && std::string_view(name) == c.item) pick(c, target);
        }
    }

    void release(Element*) {
        const std::string screen = game().screen();
        for (const Carry& c : kCarries) {
            if (screen != c.screen) continue;
            if (screen == "f1" && std::string_view(c.item) == "i01_mc") releaseEgg();
            drop(c);
        }
    }

    void pick(const Carry& c, Element* target) {
        Ref item = el(c.item);
        if (!is(target, c.item) || !item.armed()) return;
        sound("btn");
        if (c.zone.x >= 0) el(kZone).moveTo(c.zone.x, c.zone.y);
        pickUp(item, c.pressArrow);
        item.front();
        if (*c.place.el) el(c.place.el).show(c.place.highlight);
    }

    void drop(const Carry& c) {
        Ref item = el(c.item);
        if (!item.armed()) return;
        stopDrag();
        if (!hit(item, el(kZone))) {
            item.show(1).moveTo(c.home.x, c.home.y);
            if (*c.place.el) el(c.place.el).show(c.place.empty);
            arrow(c.missArrow);
            return;
        }
        sound("btns");
        park(item);
        if (*c.place.el) el(c.place.el).show(c.place.after);
        if (c.used) item.show(c.used);
        if (c.ends) offHandlers(game().screen());
        if (*c.pours) el(c.pours).show(c.pourFrame);
        item.arm(false);
        if (c.drawerFrom) el("glass_mc").playFrom(c.drawerFrom);
        if (c.inst) inst(c.inst);
        if (*c.arms) el(c.arms).arm();
        arrow(c.hitArrow);
    }

    void pressDrawer(Element* target) {
        Ref drawer = el("glass_mc");
        if (!is(target, "glass_mc") || !drawer.armed()) return;
        drawer.arm(false);
        arrow(1);
        for (int f : kDrawerOpens)
            if (drawer.frame() == f) {
                sound("btn");
                drawer.playFrom(f + 1);
            }
    }

    // The carton hands out one egg at a time; it shows one egg fewer while an egg is carried.
    void pressCarton(Element* target) {
        Ref carton = el("i6_mc");
        if (!is(target, "i6_mc") || !carton.armed()) return;
        sound("btn");
        Ref egg = el("dragegg_mc");
        startDrag(egg);
        egg.front();
        arrow(10);
        if (carton.frame() == 1)
            carton.show(3);
        else if (carton.frame() == 3)
            carton.show(4);
    }

    // A release puts a carried egg into the bowl or back into the carton. Only a carried egg
    // goes back: a stray release while the carton waits for its second egg must not make the
    // first egg reappear in it.
    void releaseEgg() {
        Ref carton = el("i6_mc");
        Ref egg = el("dragegg_mc");
        if (!carton.armed()) return;
        const bool carriedEgg = carried(egg);
        if (carriedEgg && hit(egg, el(kZone))) {
            sound("btns");
            stopDrag();
            park(egg);
            Ref bowl = el("potMC_mc");
            if (bowl.frame() == 11) {
                carton.show(3);
                bowl.show(12);
            } else if (bowl.frame() == 13) {
                carton.show(5);
                bowl.show(14);
            }
            carton.arm(false);
            arrow(1);
            return;
        }
        if (!carriedEgg) return;
        stopDrag();
        park(egg);
        if (carton.frame() == 3)
            carton.show(1);
        else if (carton.frame() == 4)
            carton.show(3);
        arrow(16);
    }

    void introEnds() {
        el("startpanel_mc").stop();
        el("maskanim").playFrom(kPanelOpens);
        inst(2);
        el("glass_mc").arm();
        arrow(2);
    }

    // Screen f3: a press on the full bowl scoops a meatball; a press with the meatball over the
    // plate puts it down.
    void pressBowl(Element* target) {
        Ref bowl = el("potmc_mc");
        if (is(target, "potmc_mc") && bowl.armed()) {
            sound("btn");
            inst(36);
            arrow(30);
            bowl.arm(false);
            el("doughmc_mc").playFrom(2);
        }
        Ref ball = el("dragger_mc");
        if (!hit(ball, el(kZone))) return;
        stage().setCursorVisible(true);
        sound("btns");
        stopDrag();
        park(ball);
        bowl.arm();
        inst(35);
        arrow(29);
        Ref plate = el("plate_mc");
        if (plate.frame() < 8) {
            plate.show(plate.frame() + 1);
            return;
        }
        offPress("f3");
        bowl.arm(false);
        inst(1);
        arrow(1);
        plate.playFrom(9);
    }

    void scooped(Element& scoop) {
        scoop.stop();
        stage().setCursorVisible(false);
        startDrag(el("dragger_mc"));
        Ref bowl = el("potmc_mc");
        if (bowl.frame() < 9) bowl.show(bowl.frame() + 1);
    }

    // The knob counts only while the stove rests where it belongs: a second press would run
    // the switching and its hints again. Each knob is there only while the stove can be
    // switched its way.
    void pressStove(Element* target) {
        if (is(target, "stove_mc/on_mc") && target->armed()) {
            target->setArmed(false);
            sound("btn");
            el("pannmc_mc").arm();
            el(kZone).visible(true);
            inst(38);
            arrow(32);
            el("stove_mc").playFrom(2);
        }
        if (is(target, "stove_mc/off_mc") && target->armed()) {
            target->setArmed(false);
            sound("btns");
            inst(1);
            arrow(1);
            el("stove_mc").playFrom(12);
            offHandlers(game().screen());
        }
    }

    void fried() {
        inst(42);
        arrow(31);
        el("stove_mc").show(11);
        el(kZone).visible(false);
    }

    void cue(const Cue& c, Element& e) {
        if (c.stops) e.stop();
        if (c.inst) inst(c.inst);
        if (c.arrow) arrow(c.arrow);
        if (*c.arms) el(c.arms).arm();
        if (*c.sound) sound(c.sound);
        if (*c.shows) el(c.shows).show(c.showFrame);
        if (*c.plays) el(c.plays).playFrom(c.playFrame);
        if (c.closes) el("maskanim").playFrom(kPanelCloses);
    }
};

const bool registered =
    registerRecipe(kFrame, nullptr, [] { return std::make_unique<BarbecueMeatballs>(); });

}  // namespace
}  // namespace cg
