// The web game's entry points, called by the page (page/game.js) once the movies, settings and
// sound descriptions are in the program's files under /assets: start, one call per animation
// frame, the player's pointer and keys, the page's lifecycle, and the scripted driver's commands.
#include <emscripten/emscripten.h>

#include <cstdio>
#include <memory>
#include <string>

#include "app/core/app.h"
#include "app/core/language.h"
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
    // The driver's interpreter, made at the start: its input adapters are the player's too, so
    // the assist, the focus and the language read the same before and after the driver takes the
    // clock, and `state`, `get` and `find` read the game without taking it.
    std::unique_ptr<cg::ScriptRunner> runner;
    bool driven = false;
    std::string answer;
};

std::unique_ptr<Game> game;

}  // namespace

extern "C" {

// Starts the shell drawing on the page's canvas `canvasId`; false (with a message on the page)
// when it cannot start. `lang` is the language asked for (`?lang=`), else "" and the browser's
// `browserLang` decides, falling back to English silently; `assist` turns the tap assist on.
EMSCRIPTEN_KEEPALIVE int cg_start(int canvasId, const char* arch, const char* lang,
                                  const char* browserLang, int assist) {
    game = std::make_unique<Game>(arch);
    const std::string asked = lang;
    std::string warning;
    const std::string used =
        cg::useLanguage("/assets", asked.empty() ? browserLang : asked, warning);
    if (!asked.empty() && !warning.empty()) std::fprintf(stderr, "cookgame: %s\n", warning.c_str());
    game->stage = cg::makeStage("/assets", game->recorded.services(), &game->recorded.log);
    if (!game->stage->startShell()) {
        std::string why = "The game could not start.";
        for (const std::string& d : game->stage->takeDiagnostics()) why += "\n" + d;
        cg::showMessage(why);
        game.reset();
        return 0;
    }
    game->runner = std::make_unique<cg::ScriptRunner>(*game->stage, game->recorded.log);
    game->runner->language = used;
    game->runner->access().assist().setOn(assist != 0);
    game->loop = std::make_unique<cg::WebLoop>(*game->stage, cg::WebCanvas::page(canvasId),
                                               game->runner->access());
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
    if (!game || game->driven) return;
    game->driven = true;
    game->loop->handClockToDriver();
    game->recorded.record(true);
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
    bool handled = false;
    game->answer = game->runner->run(text, handled).dump();
    return game->answer.c_str();
}

}  // extern "C"
