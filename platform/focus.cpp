/*
 * Turns key presses into pointer taps and moves by working out where on the stage a press or a
 * drop can land. The list of stops is gathered afresh from the element tree on each query,
 * filtered and sorted into reading order, and a step or a direction then picks one. Between keys
 * only a weak reference to the focused element is kept, with a note of whether something was being
 * dragged when it was chosen, so picking up or putting down an item invalidates the old focus.
 * Taps and the moves of a carried item go out through the tap assist.
 */
#include "platform/focus.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/render.h"

namespace cg {

namespace {

// Stops whose middles lie closer than this vertically read as one row, left to right.
constexpr double kRowHeight = 40;
// A laid-out element larger than this (in square stage pixels) is a backdrop.
constexpr double kBackdrop = kStageWidth * kStageHeight / 3.0;
// Points tried across an element for one that a press reaches.
constexpr int kProbes = 7;

// Clips a box to the stage, so that middles and probe points taken from it can be reached. A box
// from x -30 to 50 becomes 0 to 50; one that lies outside or only touches an edge comes back
// empty.
Box onStage(const Box& b) {
    Box c;
    if (b.empty) return c;
    const double x0 = std::max(b.x0, 0.0), y0 = std::max(b.y0, 0.0);
    const double x1 = std::min(b.x1, double(kStageWidth)),
                 y1 = std::min(b.y1, double(kStageHeight));
    if (x1 <= x0 || y1 <= y0) return c;
    c.add(x0, y0);
    c.add(x1, y1);
    return c;
}

// Hot spots and drop zones: content that the pointer and the overlap test see but the eye does
// not (every shape of the frame fully transparent).
bool unseen(const Element& e) {
    const Symbol* s = e.symbol();
    // A plain holder made by code has no art to judge, so it never counts as a hidden zone.
    if (!s) return false;
    bool any = false;
    for (const ArtItem& item : s->art) {
        if (e.frame() < item.from || e.frame() > item.to) continue;
        const bool faded = !(item.poseAt(e.frame()).alpha > 0);
        for (const Shape& shape : item.shapes) {
            any = true;
            const bool filled = shape.fill && shape.fill->a > 0;
            const bool stroked = shape.stroke && shape.stroke->a > 0 && shape.strokeWidth > 0;
            const bool plain = !shape.fill && !shape.stroke;  // drawn in black
            if (!faded && (filled || stroked || plain)) return false;
        }
    }
    // Reaching this point with a shape means that all shapes of the frame are transparent. Without
    // any shape, only the element's own zero alpha makes it unseen; its children are not looked
    // at.
    return any || !(e.pose().alpha > 0);
}

// Rows are measured from their first stop, not from the previous one. Middles at 100, 130 and 145
// give a row of the first two and a new row at 145, because 145 - 100 is not below 40.
void readingOrder(std::vector<KeyboardFocus::Stop>& stops) {
    auto midY = [](const KeyboardFocus::Stop& s) { return (s.box.y0 + s.box.y1) / 2; };
    auto midX = [](const KeyboardFocus::Stop& s) { return (s.box.x0 + s.box.x1) / 2; };
    // The vertical sort must come first: the scan below only joins neighbours in the list into a
    // row.
    std::stable_sort(stops.begin(), stops.end(),
                     [&](const auto& a, const auto& b) { return midY(a) < midY(b); });
    for (std::size_t row = 0; row < stops.size();) {
        std::size_t end = row + 1;
        while (end < stops.size() && midY(stops[end]) - midY(stops[row]) < kRowHeight) ++end;
        std::stable_sort(stops.begin() + long(row), stops.begin() + long(end),
                         [&](const auto& a, const auto& b) { return midX(a) < midX(b); });
        row = end;
    }
}

// The game that the pointer reaches: the recipe game while it lies over the menu, else the shell.
Game* inView(const Stage& stage) {
    Game* hosted = stage.hosted();
    if (hosted && stage.onStage(hosted->root())) return hosted;
    return stage.shell();
}

// A click handler counts only on the element it was registered for; a holder that has one is a
// candidate of its own.
bool pressable(const Element& e) {
    return e.armed() || (e.game() && e.game()->hasHandlers(PointerKind::Click, &e));
}

// Visits holders before their children, leaving out the root itself. Unless `hidden` is set, an
// invisible element cuts off everything inside it too.
void collect(Element& e, const Element& root, bool hidden,
             const std::function<void(Element&)>& fn) {
    if (e.removed() || e.ignoresPointer() || (!hidden && !e.visible())) return;
    if (&e != &root) fn(e);
    // The walk goes over a copy of the child list, which keeps the children alive and the loop
    // valid if `fn` changes the tree.
    for (const auto& c : std::vector<std::shared_ptr<Element>>(e.children()))
        collect(*c, root, hidden, fn);
}

}  // namespace

std::vector<KeyboardFocus::Stop> KeyboardFocus::targets() const {
    std::vector<Stop> out;
    Game* game = inView(stage_);
    if (!game) return out;
    std::vector<Element*> candidates;
    collect(game->root(), game->root(), false, [&](Element& e) {
        if (pressable(e)) candidates.push_back(&e);
    });
    // The candidate that a press on `hit` reaches: the innermost one holding it.
    auto reached = [&](const Element* hit) -> const Element* {
        for (const Element* at = hit; at; at = at->parent())
            if (std::find(candidates.begin(), candidates.end(), at) != candidates.end()) return at;
        return nullptr;
    };
    // A candidate becomes a stop only if a pick at some probe point leads back to it, so one that
    // is fully covered by others is left out.
    for (Element* e : candidates) {
        const Box box = onStage(e->bounds());
        if (box.empty) continue;
        bool found = false;
        double px = 0, py = 0;
        const double w = box.x1 - box.x0, h = box.y1 - box.y0;
        // Probe -1 is the middle of the box; the other 49 are the middles of a 7 by 7 grid. With a
        // width of 70 the columns lie at 5, 15 and so on to 65 from the left edge.
        for (int i = -1; i < kProbes * kProbes && !found; ++i) {
            px = i < 0 ? box.x0 + w / 2 : box.x0 + w * (i % kProbes + 0.5) / kProbes;
            py = i < 0 ? box.y0 + h / 2 : box.y0 + h * (i / kProbes + 0.5) / kProbes;
            found = reached(stage_.pick(px, py)) == e;
        }
        // The point stored is the one that hit, which may be off the middle when something covers
        // it.
        if (found) out.push_back({e, px, py, box});
    }
    readingOrder(out);
    return out;
}

std::vector<KeyboardFocus::Stop> KeyboardFocus::places() const {
    std::vector<Stop> out;
    Game* game = inView(stage_);
    const Element* item = stage_.dragging();
    if (!game || !item) return out;
    // Zones count while hidden, as the drop test ignores visibility. The things a screen lays
    // out (pans, bowls, plates) can be drop targets too; a backdrop that fills most of the stage
    // is none.
    const Element& root = game->root();
    collect(game->root(), game->root(), true, [&](Element& e) {
        // The carried item, its parts and its holders are no places to put it.
        if (within(&e, item) || within(item, &e)) return;
        const bool thing = e.parent() == &root && e.visible() && e.symbol();
        if (!(unseen(e) || (pressable(e) && e.visible()) || thing)) return;
        const Box box = onStage(e.bounds());
        if (box.empty) return;
        // The limit applies to the part on the stage, and also drops a laid-out element that
        // qualified as unseen or pressable.
        if (thing && (box.x1 - box.x0) * (box.y1 - box.y0) > kBackdrop) return;
        const double x = (box.x0 + box.x1) / 2, y = (box.y0 + box.y1) / 2;
        // Places whose middles fall within a pixel of each other would feel like one stop, so the
        // first is kept, which is the holder when a holder and its child coincide.
        for (const Stop& s : out)
            if (std::abs(s.x - x) < 1 && std::abs(s.y - y) < 1) return;
        out.push_back({&e, x, y, box});
    });
    readingOrder(out);
    return out;
}

std::vector<KeyboardFocus::Stop> KeyboardFocus::stops() const {
    return carrying() ? places() : targets();
}

Element* KeyboardFocus::focused() const {
    auto e = focus_.lock();
    if (!e || !stage_.onStage(*e) || focusCarrying_ != carrying()) return nullptr;
    if (!carrying()) {
        // A hidden holder hides what is in it, so the whole chain is checked. While carrying, this
        // is skipped because hidden zones are valid places.
        for (const Element* at = e.get(); at; at = at->parent())
            if (!at->visible()) return nullptr;
        if (!pressable(*e)) return nullptr;
    }
    return e.get();
}

// Looks the focus up in a fresh list, so it fails, leaving x and y untouched, when the focused
// element is no longer a stop, for example because it got covered.
bool KeyboardFocus::point(double& x, double& y) const {
    Element* e = focused();
    if (!e) return false;
    for (const Stop& s : stops()) {
        if (s.element != e) continue;
        x = s.x;
        y = s.y;
        return true;
    }
    return false;
}

void KeyboardFocus::focus(const Stop& s) {
    focus_ = s.element->weak_from_this();
    focusCarrying_ = carrying();
    // The carried item goes with the focus.
    if (focusCarrying_) assist_.move(s.x, s.y);
}

void KeyboardFocus::step(int by) {
    const std::vector<Stop> list = stops();
    if (list.empty()) {
        focus_.reset();
        return;
    }
    const Element* at = focused();
    const auto it =
        std::find_if(list.begin(), list.end(), [&](const Stop& s) { return s.element == at; });
    const long n = long(list.size());
    long i = by > 0 ? 0 : n - 1;
    // Adding n keeps the index from going negative: with 3 stops, stepping by -1 from index 0
    // gives (0 - 1 + 3) % 3 = 2, the last one. Without a current stop, a forward step starts at
    // the first and a backward one at the last.
    if (it != list.end()) i = ((it - list.begin()) + by % n + n) % n;
    focus(list[std::size_t(i)]);
}

void KeyboardFocus::toward(double dx, double dy) {
    const std::vector<Stop> list = stops();
    if (list.empty()) return;
    // The pointer is the starting point when no stop has the focus, as with an item just picked
    // up.
    double fx = stage_.pointerX(), fy = stage_.pointerY();
    const Element* at = focused();
    for (const Stop& s : list)
        if (s.element == at) fx = s.x, fy = s.y;
    if (!at && !carrying()) {
        focus(list.front());
        return;
    }
    const Stop* best = nullptr;
    double bestScore = 0;
    for (const Stop& s : list) {
        // The direction is a unit step along one axis, so `along` is the distance ahead in pixels.
        // Going right from (0, 0), a stop at (100, 0) scores 100 and one at (60, 30) scores 60 + 2
        // * 30 = 120, so the first wins.
        const double along = (s.x - fx) * dx + (s.y - fy) * dy;
        if (s.element == at || along < 1) continue;
        // Straight ahead beats off to the side.
        const double score = along + 2 * std::abs((s.x - fx) * dy - (s.y - fy) * dx);
        if (!best || score < bestScore) best = &s, bestScore = score;
    }
    if (best) focus(*best);
}

bool KeyboardFocus::key(const std::string& name) {
    if (name == "tab") {
        step(1);
    } else if (name == "shift+tab") {
        step(-1);
    } else if (name == "left") {
        toward(-1, 0);
    } else if (name == "right") {
        toward(1, 0);
    } else if (name == "up") {
        toward(0, -1);
    } else if (name == "down") {
        toward(0, 1);
    } else if (name == "enter" || name == "space") {
        double x = 0, y = 0;
        // With no usable focus, a carried item is still tapped down where the pointer is;
        // otherwise the key does nothing but counts as handled.
        if (point(x, y))
            assist_.tap(x, y);
        else if (carrying())
            assist_.tap(stage_.pointerX(), stage_.pointerY());
    } else {
        return false;
    }
    return true;
}

}  // namespace cg
