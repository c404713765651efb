// The interpreter of the rows: screen entries, the press and release handlers they register,
// the drag protocol's variants, taps and frame cues, and the lint's declarations of all of them.
#include "kit/rows.h"

#include <algorithm>

#include "kit/recipe_game.h"

namespace cg {

// A nonzero `onlyFrom` is a guard: with 5, an element showing frame 7 is left alone. Zero turns
// the test off. `Advances` ignores `c.frame` and just steps on.
void RecipeGame::apply(const FrameChange& c) {
    Ref e = el(c.name);
    if (c.onlyFrom && e.frame() != c.onlyFrom) return;
    switch (c.how) {
        case Shows:
            e.show(c.frame);
            break;
        case Plays:
            e.playFrom(c.frame);
            break;
        case Advances:
            e.next();
            break;
    }
}

// A counter that was never set reads as 0, and looking it up with find() does not add it to the
// map.
int RecipeGame::count(const std::string& name) const {
    auto it = counts_.find(name);
    return it == counts_.end() ? 0 : it->second;
}

// A default `Count` has a null name, so a row without a counter changes nothing here.
void RecipeGame::set(const Count& c) {
    if (c.name) counts_[c.name] = c.value;
}

// Registering a name again replaces its function. declare() reads only the rows, so the elements
// and frames that `fn` touches in code have to be passed in `uses`.
void RecipeGame::step(const std::string& name, std::function<void()> fn,
                      std::vector<Game::NameUse> uses) {
    steps_[name] = std::move(fn);
    for (const Game::NameUse& u : uses) game_->uses(u.path, u.frame, u.scope);
}

// A row that names a step the recipe did not register is reported, and the step skipped.
void RecipeGame::callStep(const char* name) {
    if (!name) return;
    auto it = steps_.find(name);
    if (it == steps_.end())
        game_->diag(std::string("no step '") + name + "'");
    else
        it->second();
}

// The address of `rows` is kept and the callbacks hold references to its entries, sounds and cues,
// so the rows must outlive this game and their vectors must not change after this call. declare()
// reads `frame_`, which has to be filled in before.
void RecipeGame::run(const Rows& rows) {
    rows_ = &rows;
    for (const Entry& e : rows.entries) onEnter(e.screen, [this, &e] { enter(e); });
    for (const SoundCue& c : rows.sounds)
        at(
            c.path, c.frame, [this, &c] { sound(c.sound); }, c.screen);
    for (const Cue& c : rows.cues)
        at(
            c.path, c.frame, [this, &c](Element& e) { cue(c, e); }, c.screen);
    declare(rows);
}

void RecipeGame::place(const std::vector<Place>& places) {
    for (const Place& p : places) {
        Ref e = el(p.name);
        // With `keepsY`, the y is the one the element has at this moment, not one noted earlier.
        e.moveTo(p.at.x, p.keepsY ? e.y() : p.at.y);
    }
}

void RecipeGame::show(const std::vector<std::string>& names, bool on) {
    for (const std::string& n : names) el(n).visible(on);
}

void RecipeGame::enter(const Entry& e) {
    const Cover& cover = frame_.cover;
    if (e.cover && !cover.name.empty()) transition(el(cover.name), cover.kind, cover.seconds);
    const StepPanel& panel = frame_.stepPanel;
    if (e.opens && panel.opensOnEntry) el(panel.name).playFrom(panel.opensFrom);
    sound(e.sound ? e.sound : "");
    callStep(e.step);
    for (const Count& c : e.sets) set(c);
    // Homes are recorded before place() applies the entry's moves, so a home is where the item
    // stood before them. The named step has already run, so any position it sets comes first.
    recordHomes(e.homes);
    show(e.hides, false);
    apply(e.shows);
    place(e.moves);
    for (const std::string& n : e.zooms) zoom(el(n));
    for (const std::string& n : e.arms) el(n).arm();
    // This follows the arming, so an element named in both lists ends up armed but not yet
    // receptive.
    for (const std::string& n : e.waiting) el(n).receptive(false);
    for (const std::string& n : e.whole) el(n).innerTransparent();
    hint(e.hint);
    registerHandlers(e);
}

void RecipeGame::registerHandlers(const Entry& e) {
    // The handlers run long after this call has returned, so each one captures its own copy of the
    // screen's name.
    const std::string screen = e.screen;
    switch (e.handlers) {
        case Handlers::None:
            break;
        // A screen's handlers act only while it is shown: one left over from an earlier screen
        // (the game sent on before its last step) does nothing.
        case Handlers::PressAndRelease:
        case Handlers::ReleaseOnly:
            // `PressAndRelease` registers its release handler here and falls through to the press
            // one below. `ReleaseOnly` leaves at the break between them, and `PressOnly` enters
            // after it.
            onRelease(screen, [this, screen](Element* t) {
                if (game_->screen() == screen) releaseOn(screen, t);
            });
            if (e.handlers == Handlers::ReleaseOnly) break;
            [[fallthrough]];
        case Handlers::PressOnly:
            onPress(screen, [this, screen](Element* t) {
                if (game_->screen() == screen) pressOn(screen, t);
            });
            break;
        case Handlers::EveryScreen:
            // No screen is captured: the current one is asked for at each event, so this single
            // pair serves the rows of whichever screen is shown.
            onPress(screen, [this](Element* t) { pressOn(game_->screen(), t); });
            onRelease(screen, [this](Element* t) { releaseOn(game_->screen(), t); });
            break;
        case Handlers::OnElement: {
            // The element's own handlers run only for presses and releases on it.
            Element* owner = el(e.handlersOn).get();
            if (!owner) break;
            game_->on(
                PointerKind::Press, screen,
                [this, screen, owner](Element*) { pressOn(screen, owner); }, owner);
            game_->on(
                PointerKind::Release, screen,
                [this, screen, owner](Element*) { releaseOn(screen, owner); }, owner);
            break;
        }
    }
}

void RecipeGame::endHandlers(const std::string& screen) {
    offHandlers(screen);
    offMove(screen);
    // Handlers put on an element are registered under that owner, which only the entry row names,
    // so the entries are searched to find what to remove.
    for (const Entry& e : rows_->entries) {
        if (screen != e.screen || !e.handlersOn) continue;
        Element* owner = game_->find(e.handlersOn).get();
        if (!owner) continue;
        game_->off(PointerKind::Press, screen, owner);
        game_->off(PointerKind::Release, screen, owner);
    }
}

// Under `Availability::Receptive` every element passes here and its armed flag is not asked;
// otherwise that flag decides.
bool RecipeGame::available(const Ref& e) const {
    return frame_.availability == Availability::Receptive || e.armed();
}

// The first entry for a screen wins, and null means it has none, which callers must test.
const Entry* RecipeGame::entry(const std::string& screen) const {
    for (const Entry& e : rows_->entries)
        if (screen == e.screen) return &e;
    return nullptr;
}

// Rows are tested in the tables' order, drags before taps; the first that acts ends the search.
void RecipeGame::pressOn(const std::string& screen, Element* target) {
    // The step runs even if no row acts on the press. As it runs first, a counter it sets is
    // already in force when the rows below are tested.
    if (const Entry* e = entry(screen)) callStep(e->onPress);
    for (const Drag& d : rows_->drags)
        if (screen == d.screen && (d.dropsOnPress ? dropOnPress(d) : press(d, target))) return;
    for (const Tap& t : rows_->taps)
        if (screen == t.screen && !t.onRelease && tap(t, target)) return;
}

void RecipeGame::releaseOn(const std::string& screen, Element* target) {
    if (frame_.release == Release::EveryItem) {
        // Every available item is judged: a release away from them all runs each one's miss.
        for (const Drag& d : rows_->drags)
            if (screen == d.screen) settle(d);
    } else {
        for (const Drag& d : rows_->drags)
            if (screen == d.screen && release(d, target)) return;
    }
    for (const Tap& t : rows_->taps)
        if (screen == t.screen && t.onRelease && tap(t, target)) break;
    if (const Entry* e = entry(screen)) callStep(e->onRelease);
}

bool RecipeGame::holds(const FrameIs& f) {
    // The inequality flips the result for `unless`. With frame 3 wanted and 3 shown, true != false
    // holds; with `unless` set, true != true does not. A null name holds without any element being
    // looked up.
    return !f.name || (el(f.name).frame() == f.frame) != f.unless;
}

// Where a release judges the item released on, the carried item takes over from its source;
// where it judges every item, the source stays the one that counts.
bool RecipeGame::press(const Drag& d, Element* target) {
    const std::string pressed = d.source ? d.source : d.item;
    if (!is(target, pressed)) return false;
    Ref p = el(pressed);
    // All tests come before the first change, so a row that refuses the press leaves nothing
    // behind and the next row can be tried.
    if (!available(p) || !holds(d.when) || !holds(d.whenFrame)) return false;
    sound(d.pressSound ? d.pressSound : "");
    if (d.hidesCursor) stage().setCursorVisible(false);
    place(d.zoneAt);
    Ref item = el(d.item);
    pickUp(item, d.carryArrow, d.held);
    if (d.taken) p.show(d.taken);
    // release() asks whether the item itself is available, so the armed flag moves to it from the
    // source as the carry begins.
    if (d.source && frame_.release == Release::OnItem) {
        item.arm();
        p.arm(false);
    }
    apply(d.carrying);
    return true;
}

// Only the carried item lands. One left lying is sent home where its home is fixed; one flying
// home, or stuck to the pointer, is no drop.
bool RecipeGame::release(const Drag& d, Element* target) {
    if (d.dropsOnPress || !is(target, d.item)) return false;
    Ref item = el(d.item);
    if (!available(item) || !holds(d.when) || !holds(d.whenFrame)) return false;
    const bool carriedNow = carried(item);
    if (carriedNow && hit(item, el(d.zone))) {
        land(d, item, item);
        return true;
    }
    // False leaves the release to the rows after this one. `Miss::Home` and `Miss::Park` go on to
    // miss() whether the item is carried or not, `Miss::Tween` only when it is carried, and
    // `Miss::Sticky` not at all.
    if (d.miss == Miss::Sticky || (!carriedNow && d.miss == Miss::Tween)) return false;
    miss(d, item, item);
    return true;
}

// An item dropped by a press lands wherever it is carried from; away from its zone the press is
// no drop.
bool RecipeGame::dropOnPress(const Drag& d) {
    Ref item = el(d.item);
    // Neither target nor availability is asked: the row's conditions and the overlap with the zone
    // decide alone.
    if (!holds(d.when) || !holds(d.whenFrame) || !hit(item, el(d.zone))) return false;
    land(d, item, item);
    return true;
}

void RecipeGame::settle(const Drag& d) {
    if (d.dropsOnPress) return;
    Ref owner = el(d.source ? std::string(d.source) : d.item);
    Ref item = el(d.item);
    // `onlyCarried` replaces the availability test rather than adding to it. Without it, nothing
    // asks whether the item is being carried, so an available item lying away from its zone misses
    // too.
    if (d.onlyCarried ? !carried(item) : !available(owner)) return;
    if (!holds(d.when) || !holds(d.whenFrame)) return;
    if (hit(item, el(d.zone)))
        land(d, item, owner);
    else if (d.miss != Miss::Sticky)
        miss(d, item, owner);
}

// The hint comes before the frames the hit shows: their scripts may arm what comes next and
// point at it.
void RecipeGame::land(const Drag& d, const Ref& item, const Ref& owner) {
    if (d.hidesCursor) stage().setCursorVisible(true);
    // The drag ends before the item is placed below, so that the pointer does not pull it away
    // from its resting place.
    stopDrag();
    sound(d.sound ? d.sound : "");
    set(d.sets);
    // `owner` is the source when settle() judged a row that has one, and the item itself
    // otherwise. Disarming it keeps later releases from judging it again by its availability.
    if (frame_.availability == Availability::Armed) owner.arm(false);
    if (frame_.release == Release::OnItem) item.receptive(false);
    if (d.hidden) item.visible(false);
    if (d.used) item.show(d.used);
    if (d.letsThrough) item.innerTransparent().receptive(false);
    if (d.rest == Rest::Home) putHome(item);
    if (d.rest == Rest::At) item.moveTo(d.at.x, d.at.y);
    if (d.rest == Rest::Parked) park(item);
    hint(d.after);
    show(d.reveals, true);
    show(d.hides, false);
    place(d.moves);
    apply(d.hit);
    // These lists are applied after the item was disarmed or made unreceptive above, so a row that
    // names its own item here makes it usable again.
    for (const std::string& n : d.arms) el(n).arm();
    for (const std::string& n : d.receptive) el(n).receptive();
    for (const std::string& n : d.fronts) el(n).front();
    if (d.last) endHandlers(d.screen);
}

void RecipeGame::miss(const Drag& d, const Ref& item, const Ref& owner) {
    if (d.hidesCursor) stage().setCursorVisible(true);
    stopDrag();
    sound(d.missSound ? d.missSound : "");
    // The resting frame goes to the owner, which may be the source, while parking, moving and the
    // return tween act on the item.
    if (d.resting) owner.show(d.resting);
    if (d.miss == Miss::Park) park(item);
    if (d.miss == Miss::Home) item.moveTo(d.home.x, d.home.y);
    apply(d.missed);
    arrow(d.missArrow);
    if (d.miss != Miss::Tween) return;
    // The row's `ease` counts only together with its own duration: with `seconds` 0.5 both are
    // passed on, with 0 neither is.
    if (d.seconds > 0)
        sendHome(item, d.seconds, d.ease);
    else
        sendHome(item);
}

bool RecipeGame::tap(const Tap& t, Element* target) {
    if (!is(target, t.name) && !(t.via && is(target, t.via))) return false;
    Ref self = el(t.name);
    // `byName` waives only the availability; the counter and the frame conditions must still hold.
    if ((!t.byName && !available(self)) || !holds(t.when) || !holds(t.whenFrame)) return false;
    sound(t.sound ? t.sound : "");
    set(t.sets);
    // `Disarmed` clears the armed flag only where availability is judged by it; under `Receptive`
    // it makes the element unreceptive instead. `LetsThrough` does that in either case and leaves
    // the flag alone, and `Stays` changes neither.
    const bool disarms = t.spent == Spent::Disarmed && frame_.availability == Availability::Armed;
    if (disarms)
        self.arm(false);
    else if (t.spent != Spent::Stays)
        self.receptive(false);
    if (t.drags) carry(t.drags, t.dragsShowing);
    place(t.moves);
    show(t.reveals, true);
    hint(t.after);
    for (const std::string& n : t.arms) el(n).arm();
    apply(t.plays);
    for (const std::string& n : t.fronts) el(n).front();
    if (t.last) endHandlers(t.screen);
    if (t.next) gotoScreen(t.next);
    return true;
}

void RecipeGame::cue(const Cue& c, Element& e) {
    // The stop comes first, so that a later change in this row that plays the same element is not
    // cancelled by it.
    if (c.stops) e.stop();
    if (c.whole) e.setInnerTransparent(true);
    if (c.showsCursor) stage().setCursorVisible(true);
    set(c.sets);
    callStep(c.step);
    sound(c.sound ? c.sound : "");
    for (const std::string& n : c.arms) el(n).arm();
    for (const std::string& n : c.receptive) el(n).receptive();
    show(c.reveals, true);
    show(c.hides, false);
    place(c.moves);
    hint(c.hint);
    apply(c.changes);
    const StepPanel& panel = frame_.stepPanel;
    if (c.reopens) el(panel.name).playFrom(panel.opensFrom);
    // With both flags set, the closing frame is applied last and wins.
    if (c.closes) el(panel.name).playFrom(panel.closesFrom);
    if (c.next) gotoScreen(c.next);
    if (c.drags) carry(c.drags, c.dragsShowing);
    // gotoScreen() has been called by now if there is a next screen, so the cue's own screen is
    // named rather than the current one.
    if (c.last) endHandlers(c.screen);
}

// The cursor is hidden whatever the drag row says. In the rows, `hidesCursor` on the drag that
// ends the carry, or `showsCursor` on a cue, brings it back. A zero `showing` keeps the item's
// frame.
void RecipeGame::carry(const std::string& item, int showing) {
    stage().setCursorVisible(false);
    Ref e = el(item);
    startDrag(e);
    if (showing) e.show(showing);
}

// Every name and frame the rows make the game touch, besides the elements the cues are attached
// to, so that the lint holds the movie to them.
void RecipeGame::declare(const Rows& rows) {
    Game& g = *game_;
    auto names = [&g](const std::vector<std::string>& list, const char* screen) {
        for (const std::string& n : list) g.uses(n, 0, screen);
    };
    auto changes = [&g](const std::vector<FrameChange>& list, const char* screen) {
        for (const FrameChange& c : list) {
            // Frame 0 declares the name alone, as `Advances` has no fixed target. A guarded change
            // declares two frames: one to frame 4 with `onlyFrom` 2 declares both 4 and 2.
            g.uses(c.name, c.how == Advances ? 0 : c.frame, screen);
            if (c.onlyFrom) g.uses(c.name, c.onlyFrom, screen);
        }
    };
    auto hints = [this, &g](const Hint& h, const char* screen) {
        if (h.arrow) g.uses(frame_.arrow, h.arrow, screen);
        if (h.inst) g.uses(frame_.inst, h.inst, screen);
    };
    auto places = [&g](const std::vector<Place>& list, const char* screen) {
        for (const Place& p : list) g.uses(p.name, 0, screen);
    };
    auto screen = [&g](const char* label) {
        // A null label means that the row sends the game to no other screen.
        if (label) g.uses("", 0, label);
    };
    for (const Entry& e : rows.entries) {
        screen(e.screen);
        if (e.cover && !frame_.cover.name.empty()) g.uses(frame_.cover.name, 0, e.screen);
        names(e.homes, e.screen);
        names(e.hides, e.screen);
        changes(e.shows, e.screen);
        places(e.moves, e.screen);
        if (e.opens && frame_.stepPanel.opensOnEntry)
            g.uses(frame_.stepPanel.name, frame_.stepPanel.opensFrom, e.screen);
        names(e.zooms, e.screen);
        names(e.arms, e.screen);
        names(e.waiting, e.screen);
        names(e.whole, e.screen);
        hints(e.hint, e.screen);
        if (e.handlersOn) g.uses(e.handlersOn, 0, e.screen);
    }
    for (const Drag& d : rows.drags) {
        // One call covers both frames, since an element that has the higher one also has the
        // lower: the defaults, 2 while carried and 3 once used, declare 3.
        g.uses(d.item, std::max(d.held, d.used), d.screen);
        g.uses(d.zone, 0, d.screen);
        if (d.source) g.uses(d.source, std::max(d.taken, d.resting), d.screen);
        places(d.zoneAt, d.screen);
        places(d.moves, d.screen);
        changes(d.carrying, d.screen);
        changes(d.missed, d.screen);
        changes(d.hit, d.screen);
        if (d.whenFrame.name) g.uses(d.whenFrame.name, d.whenFrame.frame, d.screen);
        for (const auto* list : {&d.reveals, &d.hides, &d.arms, &d.receptive, &d.fronts})
            names(*list, d.screen);
        // The arrow is wrapped in a `Hint` whose panel frame is 0, so only the arrow is declared,
        // and a zero arrow declares nothing.
        hints({d.carryArrow, 0}, d.screen);
        hints({d.missArrow, 0}, d.screen);
        hints(d.after, d.screen);
    }
    for (const Tap& t : rows.taps) {
        g.uses(t.name, 0, t.screen);
        if (t.via) g.uses(t.via, 0, t.screen);
        if (t.drags) g.uses(t.drags, t.dragsShowing, t.screen);
        places(t.moves, t.screen);
        names(t.reveals, t.screen);
        if (t.whenFrame.name) g.uses(t.whenFrame.name, t.whenFrame.frame, t.screen);
        changes(t.plays, t.screen);
        names(t.fronts, t.screen);
        names(t.arms, t.screen);
        hints(t.after, t.screen);
        screen(t.next);
    }
    const StepPanel& panel = frame_.stepPanel;
    for (const Cue& c : rows.cues) {
        for (const auto* list : {&c.arms, &c.receptive, &c.reveals, &c.hides})
            names(*list, c.screen);
        places(c.moves, c.screen);
        hints(c.hint, c.screen);
        changes(c.changes, c.screen);
        // The panel's frames are declared only for cues that play them, under the cue's own
        // screen.
        if (c.reopens) g.uses(panel.name, panel.opensFrom, c.screen);
        if (c.closes) g.uses(panel.name, panel.closesFrom, c.screen);
        screen(c.next);
        if (c.drags) g.uses(c.drags, c.dragsShowing, c.screen);
    }
}

}  // namespace cg
