/*
 * Runs a display tree in fixed ticks and carries its input, loads and effects. A tick first
 * deletes ended games, then starts the games of pending loads, then advances playing elements from
 * the root down, and last steps the tweens and transitions. Press, release and move go through
 * pointerMoved before they pick a target, so the dragged element and the hover chain are current
 * when handlers run. The drag, hover, pressed and effect lists hold weak pointers and do not keep
 * elements alive. An ended game stays in games_ until the next tick, so a handler can end the game
 * it runs in.
 */
#include "platform/stage.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/quote.h"

namespace cg {

namespace {

bool isHostedRoot(const Element& e) {
    return e.game() && &e.game()->root() == &e && e.game() != e.game()->stage().shell();
}

// Appends hits in pick order: later children before earlier ones, and children before their
// parent. An element that is invisible or ignores the pointer takes its whole subtree out of the
// search.
void collectHits(Element& e, double x, double y, std::vector<Element*>& out) {
    if (!e.visible() || e.ignoresPointer()) return;
    const auto& kids = e.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) collectHits(**it, x, y, out);
    // A recipe game covers the whole menu beneath it: its root takes what nothing else takes.
    if (e.artContains(x, y) || isHostedRoot(e)) out.push_back(&e);
}

}  // namespace

Stage::Stage(std::string assetsDir, Services services, ControllerFactory factory, EventLog* log)
    : assetsDir_(std::move(assetsDir)),
      services_(std::move(services)),
      factory_(std::move(factory)),
      log_(log) {
    root_ = std::make_shared<Element>(nullptr, nullptr, "stage");
}

// Loader tasks finish before the stage goes; under the deferred policy the wait itself runs the
// parse. The games end here in the body, while the stage's members still exist.
Stage::~Stage() {
    for (auto& p : pending_)
        if (p.result.valid()) p.result.wait();
    for (auto& g : games_) g->end();
}

bool Stage::startShell(const std::string& key) {
    std::string error;
    auto movie = loadMovieFile(assetsDir_ + "/" + key + ".movie", error);
    if (!movie) {
        diag(error);
        return false;
    }
    return run(key, std::move(movie)) != nullptr;
}

Game* Stage::run(const std::string& key, std::shared_ptr<const Movie> movie) {
    // A movie without a positive rate runs at 30. Only this path sets the rate: a game started
    // through load() plays at the rate the stage already has.
    fps_ = movie->fps > 0 ? movie->fps : 30;
    return startGame(key, std::move(movie), *root_);
}

Game* Stage::startGame(const std::string& key, std::shared_ptr<const Movie> movie,
                       Element& holder) {
    // The old game is looked up by its root's parent, so it must end before the loop below takes
    // that root out of the holder.
    if (Game* old = gameIn(holder)) old->end();
    // Iterates over a copy, which keeps each child alive and the loop valid while remove() changes
    // the holder's own list.
    for (auto& c : std::vector<std::shared_ptr<Element>>(holder.children())) c->remove();
    auto game =
        std::make_unique<Game>(*this, key, std::move(movie), factory_ ? factory_(key) : nullptr);
    // The game is listed and its root attached before start(), so code run by the first frame can
    // already find it through gameIn. The raw pointer survives growth of games_, which moves only
    // the unique_ptrs.
    Game* g = game.get();
    games_.push_back(std::move(game));
    holder.addChild(g->rootPtr());
    g->start();
    return g;
}

Game* Stage::gameIn(const Element& container) const {
    // Only a root lying directly in the container counts. Ended games are passed over because they
    // stay listed until the next tick.
    for (const auto& g : games_)
        if (!g->ended() && g->root().parent() == &container) return g.get();
    return nullptr;
}

Game* Stage::hosted() const {
    // Searches from the newest game back, so the latest one that is still live wins.
    for (auto it = games_.rbegin(); it != games_.rend(); ++it)
        if (!(*it)->ended() && it->get() != shell()) return it->get();
    return nullptr;
}

bool Stage::onStage(const Element& e) const {
    // Climbs to the topmost ancestor: a detached subtree ends at some other element than root_.
    const Element* at = &e;
    while (at->parent()) at = at->parent();
    return at == root_.get() && !e.removed();
}

void Stage::runLoaded(const std::string& key, std::shared_ptr<const Movie> movie) {
    // The count rises first, as in tick(), so visit() compares bornTick with the new tick and the
    // effects then take one step.
    ++tick_;
    run(key, std::move(movie));
    bool played = false;
    visit(*root_, played);
    advanceEffects();
}

int Stage::seconds(double s) const {
    // At 30 fps, 0.5 s gives 15 ticks, while 0.01 s rounds to 0 and is raised to 1. The minimum
    // matters because progressAt and Tween::valueAt divide by the tick count.
    return std::max(1, static_cast<int>(std::lround(s * fps_)));
}

bool Stage::tick() {
    ++tick_;
    const size_t games = games_.size(), loads = pending_.size();
    dropEndedGames();
    pollLoads();
    // One game dropped and one started can leave games_ at the same size, so the number of pending
    // loads is compared as well. A failed load counts as a change too.
    bool changed = games != games_.size() || loads != pending_.size();
    visit(*root_, changed);
    // Tested before the effects advance, since an effect taking its last step leaves the lists
    // there and yet changes the picture.
    changed = changed || !tweens_.empty() || !transitions_.empty();
    advanceEffects();
    return changed;
}

void Stage::visit(Element& e, bool& played) {
    if (e.removed()) return;
    // An element born in this tick keeps its first frame until the next one.
    if (e.playing() && e.bornTick < tick_) {
        e.advance();
        played = true;
    }
    // advance() may have led to the removal of this very element, in which case its children are
    // left alone.
    if (e.removed()) return;
    // Children may be added, removed or moved while their siblings advance. The copy keeps the
    // loop valid, and the test on each child skips those that have left this parent; children
    // added meanwhile are not in the copy.
    const std::vector<std::shared_ptr<Element>> kids = e.children();
    for (const auto& c : kids)
        if (!c->removed() && c->parent() == &e) visit(*c, played);
}

double Stage::progressAt(const Transition& t, int elapsed) {
    // With 5 of 20 ticks elapsed k is 0.25, which StrongOut turns into 1 - 0.75^5, about 0.76. The
    // cap at 1 covers callers that ask past the last tick.
    const double k = std::min(1.0, static_cast<double>(elapsed) / t.ticks);
    switch (t.kind) {
        case TransitionKind::IrisOut:
            return ease(Ease::StrongOut, k);
        case TransitionKind::BlindsOut:
            return ease(Ease::Linear, k);
        case TransitionKind::ZoomIn:
            return ease(Ease::ElasticOut, k);
    }
    return k;
}

void Stage::advanceEffects() {
    std::vector<Tween> running;
    // Swapping the list out lets a step start new tweens without disturbing this loop; unfinished
    // ones are put back.
    running.swap(tweens_);
    for (Tween& t : running)
        if (t.step()) tweens_.push_back(t);
    // Tweens started while these ran are already in tweens_.
    std::vector<std::weak_ptr<Element>> active;
    active.swap(transitions_);
    for (auto& w : active) {
        auto e = w.lock();
        // endTransition clears only the element's own field, so a transition ended early is
        // dropped from the list here.
        if (!e || e->removed() || !e->transition) continue;
        Transition& t = *e->transition;
        ++t.elapsed;
        t.progress = progressAt(t, t.elapsed);
        // A zoom acts through the element's scale, while the other kinds only leave their progress
        // on the transition.
        if (t.kind == TransitionKind::ZoomIn) e->setScale(t.progress);
        if (t.elapsed >= t.ticks)
            endTransition(*e);
        else
            transitions_.push_back(w);
    }
}

void Stage::dropEndedGames() {
    // Ended games are deleted here, between ticks, where none of their code is running.
    std::erase_if(games_, [](const auto& g) { return g->ended(); });
    // Handlers hold raw game pointers, so those of a deleted game must go in the same pass. The
    // test compares addresses and does not follow h.game, which may already be dangling.
    std::erase_if(appHandlers_, [this](const AppHandler& h) {
        return std::none_of(games_.begin(), games_.end(),
                            [&](const auto& g) { return g.get() == h.game; });
    });
}

// A page without threads parses at the next tick, which waits for the parse anyway.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr std::launch kLoadPolicy = std::launch::deferred;
#else
constexpr std::launch kLoadPolicy = std::launch::async;
#endif

void Stage::load(Element& container, const std::string& key) {
    record({{"type", "load"}, {"key", key}});
    if (onLoading) onLoading();
    Pending p;
    p.key = key;
    p.container = container.shared_from_this();
    const std::string path = assetsDir_ + "/" + key + ".movie";
    // Captures copies and not the stage, because the loader thread may call it while this stage
    // goes on ticking.
    auto preview = [dir = assetsDir_, settings = services_.settings, factory = factory_,
                    key](std::shared_ptr<const Movie> movie) {
        // Only the settings are passed on: with null services and no log, the preview plays no
        // sound, opens no link and records nothing.
        Services services;
        services.settings = settings;
        auto stage = std::make_unique<Stage>(dir, services, factory, nullptr);
        stage->runLoaded(key, std::move(movie));
        return stage;
    };
    // The callback and the container's matrix are taken now, on the calling thread. A later change
    // to onLoaded or to the container's place does not reach this load.
    p.result =
        std::async(kLoadPolicy, [path, loaded = onLoaded, preview, at = container.toStage()] {
            std::string error;
            std::shared_ptr<const Movie> movie = loadMovieFile(path, error);
            if (movie && loaded) loaded([preview, movie] { return preview(movie); }, at);
            return std::make_pair(movie, error);
        });
    pending_.push_back(std::move(p));
}

void Stage::pollLoads() {
    // The content appears on the first tick after the request, whatever the parse took, so a run
    // stays the same tick for tick.
    std::vector<Pending> ready;
    // A game started below may itself call load(); that request lands in the emptied pending_ and
    // waits for the next tick.
    ready.swap(pending_);
    for (Pending& p : ready) {
        // get() blocks until the parse is done, which is what fixes the tick on which the content
        // appears. Loads are handled in request order, so of two for one container the later
        // replaces the earlier.
        auto [movie, error] = p.result.get();
        auto container = p.container.lock();
        if (!movie) {
            diag("cannot load recipe game '" + p.key + "': " + error);
            continue;
        }
        // The container may have gone since the request; the movie is then dropped without a
        // diagnostic.
        if (!container || container->removed()) continue;
        startGame(p.key, std::move(movie), *container);
    }
}

// Goes through the hits from the top, letting each stand for itself or for a holder that takes its
// pointer events, and returns the first that is receptive. With none, the shell's root takes the
// event.
Element* Stage::pick(double x, double y) const {
    std::vector<Element*> hits;
    collectHits(*root_, x, y, hits);
    std::vector<const Element*> passed;
    for (Element* c : hits) {
        // Once an element has been passed over as not receptive, nothing inside it may take the
        // event, so the search goes on to what lies beneath.
        if (std::any_of(passed.begin(), passed.end(),
                        [&](const Element* p) { return within(c, p); }))
            continue;
        Element* r = c;
        if (Game* g = c->game()) {
            // The nearest innerTransparent ancestor takes the hit in place of the element. The
            // climb stops below the game's root, which is not considered itself.
            for (Element* h = c->parent(); h && h != &g->root(); h = h->parent()) {
                if (h->innerTransparent()) {
                    r = h;
                    break;
                }
            }
        }
        if (r->receptive()) return r;
        passed.push_back(r);
    }
    return shell() ? &shell()->root() : nullptr;
}

bool Stage::handCursor() const {
    // Armed elements and buttons (elements with click handlers) show the hand.
    for (const Element* e = pick(px_, py_); e; e = e->parent())
        if (e->armed() || (e->game() && e->game()->hasHandlers(PointerKind::Click, e))) return true;
    return false;
}

void Stage::showDragAt(double x, double y) {
    if (Element* d = dragging()) {
        double lx = x, ly = y;
        // The pose is in the parent's coordinates. Under a parent scaled by 2 at the stage's
        // origin, a pointer at (100, 60) gives the pose (50, 30).
        if (d->parent()) d->parent()->toStage().inverse().apply(lx, ly);
        d->poseForEffects().x = lx;
        d->poseForEffects().y = ly;
    }
}

void Stage::pointerMoved(double x, double y) {
    px_ = x;
    py_ = y;
    // The dragged element moves first, so that the pick below sees it at its new place.
    showDragAt(x, y);
    Element* t = pick(x, y);
    std::vector<std::weak_ptr<Element>> chain;
    std::vector<Element*> entered;
    // Collects the target and its ancestors, innermost first. Only those missing from the previous
    // chain count as entered, so moving within a button does not roll over it again.
    for (Element* e = t; e; e = e->parent()) {
        chain.push_back(e->weak_from_this());
        const bool was = std::any_of(hover_.begin(), hover_.end(),
                                     [&](const auto& w) { return w.lock().get() == e; });
        if (!was) entered.push_back(e);
    }
    // Stored before any handler runs: a RollOver handler that starts a drag comes back into this
    // method and must not find the same elements newly entered.
    hover_ = std::move(chain);
    for (Element* e : entered) {
        auto keep = e->shared_from_this();
        if (Game* g = e->game(); g && !e->removed()) g->dispatch(PointerKind::RollOver, e);
    }
}

Element* Stage::press(double x, double y) {
    pointerMoved(x, y);
    // Picks again, since the RollOver handlers just run may have changed the tree.
    Element* t = pick(x, y);
    pressed_ = t ? t->weak_from_this() : std::weak_ptr<Element>();
    if (onTarget) onTarget(t);
    if (t && t->game()) {
        // Holds the target through the dispatch, as a handler may remove it from the tree.
        auto keep = t->shared_from_this();
        t->game()->dispatch(PointerKind::Press, t);
    }
    return t;
}

Element* Stage::release(double x, double y) {
    pointerMoved(x, y);
    Element* t = pick(x, y);
    if (onTarget) onTarget(t);
    if (!t) return nullptr;
    auto keep = t->shared_from_this();
    if (Game* g = t->game()) g->dispatch(PointerKind::Release, t);
    // A click: press and release on the same control, found as their innermost common holder.
    auto pressed = pressed_.lock();
    pressed_.reset();
    // The Release handlers have run by now; if they removed either end, there is no click.
    if (pressed && !pressed->removed() && !t->removed()) {
        // Pressing on a button's label and releasing on its background climbs from the label to
        // the button, which gets the click.
        Element* common = pressed.get();
        while (common && !within(t, common)) common = common->parent();
        if (common && common->game()) common->game()->dispatch(PointerKind::Click, common);
    }
    return t;
}

Element* Stage::move(double x, double y) {
    pointerMoved(x, y);
    Element* t = pick(x, y);
    if (onTarget) onTarget(t);
    if (t && t->game()) {
        auto keep = t->shared_from_this();
        t->game()->dispatch(PointerKind::Move, t);
    }
    return t;
}

void Stage::activate() {
    deliverApp(AppEvent::Activate, "");
}
void Stage::deactivate() {
    deliverApp(AppEvent::Deactivate, "");
}
void Stage::key(const std::string& name) {
    deliverApp(AppEvent::Key, name);
}

void Stage::onApp(Game& game, AppEvent kind, std::function<void(const std::string&)> fn) {
    // The first handler of a game for a given kind stays; later registrations for the same pair
    // are ignored.
    for (const AppHandler& h : appHandlers_)
        if (h.game == &game && h.kind == kind) return;
    appHandlers_.push_back({&game, kind, std::move(fn)});
}

void Stage::deliverApp(AppEvent kind, const std::string& key) {
    // Works on a copy because a handler may register others. A game ended by an earlier handler
    // gets nothing more, and its pointer is still valid because deletion waits for a tick.
    const auto handlers = appHandlers_;
    for (const AppHandler& h : handlers)
        if (h.kind == kind && !h.game->ended()) h.fn(key);
}

void Stage::startDrag(Element& e) {
    if (e.removed()) return;
    drag_ = e.weak_from_this();
    // Tweens of x and y would pull the element away from the pointer; those of scale and alpha run
    // on.
    cancelTweens(e, true);
    // Ending a zoom sets the scale to 1, so the element is dragged at full size.
    if (e.transition && e.transition->kind == TransitionKind::ZoomIn) endTransition(e);
    // Brings the element under the last known pointer position at once, without waiting for a
    // move.
    pointerMoved(px_, py_);
}

void Stage::stopDrag() {
    drag_.reset();
}

Element* Stage::dragging() const {
    auto d = drag_.lock();
    return d && !d->removed() ? d.get() : nullptr;
}

void Stage::tween(Element& e, TweenProp prop, double from, double to, double secs, Ease easing) {
    if (e.removed()) return;
    Tween t;
    t.element = e.weak_from_this();
    t.prop = prop;
    t.from = from;
    t.to = to;
    t.ticks = seconds(secs);
    t.easing = easing;
    // A new tween of the same property replaces the old one.
    std::erase_if(tweens_,
                  [&](const Tween& o) { return o.element.lock().get() == &e && o.prop == prop; });
    tweens_.push_back(t);
    // Shows the start value right away; the first step then applies the value of tick 1.
    setProp(e.poseForEffects(), prop, from);
}

void Stage::cancelTweens(const Element& e, bool positionOnly) {
    std::erase_if(tweens_, [&](const Tween& t) {
        auto el = t.element.lock();
        // Tweens whose element no longer exists are cleared out along the way.
        return (!el || el.get() == &e) &&
               (!positionOnly || t.prop == TweenProp::X || t.prop == TweenProp::Y);
    });
}

bool Stage::tweening(const Element& e) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const Tween& t) { return t.element.lock().get() == &e; });
}

std::unordered_map<const Element*, Pose> Stage::nextPoses() const {
    std::unordered_map<const Element*, Pose> next;
    for (const Tween& t : tweens_) {
        const auto e = t.element.lock();
        if (!e || e->removed()) continue;
        // Starts from the current pose once per element, so that separate tweens of x and y add up
        // in one entry. The elements themselves are not changed.
        auto it = next.try_emplace(e.get(), e->pose()).first;
        setProp(it->second, t.prop, t.valueAt(t.elapsed + 1));
    }
    // A zoom grows its element as it goes.
    for (const auto& w : transitions_) {
        const auto e = w.lock();
        if (!e || e->removed() || !e->transition || e->transition->kind != TransitionKind::ZoomIn)
            continue;
        auto it = next.try_emplace(e.get(), e->pose()).first;
        it->second.sx = it->second.sy = progressAt(*e->transition, e->transition->elapsed + 1);
    }
    return next;
}

void Stage::transition(Element& e, TransitionKind kind, double secs, int strips) {
    if (e.removed()) return;
    Transition t;
    t.kind = kind;
    t.ticks = seconds(secs);
    t.strips = std::max(1, strips);
    e.transition = t;
    // An earlier outward transition may have left the element hidden.
    e.setVisible(true);
    if (kind == TransitionKind::ZoomIn) e.setScale(0);
    // Keeps one entry per element; a second would advance the new transition twice in each tick.
    std::erase_if(transitions_, [&](const auto& w) { return w.lock().get() == &e; });
    transitions_.push_back(e.weak_from_this());
}

void Stage::endTransition(Element& e) {
    if (!e.transition) return;
    const TransitionKind kind = e.transition->kind;
    // The entry in transitions_ stays behind and is dropped by the next advanceEffects.
    e.transition.reset();
    if (kind == TransitionKind::ZoomIn)
        e.setScale(1);
    else
        e.setVisible(false);
}

int Stage::playSound(Game& game, const std::string& name, int loops) {
    const auto& sounds = game.movie().sounds;
    auto it = sounds.find(name);
    if (it == sounds.end()) {
        game.diag("no sound '" + name + "'");
        return 0;
    }
    // The movie maps a sound's name to a file under the assets folder. A result of 0 means nothing
    // was started, and stopSound ignores it.
    return services_.sound ? services_.sound->play(name, assetsDir_ + "/" + it->second, loops) : 0;
}

void Stage::stopSound(int playback) {
    if (services_.sound && playback) services_.sound->stop(playback);
}

void Stage::stopAllSounds() {
    if (services_.sound) services_.sound->stopAll();
}

void Stage::setVolume(double volume, double pan) {
    // Kept even without a sound service, so volume() returns what was set; the pan is not kept.
    volume_ = volume;
    if (services_.sound) services_.sound->setVolume(volume, pan);
}

void Stage::openLink(const std::string& url) {
    if (!isWebUrl(url)) {
        diag("link not opened, not an http or https address: '" + clip(url) + "'");
        return;
    }
    if (services_.links) services_.links->open(url);
}

void Stage::keepAwake() {
    if (services_.lifecycle) services_.lifecycle->keepAwake();
}

void Stage::exit() {
    // Set whether or not a lifecycle service exists, as a loop that drives the stage can stop on
    // exited().
    exited_ = true;
    if (services_.lifecycle) services_.lifecycle->exit();
}

std::string Stage::arch() const {
    return services_.lifecycle ? services_.lifecycle->arch() : std::string();
}

void Stage::initAdverts(const std::string& unit) {
    if (services_.adverts) services_.adverts->init(unit);
}

void Stage::requestInterstitial(const std::string& unit) {
    if (services_.adverts) services_.adverts->requestInterstitial(unit);
}

void Stage::record(nlohmann::json event) {
    if (log_) log_->add(std::move(event));
}

std::vector<std::string> Stage::takeDiagnostics() {
    std::vector<std::string> out;
    // The swap empties the list, so each message is handed out once.
    out.swap(diagnostics_);
    return out;
}

}  // namespace cg
