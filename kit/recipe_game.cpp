/*
 * Runs what the recipe games have in common and builds the controller for a given key.
 * registerRecipe stores a recipe's frame row, rows and factory; makeRecipe looks them up and makes
 * the controller, and attach must then run before anything else, because it sets the game pointer
 * the other methods use. From there control follows frame scripts: the title screen starts the
 * music and binds its buttons, the play button goes to the first screen, and a closing step panel
 * moves on to the next label. The sound flag set on the title decides whether later effects are
 * heard and which picture the toggle shows.
 */
#include "kit/recipe_game.h"

#include <algorithm>
#include <iterator>

namespace cg {

namespace {

// Falls back to a shared empty row, so the frame_ reference is bound even for an unknown key. Its
// empty key is what attach tests to skip the shared frame.
const RecipeFrame& frameFor(const std::string& key) {
    static const RecipeFrame none;
    const RecipeFrame* f = recipeFrame(key);
    return f ? *f : none;
}

// The rows are a plain pointer and not owned, so they must outlive the controllers that run them.
// An empty factory means the base controller runs the rows.
struct Registered {
    const Rows* rows;
    RecipeFactory make;
};

std::map<std::string, Registered>& registry() {
    static std::map<std::string, Registered> r;
    return r;
}

constexpr int kTitlePanelLive = 50;
constexpr int kMusicLoops = 1000;
const char* const kDecorations[] = {"decoFood/deco1", "decoFood/deco2", "decoFood/deco3",
                                    "decoFood/deco4"};

}  // namespace

RecipeGame::RecipeGame(std::string key, const Rows* rows)
    : key_(std::move(key)), frame_(frameFor(key_)), described_(rows) {}

void RecipeGame::attach(Game& game) {
    game_ = &game;
    // A game without a row in the frame tables (a test's) has no title screen to run.
    if (!frame_.key.empty()) attachFrame();
    screens();
    if (described_) run(*described_);
}

// Installs scripts and passive names only. The buttons are looked up and bound later, when the
// scripts run on the frames that show them.
void RecipeGame::attachFrame() {
    Game& game = *game_;
    game.script("", 1, [this](Element&) { enterTitle(); });
    if (!frame_.titlePanel.empty()) {
        at(frame_.titlePanel, kTitlePanelLive, [this](Element& panel) {
            panel.stop();
            registerPlay(frame_.playButton);
            for (const LinkButton& l : frame_.titleLinks)
                if (l.name.rfind(frame_.titlePanel + "/", 0) == 0) registerLink(l);
        });
    }
    // Step panels and covers never catch the pointer; nor do the hints, which only ever show a
    // frame: a press on the arrow or the instruction panel reaches what lies beneath.
    std::vector<std::string> passive;
    // An empty name means the recipe has no such element, so it is left out of the list.
    for (const std::string& n :
         {frame_.arrow, frame_.inst, frame_.stepPanel.name, frame_.cover.name})
        if (!n.empty()) passive.push_back(n);
    game.setPassive(std::move(passive));
    // Step panels send the game on to the next screen when they have closed.
    const StepPanel& panel = frame_.stepPanel;
    // A closing frame of 0 means the panel never closes, so no script is set. With kClosingPanel,
    // play from frame 15 reaches 21, where the panel stops and the game moves on.
    if (panel.closedAt)
        at(panel.name, panel.closedAt, [this](Element& p) {
            p.stop();
            nextScreen();
        });
    if (panel.openedAt) at(panel.name, panel.openedAt, [](Element& p) { p.stop(); });

    // The last label past frame 1 becomes the fallback final screen, which relies on the labels
    // being listed in frame order. Frame 1 is the title and does not count.
    const auto& labels = game.root().symbol()->labels;
    std::string last;
    for (const auto& [f, label] : labels)
        if (f > 1) last = label;
    std::string finalScreen = frame_.finalScreen.empty() ? last : frame_.finalScreen;
    // A movie that does not reach its final screen yet (a recipe still being made) offers replay
    // on its last screen, so that a player is never stuck there.
    if (game.root().symbol()->frameOf(finalScreen) == 0) finalScreen = last;
    // One script per screen covers both jobs, and a screen needing neither gets none. If only f3
    // is listed for links and f5 is final, f3 registers links, f5 registers replay and f4 is
    // skipped.
    for (const auto& [f, label] : labels) {
        if (f <= 1) continue;
        const auto& listed = frame_.relinkScreens;
        const bool relink =
            listed.empty() || std::find(listed.begin(), listed.end(), label) != listed.end();
        const bool isFinal = label == finalScreen;
        if (!relink && !isFinal) continue;
        game.script("", f, [this, relink, isFinal](Element&) {
            if (relink) registerLinks(frame_.laterLinks);
            if (isFinal) registerReplay();
        });
    }
    // A screen with a sound toggle of its own shows the state the toggle left on the screen
    // before.
    for (const auto& [f, label] : labels)
        if (f > 1)
            game.script("", f, [this](Element&) { game_->find("snd_mc").show(soundOn_ ? 1 : 2); });
    declareUses(finalScreen);
}

// Declares the names and frames that the shared code uses by string. A new element or frame used
// in attachFrame, enterTitle or the register methods belongs here too.
void RecipeGame::declareUses(const std::string& finalScreen) {
    Game& g = *game_;
    g.uses("", 0, frame_.firstScreen);
    g.uses(frame_.playButton);
    for (const LinkButton& l : frame_.titleLinks) g.uses(l.name);
    for (const LinkButton& l : frame_.laterLinks) g.uses(l.name);
    g.uses("snd_mc", 2);
    g.uses("snd_mc/snd1_mc");
    // Empty only when the movie has no label past frame 1; then there is no replay button to
    // declare.
    if (!finalScreen.empty()) {
        g.uses("", 0, finalScreen);
        g.uses(frame_.replayButton);
    }
    // Mirrors the switch in enterTitle case by case, so the two must change together.
    switch (frame_.intro) {
        case Intro::None:
            break;
        case Intro::StepPanel:
        case Intro::TitlePanel:
            g.uses(frame_.stepPanel.name, frame_.stepPanel.opensFrom);
            break;
        case Intro::IrisAndDecos:
            g.uses("animmc");
            for (const char* d : kDecorations) g.uses(d, 2);
            break;
        case Intro::Blinds:
            g.uses("maskAnim");
            break;
    }
}

// Runs on root frame 1. The main sequence is held there until the play button is clicked, and
// older sounds are stopped first so that the music started below is not cut off.
void RecipeGame::enterTitle() {
    game_->root().stop();
    stage().stopAllSounds();
    switch (frame_.intro) {
        case Intro::None:
            break;
        case Intro::StepPanel:
        case Intro::TitlePanel:
            el(frame_.stepPanel.name).playFrom(frame_.stepPanel.opensFrom);
            break;
        case Intro::IrisAndDecos:
            iris(el("animmc"), 0.8);
            for (const char* d : kDecorations) el(d).playFrom(2);
            break;
        case Intro::Blinds:
            blinds(el("maskAnim"), 1.0);
            break;
    }
    // With a title panel, the play button waits for the panel's own script at kTitlePanelLive.
    if (frame_.titlePanel.empty()) registerPlay(frame_.playButton);
    // Takes the links that the panel's script leaves out. With a panel named p, a link p/more
    // waits for the panel, while more or p2/more is registered now.
    for (const LinkButton& l : frame_.titleLinks)
        if (frame_.titlePanel.empty() || l.name.rfind(frame_.titlePanel + "/", 0) != 0)
            registerLink(l);
    Ref toggle = el("snd_mc");
    // Frame 1 of the toggle means on and frame 2 off. A title without a toggle counts as on.
    soundOn_ = !toggle || toggle.frame() == 1;
    if (soundOn_) music_ = stage().playSound(*game_, "bg", kMusicLoops);
    toggle.arm();
    // Bound to no element, so toggleSound itself filters the presses by target name.
    game_->on(PointerKind::Press, "music", [this](Element* t) { toggleSound(t); });
}

void RecipeGame::registerPlay(const std::string& path) {
    Ref play = el(path);
    if (!play) return;
    game_->on(
        PointerKind::Click, "play",
        [this](Element*) {
            sound(frame_.pressSound);
            gotoScreen(frame_.firstScreen);
        },
        play.get());
    game_->on(
        PointerKind::RollOver, "roll", [this](Element*) { sound(frame_.rollSound); }, play.get());
}

void RecipeGame::registerLink(const LinkButton& link) {
    Ref button = el(link.name);
    if (!button) return;
    // Copied so that the handler holds the value and not a reference to the link passed in.
    const LinkKind kind = link.kind;
    game_->on(
        PointerKind::Click, "link",
        [this, kind](Element*) {
            if (frame_.linksPlaySound) sound(frame_.pressSound);
            openLink(kind);
        },
        button.get());
    game_->on(
        PointerKind::RollOver, "roll", [this](Element*) { sound(frame_.rollSound); }, button.get());
}

void RecipeGame::registerLinks(const std::vector<LinkButton>& links) {
    for (const LinkButton& l : links) registerLink(l);
}

// Replay does not rewind the movie: the click asks the game to close. Without the button on the
// current screen, nothing is registered.
void RecipeGame::registerReplay() {
    Ref replay = el(frame_.replayButton);
    if (!replay) return;
    replay.arm();
    game_->on(
        PointerKind::Click, "replay", [this](Element*) { game_->requestClose(); }, replay.get());
    if (!frame_.replayRollSound.empty())
        game_->on(
            PointerKind::RollOver, "roll", [this](Element*) { sound(frame_.replayRollSound); },
            replay.get());
}

void RecipeGame::openLink(LinkKind kind) {
    const Settings& s = stage().settings();
    if (kind == LinkKind::Store) {
        stage().openLink(s.storeLink);
        return;
    }
    const std::string url = webUrlWithQuery(s.portal, {{"utm_medium", "brandedgames_external"},
                                                       {"utm_campaign", key_},
                                                       {"utm_source", "host"},
                                                       {"utm_content", "ingame"}});
    // An empty result means no query could be added, so the portal setting is passed on as it
    // stands.
    stage().openLink(url.empty() ? s.portal : url);
}

// Acts only on presses on snd1_mc. Turning sound off stops just the music, by its kept handle;
// effects are silenced by the flag at their next call to sound(). Turning it on starts the music
// anew and keeps the new handle.
void RecipeGame::toggleSound(Element* target) {
    if (!target || target->name() != "snd1_mc") return;
    Ref toggle = el("snd_mc");
    if (soundOn_) {
        stage().stopSound(music_);
        music_ = 0;
        soundOn_ = false;
        toggle.show(2);
    } else {
        music_ = stage().playSound(*game_, "bg", kMusicLoops);
        soundOn_ = true;
        toggle.show(1);
    }
}

void RecipeGame::sound(const std::string& name) {
    if (!soundOn_ || name.empty()) return;
    // An effect without a loop count of its own is played with 0.
    auto it = frame_.loops.find(name);
    stage().playSound(*game_, name, it == frame_.loops.end() ? 0 : it->second);
}

bool RecipeGame::is(const Element* target, std::string_view path) const {
    return target && game_->find(path).is(target);
}

void RecipeGame::arrow(int f) {
    el(frame_.arrow).show(f);
}

void RecipeGame::inst(int f) {
    el(frame_.inst).show(f);
}

void RecipeGame::onEnter(const std::string& label, std::function<void()> setup) {
    game_->scriptAtLabel(label, [fn = std::move(setup)](Element&) { fn(); });
}

void RecipeGame::at(std::string_view path, int f, std::function<void()> fn, std::string screen) {
    game_->script(
        path, f, [fn = std::move(fn)](Element&) { fn(); }, std::move(screen));
}

void RecipeGame::at(std::string_view path, int f, std::function<void(Element&)> fn,
                    std::string screen) {
    game_->script(path, f, std::move(fn), std::move(screen));
}

// Finds the first label past the root's current frame, which again needs the labels in frame
// order. With labels at 1, 10 and 20, frames 10 to 19 give the label at 20, and frame 20 gives an
// empty string.
std::string RecipeGame::nextLabel() const {
    const Element& root = game_->root();
    if (!root.symbol()) return {};
    for (const auto& [f, label] : root.symbol()->labels)
        if (f > root.frame()) return label;
    return {};
}

// On the last screen the game stays where it is and a diagnostic names that screen.
void RecipeGame::nextScreen() {
    const std::string next = nextLabel();
    if (next.empty())
        game_->diag("no screen after '" + game_->screen() + "'");
    else
        gotoScreen(next);
}

void RecipeGame::arm(std::initializer_list<std::string_view> names, bool on) {
    for (std::string_view n : names) el(n).arm(on);
}

void RecipeGame::startDrag(const Ref& item) {
    if (item) stage().startDrag(*item.get());
}

// A null item returns before the arrow changes, so a missed pick-up leaves the hint as it was.
void RecipeGame::pickUp(const Ref& item, int arrowFrame, int heldFrame) {
    if (!item) return;
    startDrag(item);
    if (heldFrame) item.show(heldFrame);
    if (arrowFrame) arrow(arrowFrame);
    if (frame_.frontOnPickUp) item.front();
}

// Homes are stored under the names given here but looked up by the element's own name, so pass
// plain names, not paths. Recording again overwrites the old position; a missing element is
// skipped.
void RecipeGame::recordHomes(const std::vector<std::string>& names) {
    for (const std::string& n : names) {
        Ref r = el(n);
        if (r) homes_[n] = {r.x(), r.y()};
    }
}

void RecipeGame::sendHome(const Ref& item) {
    sendHome(item, frame_.returnSeconds, frame_.returnEase);
}

// Two tweens, one for each axis, run from the item's present position with the same time and
// easing. An item without a recorded home stays put and gives a diagnostic.
void RecipeGame::sendHome(const Ref& item, double seconds, Ease easing) {
    if (!item) return;
    auto it = homes_.find(item.get()->name());
    if (it == homes_.end()) {
        game_->diag("no recorded home for '" + item.get()->name() + "'");
        return;
    }
    Element& e = *item.get();
    stage().tween(e, TweenProp::X, e.x(), it->second.first, seconds, easing);
    stage().tween(e, TweenProp::Y, e.y(), it->second.second, seconds, easing);
}

void RecipeGame::putHome(const Ref& item) {
    if (!item) return;
    auto it = homes_.find(item.get()->name());
    if (it == homes_.end()) {
        game_->diag("no recorded home for '" + item.get()->name() + "'");
        return;
    }
    item.moveTo(it->second.first, it->second.second);
}

// Registering a key again replaces both its frame row and its entry here. The constant result lets
// a static variable's initializer make the call.
bool registerRecipe(const RecipeFrame& frame, const Rows* rows, RecipeFactory factory) {
    registerFrame(frame);
    registry()[frame.key] = {rows, std::move(factory)};
    return true;
}

// Tries the recipe's own factory first, then the base controller with the registered rows, then
// the base controller for a key that has only a frame row. An unknown key gives null.
std::unique_ptr<Controller> makeRecipe(const std::string& key) {
    auto it = registry().find(key);
    if (it != registry().end() && it->second.make) return it->second.make();
    if (it != registry().end()) return std::make_unique<RecipeGame>(key, it->second.rows);
    if (recipeFrame(key)) return std::make_unique<RecipeGame>(key);
    return nullptr;
}

// Null also for a recipe registered without rows, so it does not prove that the key is unknown.
const Rows* recipeRows(const std::string& key) {
    auto it = registry().find(key);
    return it == registry().end() ? nullptr : it->second.rows;
}

}  // namespace cg
