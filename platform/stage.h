// Stage: the runtime that one app runs on. It holds the display tree, ticks it, finds the element
// pressed, dispatches pointer and lifecycle events to the games, runs the one drag, the tweens and
// the transitions, loads movies off the main thread and hands the logic the services.
#pragma once

#include <functional>
#include <future>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/element.h"
#include "platform/game.h"
#include "platform/services.h"
#include "platform/tween.h"

namespace cg {

struct Services {
    SoundService* sound = nullptr;
    LinkService* links = nullptr;
    LifecycleService* lifecycle = nullptr;
    AdvertService* adverts = nullptr;
    Settings settings;
};

// Makes the controller of a movie by its key ("shell", or a recipe key); null for none.
using ControllerFactory = std::function<std::unique_ptr<Controller>(const std::string& key)>;

enum class AppEvent { Activate, Deactivate, Key };

class Stage {
  public:
    Stage(std::string assetsDir, Services services, ControllerFactory factory, EventLog* log);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // Loads `<key>.movie` from the assets folder at once and starts it as the stage's first game.
    bool startShell(const std::string& key = "shell");
    // Starts a movie with its controller on the stage's root, replacing what the root holds.
    Game* run(const std::string& key, std::shared_ptr<const Movie> movie);
    // The same as the tick on which a load of it ends would: effects that its first frame starts
    // take their first step.
    void runLoaded(const std::string& key, std::shared_ptr<const Movie> movie);

    // One tick; false when it changed nothing that could show (nothing played, moved, faded,
    // loaded or ended), so a front end need not draw the stage again.
    bool tick();
    long ticks() const { return tick_; }
    double fps() const { return fps_; }
    int seconds(double s) const;  // a duration in ticks, at least 1

    // Pointer events in stage coordinates; each returns the element pressed or released on.
    Element* press(double x, double y);
    Element* release(double x, double y);
    Element* move(double x, double y);
    double pointerX() const { return px_; }
    double pointerY() const { return py_; }
    // Told the target of each press, release and move before the handlers run (and perhaps
    // remove it).
    std::function<void(Element* target)> onTarget;
    // The element a press at the point would be given: never null once a game runs.
    Element* pick(double x, double y) const;
    // True when the pointer is over an armed element or a button (the hand cursor).
    bool handCursor() const;

    // App lifecycle notices, delivered to the handlers that a game registered for them.
    void activate();
    void deactivate();
    void key(const std::string& name);
    void onApp(Game& game, AppEvent kind, std::function<void(const std::string& key)> fn);

    // Drag: one element at a time follows the pointer, its origin centred under it.
    void startDrag(Element& e);
    void stopDrag();
    Element* dragging() const;
    // Shows the dragged element where a move to (x, y) would put it, with no event: a front end
    // drawing a pointer on its way to the next event's place.
    void showDragAt(double x, double y);

    // Tweens of x, y, scale or alpha; starting a drag on the element or placing it cancels them.
    void tween(Element& e, TweenProp prop, double from, double to, double seconds, Ease ease);
    void cancelTweens(const Element& e, bool positionOnly);
    bool tweening(const Element& e) const;
    // The poses that the running tweens and zooms give their elements on the next tick.
    std::unordered_map<const Element*, Pose> nextPoses() const;
    // Transitions end when done (out: hidden; in: fully shown), or with their element.
    void transition(Element& e, TransitionKind kind, double seconds, int strips = 20);
    void endTransition(Element& e);

    bool cursorVisible() const { return cursorVisible_; }
    void setCursorVisible(bool v) { cursorVisible_ = v; }

    // Services for the logic.
    int playSound(Game& game, const std::string& name, int loops);
    void stopSound(int playback);
    void stopAllSounds();
    void setVolume(double volume, double pan);
    double volume() const { return volume_; }
    void openLink(const std::string& url);
    void keepAwake();
    void exit();
    bool exited() const { return exited_; }
    std::string arch() const;
    void initAdverts(const std::string& unit);
    void requestInterstitial(const std::string& unit);
    const Settings& settings() const { return services_.settings; }

    // Starts reading `<key>.movie` off the main thread; on a later tick its game replaces whatever
    // `container` holds. A file that fails to load is reported as a diagnostic.
    void load(Element& container, const std::string& key);
    // Told as a movie starts loading, on the thread that asked for it.
    std::function<void()> onLoading;
    // Told on the loader thread once a movie is read, before the tick that shows its game: a way
    // to make the game's first frame on a stage of its own (its logic without services) and
    // where its container puts it, so that a front end can record its art ahead. Set it before
    // the first load.
    std::function<void(std::function<std::unique_ptr<Stage>()> preview, const Matrix& at)> onLoaded;
    // True while a movie is being read.
    bool loading() const { return !pending_.empty(); }
    // The game whose root lies in `container`, or null.
    Game* gameIn(const Element& container) const;
    Game* shell() const { return games_.empty() ? nullptr : games_.front().get(); }
    // The game loaded last into a container, or null.
    Game* hosted() const;
    // True when the element lies in the display tree the stage shows.
    bool onStage(const Element& e) const;

    Element& root() { return *root_; }
    const std::string& assetsDir() const { return assetsDir_; }
    EventLog* log() const { return log_; }
    void record(nlohmann::json event);

    void diag(const std::string& message) { diagnostics_.push_back(message); }
    std::vector<std::string> takeDiagnostics();

  private:
    struct Pending {
        std::string key;
        std::weak_ptr<Element> container;
        std::future<std::pair<std::shared_ptr<const Movie>, std::string>> result;
    };
    struct AppHandler {
        Game* game;
        AppEvent kind;
        std::function<void(const std::string&)> fn;
    };

    Game* startGame(const std::string& key, std::shared_ptr<const Movie> movie, Element& holder);
    void pointerMoved(double x, double y);
    void visit(Element& e, bool& played);
    void pollLoads();
    void advanceEffects();
    // How far a transition has gone after `elapsed` of its ticks.
    static double progressAt(const Transition& t, int elapsed);
    void dropEndedGames();
    void deliverApp(AppEvent kind, const std::string& key);

    std::string assetsDir_;
    Services services_;
    ControllerFactory factory_;
    EventLog* log_;
    std::shared_ptr<Element> root_;
    std::vector<std::unique_ptr<Game>> games_;
    std::vector<Pending> pending_;
    std::vector<AppHandler> appHandlers_;
    std::vector<Tween> tweens_;
    std::vector<std::weak_ptr<Element>> transitions_;
    std::weak_ptr<Element> drag_;
    std::weak_ptr<Element> pressed_;
    std::vector<std::weak_ptr<Element>> hover_;
    std::vector<std::string> diagnostics_;
    long tick_ = 0;
    double fps_ = 30;
    double px_ = 0, py_ = 0;
    double volume_ = 1;
    bool cursorVisible_ = true;
    bool exited_ = false;
};

}  // namespace cg
