// RecipeGame: the base of every recipe game's controller. It runs the frame that all recipes share
// (title screen, music and the sound toggle, effect sounds, link buttons, replay) and the rows a
// recipe describes its screens with (kit/rows.h), and offers the mechanisms behind them to the
// few steps a row cannot say: handlers, arming, the hints, the drag protocol and its homes.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kit/frames.h"
#include "kit/rows.h"
#include "platform/game.h"
#include "platform/stage.h"

namespace cg {

class RecipeGame : public Controller {
  public:
    // The shared frame alone, or with the rows that describe the recipe's screens.
    explicit RecipeGame(std::string key, const Rows* rows = nullptr);
    void attach(Game& game) final;

    const RecipeFrame& frame() const { return frame_; }
    bool soundOn() const { return soundOn_; }

  protected:
    // The recipe's own named steps and whatever else it attaches, before its rows run.
    virtual void screens() {}

    Game& game() const { return *game_; }
    Stage& stage() const { return game_->stage(); }
    // The element at a name path below the root; a missing one is a diagnostic.
    Ref el(std::string_view path) const { return game_->el(path); }
    // True when the element pressed or released on is the named element of the current screen.
    bool is(const Element* target, std::string_view path) const;

    // An effect sound: heard only while the sound toggle is on, with its loop count.
    void sound(const std::string& name);
    void arrow(int frame);
    void inst(int frame);
    void hint(const Hint& h) {
        if (h.inst) inst(h.inst);
        if (h.arrow) arrow(h.arrow);
    }

    // Screen set-up, run once on entering the label's frame.
    void onEnter(const std::string& label, std::function<void()> setup);
    // An animation callback on entering `frame` of every element whose name path ends with
    // `path`; with a screen, only while that screen is shown.
    void at(std::string_view path, int frame, std::function<void()> fn, std::string screen = {});
    void at(std::string_view path, int frame, std::function<void(Element&)> fn,
            std::string screen = {});
    // Shows the label after the current screen's (the main sequence's next screen).
    void nextScreen();
    void gotoScreen(const std::string& label) { game_->gotoScreen(label); }

    // Press, release and move handlers for the whole recipe game.
    void onPress(const std::string& id, Handler fn) {
        game_->on(PointerKind::Press, id, std::move(fn));
    }
    void onRelease(const std::string& id, Handler fn) {
        game_->on(PointerKind::Release, id, std::move(fn));
    }
    void onMove(const std::string& id, Handler fn) {
        game_->on(PointerKind::Move, id, std::move(fn));
    }
    void offPress(const std::string& id) { game_->off(PointerKind::Press, id); }
    void offRelease(const std::string& id) { game_->off(PointerKind::Release, id); }
    void offMove(const std::string& id) { game_->off(PointerKind::Move, id); }
    // Removes a screen's press and release handlers registered under one id.
    void offHandlers(const std::string& id) {
        offPress(id);
        offRelease(id);
    }
    void apply(const FrameChange& c);
    void apply(const std::vector<FrameChange>& changes) {
        for (const FrameChange& c : changes) apply(c);
    }

    // Runs rows: their entries, cues, handlers and sound cues, and tells the lint every name and
    // frame they use.
    void run(const Rows& rows);
    // A named step that rows call, with the names and frames it uses besides its rows.
    void step(const std::string& name, std::function<void()> fn,
              std::vector<Game::NameUse> uses = {});
    // The recipe's counters, all 0 until set.
    int count(const std::string& name) const;
    void set(const Count& c);
    bool holds(const Count& c) const { return !c.name || count(c.name) == c.value; }
    bool holds(const FrameIs& f);
    // Ends a screen's handlers, those on an element of it included.
    void endHandlers(const std::string& screen);

    // Arming: armed is the hand cursor and, where the frame says so, "available".
    void arm(std::initializer_list<std::string_view> names, bool on = true);

    // The drag protocol. `pickUp` starts dragging centred, shows the held frame (0 keeps it),
    // points the arrow (0 keeps it) and, where the frame says so, brings the item to the front.
    void pickUp(const Ref& item, int arrowFrame, int heldFrame = 2);
    void startDrag(const Ref& item);
    void stopDrag() { stage().stopDrag(); }
    bool carried(const Ref& item) const { return item && stage().dragging() == item.get(); }
    // A drop is a hit when the bounding boxes overlap.
    static bool hit(const Ref& item, const Ref& zone) { return overlaps(item, zone); }
    static void park(const Ref& item, double x = 1000) { item.moveTo(x, item.y()); }

    // Recorded homes with return tweens: positions read on entering the screen.
    void recordHomes(const std::vector<std::string>& names);
    // Sends the item back to its recorded home by a tween of x and y; `seconds` and `easing`
    // default to the recipe's return tween.
    void sendHome(const Ref& item);
    void sendHome(const Ref& item, double seconds, Ease easing);
    // Puts the item at its recorded home at once.
    void putHome(const Ref& item);

    // Screen transitions and zooms. The covers they run on are passive (the frame table's
    // `passive`): every press goes through to the screen they uncover.
    void iris(const Ref& e, double seconds) { transition(e, TransitionKind::IrisOut, seconds); }
    void blinds(const Ref& e, double seconds, int strips = 20) {
        transition(e, TransitionKind::BlindsOut, seconds, strips);
    }
    void zoom(const Ref& e, double seconds = 1) { transition(e, TransitionKind::ZoomIn, seconds); }

    // Registers the replay button and the screen's link buttons (the final screen's set-up calls
    // them where the frame does not already).
    void registerLinks(const std::vector<LinkButton>& links);
    void registerReplay();

  private:
    void transition(const Ref& e, TransitionKind kind, double seconds, int strips = 20) {
        if (e) stage().transition(*e.get(), kind, seconds, strips);
    }
    void enter(const Entry& e);
    void registerHandlers(const Entry& e);
    void pressOn(const std::string& screen, Element* target);
    void releaseOn(const std::string& screen, Element* target);
    bool available(const Ref& e) const;
    bool press(const Drag& d, Element* target);
    bool release(const Drag& d, Element* target);
    void settle(const Drag& d);
    const Entry* entry(const std::string& screen) const;
    void callStep(const char* name);
    void carry(const std::string& item, int showing);
    bool dropOnPress(const Drag& d);
    void land(const Drag& d, const Ref& item, const Ref& owner);
    void miss(const Drag& d, const Ref& item, const Ref& owner);
    void place(const std::vector<Place>& places);
    void show(const std::vector<std::string>& names, bool on);
    bool tap(const Tap& t, Element* target);
    void cue(const Cue& c, Element& e);
    void declare(const Rows& rows);
    void attachFrame();
    void enterTitle();
    void declareUses(const std::string& finalScreen);
    void registerPlay(const std::string& path);
    void registerLink(const LinkButton& link);
    void toggleSound(Element* target);
    void openLink(LinkKind kind);
    std::string nextLabel() const;

    std::string key_;
    const RecipeFrame& frame_;
    Game* game_ = nullptr;
    bool soundOn_ = true;
    int music_ = 0;
    std::map<std::string, std::pair<double, double>> homes_;
    const Rows* described_;
    const Rows* rows_ = nullptr;
    std::map<std::string, std::function<void()>> steps_;
    std::map<std::string, int> counts_;
};

// Recipes register themselves with their frame row and their rows, and (a recipe with named steps)
// the controller that holds the steps; without one, the kit's controller runs the rows alone.
using RecipeFactory = std::function<std::unique_ptr<RecipeGame>()>;
bool registerRecipe(const RecipeFrame& frame, const Rows* rows, RecipeFactory factory = {});
std::unique_ptr<Controller> makeRecipe(const std::string& key);
// A registered recipe's rows, or null.
const Rows* recipeRows(const std::string& key);

}  // namespace cg
