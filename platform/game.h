// Game: one loaded movie with its logic (the shell, or a recipe game). It owns the scripts and
// pointer handlers that its controller attaches; they see only this game's events and end with it.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/element.h"

namespace cg {

class Stage;
class Game;

enum class PointerKind { Press, Release, Move, Click, RollOver };

using Script = std::function<void(Element&)>;
using Handler = std::function<void(Element* target)>;

// The logic of one movie: it attaches scripts and handlers when the game starts.
class Controller {
  public:
    virtual ~Controller() = default;
    // Runs before the movie's root is made, so scripts on frame 1 of anything are in place.
    virtual void attach(Game& game) = 0;
};

class Game {
  public:
    Game(Stage& stage, std::string key, std::shared_ptr<const Movie> movie,
         std::unique_ptr<Controller> controller);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Attaches the controller, then makes the root, which enters its frame 1.
    void start();
    // Ends the game: removes its content, drops its scripts and handlers.
    void end();
    bool ended() const { return ended_; }

    const std::string& key() const { return key_; }
    Stage& stage() const { return stage_; }
    const Movie& movie() const { return *movie_; }
    const std::shared_ptr<const Movie>& moviePtr() const { return movie_; }
    Element& root() const { return *root_; }
    std::shared_ptr<Element> rootPtr() const { return root_; }

    // The element at a name path below the root ("plate1_mc/hit"); a missing one is reported
    // once as a diagnostic and gives an empty Ref.
    Ref el(std::string_view path);
    // The same without a diagnostic, for elements that come and go.
    Ref find(std::string_view path) const;
    // The label in effect on the root's current frame, or "".
    std::string screen() const;
    // Shows the frame of a label of the root and stops there; a missing label is a diagnostic.
    void gotoScreen(const std::string& label);

    // A script on every element whose name path ends with `path` ("" is the root), run on
    // entering `frame`. With a scope, it runs only while the root's label in effect is `scope`.
    void script(std::string_view path, int frame, Script fn, std::string scope = {});
    void scriptAtLabel(const std::string& label, Script fn);
    void runScripts(Element& e, int frame);

    // A name path (and a frame of it, or 0) that the logic uses besides its scripts, for the lint.
    void uses(std::string_view path, int frame = 0, std::string scope = {});
    struct NameUse {
        std::string path;  // "" is the root
        int frame = 0;     // 0: any
        std::string scope;
    };
    // Every name path and frame that scripts are attached to or that the logic declared it uses.
    std::vector<NameUse> namesUsed() const;

    // Handlers for the whole game (element null) or for one element; `id` names the handler so
    // registering it again changes nothing and `off` removes it.
    void on(PointerKind kind, const std::string& id, Handler fn, Element* element = nullptr);
    void off(PointerKind kind, const std::string& id, Element* element = nullptr);
    // Delivers a pointer event to the element handlers of the target and its holders, then to
    // the whole-game handlers, in order of registration.
    void dispatch(PointerKind kind, Element* target);
    bool hasHandlers(PointerKind kind, const Element* element) const;

    // Elements of these names never catch the pointer, nor anything inside them (step panels,
    // transition covers), on whatever frame they are made.
    void setPassive(std::vector<std::string> names) { passive_ = std::move(names); }
    bool passive(const std::string& name) const;

    // Asks the host (two levels up) to close this game.
    void requestClose();
    std::function<void()> onCloseRequest;

    void diag(const std::string& message);

  private:
    struct ScriptEntry {
        std::vector<std::string> path;  // reversed: innermost name first
        int frame;
        Script fn;
        std::string scope;
    };
    struct HandlerEntry {
        PointerKind kind;
        std::string id;
        std::weak_ptr<Element> element;
        const Element* elementKey;
        Handler fn;
        bool live = true;
    };

    Stage& stage_;
    std::string key_;
    std::shared_ptr<const Movie> movie_;
    std::unique_ptr<Controller> controller_;
    std::shared_ptr<Element> root_;
    bool ended_ = false;
    std::unordered_map<std::string, std::vector<ScriptEntry>> scripts_;  // by innermost name
    std::vector<std::shared_ptr<HandlerEntry>> handlers_;
    std::set<std::string> reported_;
    std::vector<NameUse> declared_;
    std::vector<std::string> passive_;
};

}  // namespace cg
