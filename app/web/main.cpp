// The web game's entry points, called by the page (page/game.js) once the movies, settings and
// sound descriptions are in the program's files under /assets: start, one call per animation
// frame, the player's pointer and keys, the page's lifecycle, and the scripted driver's commands.
#include <emscripten/emscripten.h>

#include <memory>
#include <string>

#include "app/core/app.h"
#include "app/core/recorder.h"
#include "app/core/script.h"
#include "platform/web/loop.h"
#include "platform/web/web_services.h"
#include "platform/web/web_sound.h"

namespace {

struct Game {
    explicit Game(const std::string& arch) : lifecycle(arch) {}
    cg::WebSound sound;
    cg::WebLinks links;
    cg::WebLifecycle lifecycle;
    cg::WebAdverts adverts;
    cg::RecordedServices recorded{sound, links, lifecycle, adverts};
    std::unique_ptr<cg::Stage> stage;
    std::unique_ptr<cg::WebLoop> loop;
    std::unique_ptr<cg::ScriptRunner> runner;
    cg::EventLog unused;
    std::unique_ptr<cg::ScriptRunner> viewer;  // reads only: the clock stays the page's
    std::string answer;
};

std::unique_ptr<Game> game;

}  // namespace

extern "C" {

// Starts the shell drawing on the page's canvas `canvasId`; false (with a message on the page)
// when it cannot start.
EMSCRIPTEN_KEEPALIVE int cg_start(int canvasId, const char* arch) {
    game = std::make_unique<Game>(arch);
    game->stage = cg::makeStage("/assets", game->recorded.services(), &game->recorded.log);
    if (!game->stage->startShell()) {
        std::string why = "The game could not start.";
        for (const std::string& d : game->stage->takeDiagnostics()) why += "\n" + d;
        cg::showMessage(why);
        game.reset();
        return 0;
    }
    game->loop = std::make_unique<cg::WebLoop>(*game->stage, cg::WebCanvas::page(canvasId));
    return 1;
}

EMSCRIPTEN_KEEPALIVE int cg_frame(double ms) {
    return game && game->loop->frame(ms);
}

EMSCRIPTEN_KEEPALIVE void cg_redraw() {
    if (game) game->loop->draw();
}

// phase: 0 down, 1 move, 2 up; the position in the canvas's pixels.
EMSCRIPTEN_KEEPALIVE void cg_pointer(int phase, double x, double y) {
    if (game) game->loop->pointer(static_cast<cg::PointerPhase>(phase), x, y);
}

EMSCRIPTEN_KEEPALIVE void cg_key(const char* name) {
    if (game) game->loop->key(name);
}

EMSCRIPTEN_KEEPALIVE void cg_active(int active) {
    if (game) game->loop->setActive(active != 0);
}

// Synthesises a sound ahead of its first use, while the page is idle.
EMSCRIPTEN_KEEPALIVE void cg_render_sound(const char* file) {
    if (game) game->sound.prepare(std::string("/assets/") + file);
}

// Hands the game's clock to the driver: from then on the game moves only as commands say.
EMSCRIPTEN_KEEPALIVE void cg_drive() {
    if (!game || game->runner) return;
    game->loop->handClockToDriver();
    game->recorded.record(true);
    game->runner = std::make_unique<cg::ScriptRunner>(*game->stage, game->recorded.log);
    game->runner->afterTick = [] { game->loop->invalidate(); };
}

// One driver command; its JSON answer, or "" for a blank line or a comment.
EMSCRIPTEN_KEEPALIVE const char* cg_command(const char* line) {
    if (!game) return R"({"ok":false,"error":"the game did not start"})";
    cg_drive();
    bool handled = false;
    const auto result = game->runner->run(line, handled);
    game->loop->invalidate();
    game->answer = handled ? result.dump() : "";
    return game->answer.c_str();
}

// A command that only reads the game (state, get, find), answered without taking the clock.
EMSCRIPTEN_KEEPALIVE const char* cg_inspect(const char* line) {
    if (!game) return R"({"ok":false,"error":"the game did not start"})";
    const std::string text = line;
    const std::string word = text.substr(0, text.find(' '));
    if (word != "state" && word != "get" && word != "find")
        return R"({"ok":false,"error":"only state, get and find read the game without the driver"})";
    if (!game->viewer)
        game->viewer = std::make_unique<cg::ScriptRunner>(*game->stage, game->unused);
    bool handled = false;
    game->answer = game->viewer->run(text, handled).dump();
    return game->answer.c_str();
}

}  // extern "C"
