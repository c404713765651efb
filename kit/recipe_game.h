// RecipeGame: the base of every recipe game's controller. It runs the frame that all recipes share
// (title screen, music and the sound toggle, effect sounds, link buttons, replay) and offers the
// screens' common mechanisms: screen set-up, animation callbacks, handlers, arming, the arrow hint
// and instruction panel, the drag protocol and its homes, step panels and transitions.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kit/frames.h"
#include "platform/game.h"
#include "platform/stage.h"

namespace cg {

// A point in recipe-game coordinates.
struct Point {
    double x, y;
};

// A frame an element is told to show, or to play from: a row of a screen table.
enum How { Shows, Plays };
struct FrameChange {
    const char* name;
    int frame;
    How how;
};

// An effect sound that an animation plays on reaching a frame, on one screen.
struct SoundCue {
    const char* screen;
    const char* path;
    int frame;
    const char* sound;
};

class RecipeGame : public Controller {
  public:
    explicit RecipeGame(std::string key);
    void attach(Game& game) final;

    const RecipeFrame& frame() const { return frame_; }
    bool soundOn() const { return soundOn_; }

  protected:
    // The recipe's own screens: set-ups, callbacks and whatever else it attaches.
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
    // Tells the lint that the arrow hint and the instruction panel show these frames (0: none).
    void usesHint(int arrowFrame, int instFrame);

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
    void apply(const FrameChange& c) {
        if (c.how == Plays)
            el(c.name).playFrom(c.frame);
        else
            el(c.name).show(c.frame);
    }
    // Attaches each cue as an animation callback that plays its sound.
    template <size_t N>
    void soundCues(const SoundCue (&cues)[N]) {
        for (const SoundCue& c : cues)
            at(
                c.path, c.frame, [this, &c] { sound(c.sound); }, c.screen);
    }

    // Arming: armed is the hand cursor and, in templates A and B, "available".
    void arm(std::initializer_list<std::string_view> names, bool on = true);

    // The drag protocol. `pickUp` starts dragging centred, shows the held frame, points the arrow
    // and (templates A and C) brings the item to the front.
    void pickUp(const Ref& item, int arrowFrame, int heldFrame = 2);
    void startDrag(const Ref& item);
    void stopDrag() { stage().stopDrag(); }
    bool carried(const Ref& item) const { return item && stage().dragging() == item.get(); }
    // A drop is a hit when the bounding boxes overlap.
    static bool hit(const Ref& item, const Ref& zone) { return overlaps(item, zone); }
    static void park(const Ref& item, double x = 1000) { item.moveTo(x, item.y()); }

    // Recorded homes with return tweens (template A): positions read on entering the screen.
    void recordHomes(std::initializer_list<std::string_view> names);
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
    // The arrow hint's and the instruction panel's names in this recipe's template.
    const char* arrowName() const;
    const char* instName() const;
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
};

// Recipe controllers register themselves by key; keys without one get the shared frame alone.
using RecipeFactory = std::function<std::unique_ptr<RecipeGame>()>;
bool registerRecipe(const std::string& key, RecipeFactory factory);
std::unique_ptr<Controller> makeRecipe(const std::string& key);

}  // namespace cg
