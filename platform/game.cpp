/*
 * Runs the logic attached to one movie: frame scripts, looked up by element name, and pointer
 * handlers, called from the element hit outward through its holders. Starting attaches the
 * controller before the root enters frame 1; ending empties both tables, after which neither
 * scripts nor events run. Callbacks may add or remove entries, or end the game, while either table
 * is being worked through, so the loops check their state again before each call.
 */
#include "platform/game.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/stage.h"

namespace cg {

namespace {

// Empty parts are dropped, so "/a//b/" gives "a" and "b", and an empty path gives no parts at all.
std::vector<std::string> splitPath(std::string_view path) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t end = path.find('/', start);
        const std::string_view part = path.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!part.empty()) parts.emplace_back(part);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return parts;
}

}  // namespace

Game::Game(Stage& stage, std::string key, std::shared_ptr<const Movie> movie,
           std::unique_ptr<Controller> controller)
    : stage_(stage),
      key_(std::move(key)),
      movie_(std::move(movie)),
      controller_(std::move(controller)) {
    // The root exists from here on, but it enters frame 1 only in start().
    root_ = std::make_shared<Element>(this, &movie_->rootSymbol(), "");
}

Game::~Game() {
    end();
}

void Game::start() {
    if (controller_) controller_->attach(*this);
    // The root is made here so that frame-1 scripts of everything are in place before it exists.
    const bool plays = root_->symbol()->plays;
    // Play is set before the frame is entered, so that a frame-1 script that stops the root has
    // the last word.
    if (plays) root_->play();
    root_->enterFrame(1);
}

void Game::end() {
    if (ended_) return;
    // Set before anything is torn down, so a nested call returns at once and no script or handler
    // starts during the removal.
    ended_ = true;
    // Only a drag of this game's own element is stopped; one that belongs to another game goes on.
    if (stage_.dragging() && stage_.dragging()->game() == this) stage_.stopDrag();
    root_->remove();
    scripts_.clear();
    // A dispatch in progress holds its own list of these shared entries, so clearing the table
    // alone would leave them live there.
    for (auto& h : handlers_) h->live = false;
    handlers_.clear();
    onCloseRequest = nullptr;
}

Ref Game::find(std::string_view path) const {
    // An empty name (a table's blank) is no element, never the root itself.
    if (splitPath(path).empty()) return Ref();
    Element* e = root_.get();
    for (const std::string& part : splitPath(path)) {
        e = e->child(part);
        if (!e) return Ref();
    }
    return Ref(e);
}

Ref Game::el(std::string_view path) {
    Ref r = find(path);
    if (!r)
        diag("no element '" + std::string(path) + "' on " +
             (screen().empty() ? "frame " + std::to_string(root_->frame()) : "screen " + screen()));
    return r;
}

std::string Game::screen() const {
    const std::string* l = root_->label();
    return l ? *l : std::string();
}

void Game::gotoScreen(const std::string& label) {
    if (!root_->showLabel(label)) diag("no screen label '" + label + "'");
}

void Game::script(std::string_view path, int frame, Script fn, std::string scope) {
    std::vector<std::string> parts = splitPath(path);
    // Innermost name first, the order in which runScripts climbs from an element to its holders.
    // "plate1_mc/hit" is stored as "hit", "plate1_mc" under the key "hit".
    std::reverse(parts.begin(), parts.end());
    // Copied before `parts` is moved into the entry.
    const std::string last = parts.empty() ? std::string() : parts.front();
    scripts_[last].push_back({std::move(parts), frame, std::move(fn), std::move(scope)});
}

void Game::uses(std::string_view path, int frame, std::string scope) {
    declared_.push_back({std::string(path), frame, std::move(scope)});
}

std::vector<Game::NameUse> Game::namesUsed() const {
    std::vector<NameUse> out = declared_;
    for (const auto& [last, entries] : scripts_) {
        for (const ScriptEntry& s : entries) {
            // Turns the stored order round again, so "hit", "plate1_mc" becomes "plate1_mc/hit"; a
            // root script gives "".
            std::string path;
            for (auto it = s.path.rbegin(); it != s.path.rend(); ++it)
                path += (path.empty() ? "" : "/") + *it;
            out.push_back({path, s.frame, s.scope});
        }
    }
    return out;
}

void Game::scriptAtLabel(const std::string& label, Script fn) {
    const int f = root_->symbol()->frameOf(label);
    // Frame 0 stands for a label the root does not have. A label that is found is resolved once,
    // here, and the script stays tied to that frame number.
    if (f == 0) {
        diag("no screen label '" + label + "'");
        return;
    }
    script("", f, std::move(fn));
}

void Game::runScripts(Element& e, int frame) {
    if (ended_) return;
    const bool isRoot = &e == root_.get();
    auto it = scripts_.find(isRoot ? std::string() : e.name());
    if (it == scripts_.end()) return;
    // Entries attached while these run wait for the next entry of a frame.
    const size_t count = it->second.size();
    // Read once before the loop, so a script that changes the screen does not alter which scopes
    // match for the entries after it.
    const std::string current = screen();
    for (size_t i = 0; i < count; ++i) {
        // Checked before each entry, as the script just run may have removed the element or ended
        // the game.
        if (e.removed() || ended_) return;
        // Looked up again each round, because a script that attaches others can move the table or
        // its entries.
        auto entries = scripts_.find(isRoot ? std::string() : e.name());
        if (entries == scripts_.end() || i >= entries->second.size()) return;
        const ScriptEntry& s = entries->second[i];
        if (s.frame != frame) continue;
        if (!s.scope.empty() && s.scope != current) continue;
        // An unnamed element shares the empty key with the root; this keeps root scripts off it.
        if (isRoot != s.path.empty()) continue;
        // The path matches the tail of the element's own chain of names below the root.
        bool match = true;
        // For the path "plate1_mc/hit", an element at "tray/plate1_mc/hit" matches and one at
        // "plate2_mc/hit" does not. Names left over when the climb reaches the root mean no match.
        const Element* at = &e;
        for (const std::string& name : s.path) {
            if (!at || at == root_.get() || at->name() != name) {
                match = false;
                break;
            }
            at = at->parent();
        }
        if (!match) continue;
        Script fn = s.fn;  // the script may attach others, which moves the table
        fn(e);
    }
}

void Game::on(PointerKind kind, const std::string& id, Handler fn, Element* element) {
    // Entries of elements that are gone are dropped first: a new element may reuse the address.
    std::erase_if(handlers_, [](const auto& h) { return h->elementKey && h->element.expired(); });
    // The same kind, id and element keep the first function; the new one is dropped. To replace a
    // handler, call off() first.
    for (const auto& h : handlers_)
        if (h->live && h->kind == kind && h->id == id && h->elementKey == element) return;
    auto entry = std::make_shared<HandlerEntry>();
    entry->kind = kind;
    entry->id = id;
    if (element) entry->element = element->shared_from_this();
    // The raw address is only a key to compare with; the weak reference tells whether the element
    // still exists.
    entry->elementKey = element;
    entry->fn = std::move(fn);
    handlers_.push_back(std::move(entry));
}

void Game::off(PointerKind kind, const std::string& id, Element* element) {
    // Marked dead before being erased, so that a dispatch already running skips the entry in its
    // snapshot.
    for (auto& h : handlers_)
        if (h->kind == kind && h->id == id && h->elementKey == element) h->live = false;
    std::erase_if(handlers_, [](const auto& h) { return !h->live; });
}

bool Game::hasHandlers(PointerKind kind, const Element* element) const {
    return std::any_of(handlers_.begin(), handlers_.end(), [&](const auto& h) {
        return h->live && h->kind == kind && h->elementKey == element &&
               (!element || !h->element.expired());
    });
}

void Game::dispatch(PointerKind kind, Element* target) {
    if (ended_) return;
    // Handlers added during this dispatch wait for the next event; removed ones are skipped.
    const auto snapshot = handlers_;
    // The route is fixed before any handler runs, so handlers that move elements about do not
    // change who gets the event.
    std::vector<const Element*> chain;
    for (const Element* e = target; e; e = e->parent()) chain.push_back(e);
    // A roll-over goes to the target alone; the other kinds climb through its holders.
    const bool bubbles = kind != PointerKind::RollOver;
    auto run = [&](const Element* key) {
        for (const auto& h : snapshot) {
            if (ended_) return;
            if (!h->live || h->kind != kind || h->elementKey != key) continue;
            if (key && h->element.expired()) continue;
            Handler fn = h->fn;
            // Handlers of a holder also receive the element that was hit, not the holder.
            fn(target);
        }
    };
    for (const Element* e : chain) {
        // Above the root the chain continues into the elements of the host game, whose handlers
        // are not in this table.
        if (e->game() != this) break;
        if (!e->removed()) run(e);
        if (!bubbles) return;
    }
    // Whole-game handlers hear presses, releases and moves, even with no target; clicks and
    // roll-overs reach element handlers only.
    if (kind != PointerKind::Click && kind != PointerKind::RollOver) run(nullptr);
}

bool Game::passive(const std::string& name) const {
    return std::find(passive_.begin(), passive_.end(), name) != passive_.end();
}

void Game::requestClose() {
    stage_.record({{"type", "closing"}});
    // The root sits in a container whose own holder belongs to the host. If a link is absent, the
    // request is recorded and nothing else happens.
    Element* container = root_->parent();
    Element* holder = container ? container->parent() : nullptr;
    Game* host = holder ? holder->game() : nullptr;
    if (host && host != this && host->onCloseRequest) {
        // Called through a copy, since closing may clear or replace the host's callback while it
        // runs.
        auto fn = host->onCloseRequest;
        fn();
    }
}

void Game::diag(const std::string& message) {
    const std::string text = key_ + ": " + message;
    // Only the first report of a text gets through, so a lookup that fails on every tick does not
    // flood the stage.
    if (reported_.insert(text).second) stage_.diag(text);
}

}  // namespace cg
