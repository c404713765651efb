// Creamy cajun chicken pasta: eight screens, `step1` to `step8`. One press handler and one release
// handler, registered on `step1`, serve every screen: an element counts exactly while it is
// pointer-receptive, every drag drops on the screen's `hit_mc`, a miss puts the item back at a
// fixed home, and each screen closes through its own `mask_mc`.
#include <memory>
#include <vector>

#include "kit/recipe_game.h"

namespace cg {
namespace {

// Used spatulas and pans are parked beside the stage, off to the right.
constexpr Point kSpatulaParked{1504, 254.2};
constexpr Point kPanParked{1490.5, 242.55};
constexpr Point kFirstSpatulaAside{1159.8, 130.05};
// The spatulas of step4 and step5 hang in the same place.
constexpr Point kSpatulaHook{233.1, 137.95};
// The step panel closes from this frame on.
constexpr int kPanelCloses = 20;
constexpr int kPanelOpen = 19;
// The serving onto the plate ends on this frame of `plateanim_mc`.
constexpr int kPlateServed = 60;

// What a hit on the drop zone does with a drag item.
enum class Drop {
    Pour,   // the food pours from its frame 3 and stays where it was dropped
    Stir,   // the spatula starts the target's stirring, shows its frame 1 again and is parked
    Serve,  // the pan starts the target's animation and is parked, still showing frame 2
    Stove,  // the pan goes on the stove: the stove's pan appears and the butter is next
};

struct DragItem {
    const char* screen;
    const char* name;
    int pressArrow;
    Point home;
    int missArrow;
    Drop drop;
    Point rest;               // where a hit leaves it
    const char* target = "";  // the element a stir or a serving plays
    int from = 0;
};

// In the handlers' order.
const DragItem kDrags[] = {
    {"step1", "chicken_mc", 3, {128, 472.25}, 2, Drop::Pour, {504, 254.2}},
    {"step1", "spatula_mc", 3, {159.8, 137.45}, 5, Drop::Stir, kSpatulaParked, "mix_anim", 4},
    {"step2", "pan_mc", 8, {178.55, 145.85}, 7, Drop::Stove, kPanParked, "pananim_mc"},
    {"step2", "butter_mc", 8, {628.75, 487.05}, 9, Drop::Pour, {463.1, 253.75}},
    {"step2", "bowl_mc", 8, {157.45, 486.55}, 2, Drop::Pour, {490.5, 242.55}},
    {"step3", "onion_mc", 8, {114.5, 526}, 10, Drop::Pour, {482.35, 291.75}},
    {"step3", "cream_mc", 8, {192.95, 391.7}, 11, Drop::Pour, {438.55, 266.5}},
    {"step3", "tomato_mc", 8, {645.2, 523.85}, 12, Drop::Pour, {481.8, 286.7}},
    {"step4", "spatula01_mc", 8, kSpatulaHook, 15, Drop::Stir, kSpatulaParked, "pananim01_mc", 9},
    {"step5", "cheese_mc", 8, {645, 493}, 9, Drop::Pour, {480.9, 275.9}},
    {"step5", "linguine_mc", 8, {147, 507}, 2, Drop::Pour, {456.85, 267.9}},
    {"step5", "spatula02_mc", 8, kSpatulaHook, 15, Drop::Stir, kSpatulaParked, "pananim02_mc", 4},
    {"step6", "pan01_mc", 2, {464.2, 412.15}, 8, Drop::Serve, kPanParked, "plateanim_mc", 2},
};

// An element tapped: it counts on the release alone.
struct Tap {
    const char* screen;
    const char* name;
    const char* plays;  // "" the element itself
    int from;
    bool front;     // shakers and the seasoning come forward to pour over the pan
    int shows = 0;  // the garnish buttons show this frame once tapped
};

const Tap kTaps[] = {
    {"step1", "cajunMix_mc", "", 2, true},
    {"step2", "switchON_btn", "fire_mc", 2, false},
    {"step4", "basil_mc", "", 2, true},
    {"step4", "salt_mc", "", 2, true},
    {"step4", "garlic_mc", "", 2, true},
    {"step4", "pepper_mc", "", 2, true},
    {"step6", "switchOFF_btn", "fire01_mc", 2, false},
    {"step7", "coriander_btn", "deco_anim", 2, false, 2},
    {"step7", "onion_btn", "deco_anim", 43, false, 2},
};

struct Screen {
    const char* label;
    std::vector<const char*> hide;
    std::vector<const char*> arm;
    std::vector<const char*> waiting;  // armed, yet pointer-transparent until their turn
    int inst, arrow;
};

const Screen kScreens[] = {
    {"step1", {}, {"chicken_mc", "cajunMix_mc", "spatula_mc"}, {"cajunMix_mc", "spatula_mc"}, 2, 2},
    {"step2",
     {"pananim_mc", "cajunMix_mc"},
     {"switchON_btn", "bowl_mc", "butter_mc", "pan_mc"},
     {"bowl_mc", "butter_mc", "pan_mc"},
     5,
     6},
    {"step3", {}, {"onion_mc", "cream_mc", "tomato_mc"}, {"cream_mc", "tomato_mc"}, 10, 10},
    {"step4",
     {},
     {"basil_mc", "salt_mc", "garlic_mc", "pepper_mc", "spatula01_mc"},
     {"salt_mc", "garlic_mc", "pepper_mc", "spatula01_mc"},
     13,
     10},
    {"step5",
     {"basil_mc", "salt_mc", "garlic_mc", "pepper_mc"},
     {"cheese_mc", "linguine_mc", "spatula02_mc"},
     {"linguine_mc", "spatula02_mc"},
     17,
     9},
    {"step6", {}, {"switchOFF_btn", "pan01_mc"}, {"pan01_mc"}, 19, 6},
    {"step7", {}, {"coriander_btn", "onion_btn"}, {"onion_btn"}, 21, 16},
};

// Elements that rest on frame 1 until played; the food's inner parts count as the food itself.
struct Rest {
    const char* screen;
    const char* name;
    bool wholeItem;
};

const Rest kRests[] = {
    {"step1", "chicken_mc", true},    {"step1", "cajunMix_mc", true},
    {"step1", "mix_anim", false},     {"step2", "fire_mc", false},
    {"step2", "butter_mc", true},     {"step2", "bowl_mc", true},
    {"step2", "pananim_mc", false},   {"step3", "onion_mc", true},
    {"step3", "cream_mc", true},      {"step3", "tomato_mc", true},
    {"step3", "pananim01_mc", false}, {"step4", "basil_mc", true},
    {"step4", "salt_mc", true},       {"step4", "garlic_mc", true},
    {"step4", "pepper_mc", true},     {"step5", "cheese_mc", true},
    {"step5", "linguine_mc", true},   {"step5", "pananim02_mc", false},
    {"step6", "fire01_mc", false},    {"step6", "plateanim_mc", false},
    {"step7", "deco_anim", false},
};

// When `when` reaches `frame` it stops and `next` becomes receptive, with its instruction (0 keeps
// the panel as it is) and its arrow.
struct Ready {
    const char* screen;
    const char* when;
    int frame;
    const char* next;
    int inst, arrow;
};

const Ready kReadies[] = {
    {"step1", "chicken_mc", 50, "cajunMix_mc", 3, 4},
    {"step1", "cajunMix_mc", 75, "spatula_mc", 4, 5},
    {"step2", "fire_mc", 11, "pan_mc", 6, 7},
    {"step2", "butter_mc", 70, "bowl_mc", 8, 2},
    {"step3", "onion_mc", 51, "cream_mc", 11, 11},
    {"step3", "cream_mc", 85, "tomato_mc", 12, 12},
    {"step4", "basil_mc", 65, "salt_mc", 14, 13},
    {"step4", "salt_mc", 65, "garlic_mc", 15, 12},
    {"step4", "garlic_mc", 65, "pepper_mc", 16, 14},
    {"step4", "pepper_mc", 65, "spatula01_mc", 4, 15},
    {"step5", "cheese_mc", 65, "linguine_mc", 18, 2},
    {"step5", "linguine_mc", 137, "spatula02_mc", 4, 15},
    {"step6", "fire01_mc", 11, "pan01_mc", 20, 8},
    {"step7", "deco_anim", 42, "onion_btn", 0, 17},
};

// What an ingredient's pour does to the bowl or the pan on its way in: shows a frame of it, or
// (frame 0) moves it on by one.
struct Adds {
    const char* screen;
    const char* when;
    int frame;
    const char* target;
    int shows;
};

// The linguine pours through an inner animation of its own, which fills the pan at its frame 76.
const Adds kAdds[] = {
    {"step1", "chicken_mc", 25, "mix_anim", 2},
    {"step1", "cajunMix_mc", 53, "mix_anim", 3},
    {"step2", "butter_mc", 46, "pananim_mc", 2},
    {"step2", "bowl_mc", 68, "pananim_mc", 3},
    {"step3", "onion_mc", 18, "pananim01_mc", 0},
    {"step3", "cream_mc", 57, "pananim01_mc", 0},
    {"step3", "tomato_mc", 20, "pananim01_mc", 0},
    {"step4", "basil_mc", 50, "pananim01_mc", 0},
    {"step4", "salt_mc", 50, "pananim01_mc", 0},
    {"step4", "garlic_mc", 50, "pananim01_mc", 0},
    {"step4", "pepper_mc", 50, "pananim01_mc", 0},
    {"step5", "cheese_mc", 41, "pananim02_mc", 0},
    {"step5", "linguine_mc/pour_mc", 76, "pananim02_mc", 0},
};

// The step's last animation: at this frame it stops and the step panel closes.
struct Last {
    const char* screen;
    const char* when;
    int frame;
};

const Last kLasts[] = {
    {"step1", "mix_anim", 76},     {"step2", "pananim_mc", 100},
    {"step3", "tomato_mc", 55},    {"step4", "pananim01_mc", 102},
    {"step5", "pananim02_mc", 99}, {"step6", "plateanim_mc", kPlateServed},
    {"step7", "deco_anim", 122},
};

class CreamyCajunChickenPasta : public RecipeGame {
  public:
    CreamyCajunChickenPasta() : RecipeGame("creamycajunchickenpasta") {}

  protected:
    void screens() override {
        onEnter("step1", [this] {
            onPress("steps", [this](Element* t) { press(t); });
            onRelease("steps", [this](Element* t) { release(t); });
        });
        for (const Screen& s : kScreens) onEnter(s.label, [this, &s] { enter(s); });
        onEnter("step7", [this] { moveTo(el("spatula_mc"), kFirstSpatulaAside); });

        for (const Rest& r : kRests)
            at(
                r.name, 1,
                [wholeItem = r.wholeItem](Element& e) {
                    e.stop();
                    if (wholeItem) e.setInnerTransparent(true);
                },
                r.screen);
        for (const Ready& r : kReadies)
            at(
                r.when, r.frame,
                [this, &r](Element& e) {
                    e.stop();
                    el(r.next).receptive();
                    if (r.inst) inst(r.inst);
                    arrow(r.arrow);
                },
                r.screen);
        for (const Adds& a : kAdds)
            at(
                a.when, a.frame,
                [this, &a] {
                    if (a.shows)
                        el(a.target).show(a.shows);
                    else
                        el(a.target).next();
                },
                a.screen);
        for (const Last& l : kLasts)
            at(
                l.when, l.frame,
                [this](Element& e) {
                    e.stop();
                    closeStep();
                },
                l.screen);
        at(
            "linguine_mc/pour_mc", 92, [](Element& e) { e.stop(); }, "step5");
        // The seasoned chicken is in: the pan cooks it by itself.
        at(
            "bowl_mc", 100,
            [this](Element& e) {
                e.stop();
                el("pananim_mc").playFrom(4);
                inst(9);
            },
            "step2");
        at("mask_mc", kPanelOpen, [](Element& e) { e.stop(); });
        declareUses();
    }

  private:
    void use(const char* path, int frame, const char* screen) const {
        game().uses(path, frame, screen);
    }

    static void moveTo(const Ref& item, Point p) { item.moveTo(p.x, p.y); }

    void enter(const Screen& s) {
        for (const char* n : s.hide) el(n).visible(false);
        for (const char* n : s.arm) el(n).arm();
        for (const char* n : s.waiting) el(n).receptive(false);
        inst(s.inst);
        arrow(s.arrow);
    }

    void press(Element* target) {
        for (const DragItem& d : kDrags) {
            if (!is(target, d.name)) continue;
            pickUp(el(d.name), d.pressArrow);
            return;
        }
    }

    void release(Element* target) {
        for (const DragItem& d : kDrags) {
            if (!is(target, d.name)) continue;
            drop(d);
            return;
        }
        for (const Tap& t : kTaps) {
            if (!is(target, t.name)) continue;
            tap(t);
            return;
        }
    }

    // Only the item being carried can land: a release on one left lying sends it home.
    void drop(const DragItem& d) {
        Ref item = el(d.name);
        const bool landed = carried(item) && hit(item, el("hit_mc"));
        stopDrag();
        if (!landed) {
            item.show(1);
            arrow(d.missArrow);
            moveTo(item, d.home);
            return;
        }
        switch (d.drop) {
            case Drop::Pour:
                item.playFrom(3);
                item.receptive(false);
                arrow(1);
                break;
            case Drop::Stir:
                el(d.target).playFrom(d.from);
                item.show(1).receptive(false);
                el("mask_mc").front();
                arrow(1);
                break;
            case Drop::Serve:
                item.receptive(false);
                el(d.target).playFrom(d.from);
                arrow(1);
                break;
            case Drop::Stove:
                panOnStove(item, d);
                break;
        }
        sound("btn");
        moveTo(item, d.rest);
    }

    // The butter is next as soon as the pan is on: nothing has to play out first.
    void panOnStove(const Ref& pan, const DragItem& d) {
        pan.receptive(false);
        el(d.target).visible(true);
        el("butter_mc").receptive();
        inst(7);
        arrow(9);
    }

    void tap(const Tap& t) {
        Ref self = el(t.name);
        if (t.shows) self.show(t.shows);
        if (*t.plays)
            el(t.plays).playFrom(t.from);
        else
            self.playFrom(t.from);
        if (t.front) self.front();
        self.receptive(false);
        arrow(1);
        sound("btn");
    }

    void closeStep() { el("mask_mc").playFrom(kPanelCloses); }

    // What the handlers and set-ups show and move, beyond the elements that scripts are attached
    // to, so that the lint holds the movie to it.
    void declareUses() const {
        for (const Screen& s : kScreens) {
            for (const char* n : s.hide) use(n, 0, s.label);
            for (const char* n : s.arm) use(n, 0, s.label);
            use("inst_mc", s.inst, s.label);
            use("arrow_mc", s.arrow, s.label);
        }
        use("spatula_mc", 0, "step7");
        for (const Ready& r : kReadies) {
            if (r.inst) use("inst_mc", r.inst, r.screen);
            use("arrow_mc", r.arrow, r.screen);
        }
        for (const Adds& a : kAdds) use(a.target, a.shows, a.screen);
        for (const Last& l : kLasts) use("mask_mc", kPanelCloses, l.screen);
        use("pananim_mc", 4, "step2");
        use("inst_mc", 9, "step2");
        for (const DragItem& d : kDrags) {
            use(d.name, 2, d.screen);
            use("hit_mc", 0, d.screen);
            use("arrow_mc", d.pressArrow, d.screen);
            use("arrow_mc", d.missArrow, d.screen);
            if (d.drop == Drop::Pour) use(d.name, 3, d.screen);
            if (*d.target) use(d.target, d.from, d.screen);
        }
        use("butter_mc", 0, "step2");
        use("arrow_mc", 9, "step2");
        use("inst_mc", 7, "step2");
        for (const Tap& t : kTaps) {
            use(t.name, t.shows, t.screen);
            use(*t.plays ? t.plays : t.name, t.from, t.screen);
        }
    }
};

const bool registered = registerRecipe("creamycajunchickenpasta",
                                       [] { return std::make_unique<CreamyCajunChickenPasta>(); });

}  // namespace
}  // namespace cg
