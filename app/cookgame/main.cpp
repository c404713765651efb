// cookgame: the desktop game. An SDL2 window shows the stage letterboxed at the window's pixel
// size; the stage ticks at its own fixed rate whatever the display's, and the loop sleeps between
// ticks and events.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/cookgame/autoplay.h"
#include "app/cookgame/recorder.h"
#include "app/core/app.h"
#include "app/core/language.h"
#include "platform/access.h"
#include "platform/cairo/fonts.h"
#include "platform/sdl/loop.h"
#include "platform/sdl/window.h"

namespace {

constexpr const char* kNoDisplay =
    "cookgame: no display available (set DISPLAY or run under a desktop session)";

// Hands the code back so that a caller can print and leave in one statement: stdout and 0 for
// --help, stderr and 2 for a command line it cannot read.
int usage(FILE* out, int code) {
    std::fputs(
        "usage: cookgame [--assets DIR] [--assist] [--lang CODE] [--autoplay KEY]... [--speed N]\n"
        "                [--quit-after-autoplay]\n"
        "  --assets DIR           the game's assets (default: <folder of cookgame>/../assets, or\n"
        "                         ../share/games/cookgame when installed)\n"
        "  --assist               a tap picks an item up and the next tap puts it down (F2)\n"
        "  --lang CODE            the texts' language: en, de, fr, es (default: the system's)\n"
        "  --autoplay KEY         plays the recipe's walkthrough in the window, then hands over;\n"
        "                         given again, the next recipe's follows from the menu\n"
        "  --speed N              plays walkthroughs N times as fast as real time (default 1)\n"
        "  --quit-after-autoplay  quits when the walkthroughs end: status 0 if all finished\n"
        "  --help                 shows this\n"
        "  --version              shows the version\n"
        "Keys: Tab and Shift+Tab move the focus, Enter or Space presses it, the arrows move a\n"
        "carried item, Escape or Back goes back, F2 turns the tap assist on or off, F11\n"
        "switches fullscreen.\n",
        out);
    return code;
}

}  // namespace

// Everything that can be refused from the command line is checked before a display is opened.
// Status 2 means a bad option or walkthrough key; 1 means that the display, window or stage did
// not start, or that a walkthrough stopped early under --quit-after-autoplay.
int main(int argc, char** argv) {
    // Declared first, it goes last: the font libraries let go of their caches after all that drew.
    const cg::FontCacheRelease fonts;
    std::string assets = cg::defaultAssetsDir(argv[0]);
    std::vector<std::string> autoplay;
    double speed = 1;
    bool quitAfter = false;
    bool assist = false;
    std::string lang;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--help" || a == "-h") return usage(stdout, 0);
        if (a == "--version") {
            std::printf("cookgame %s\n", COOKGAME_VERSION);
            return 0;
        }
        // An option given last without its value fails the i + 1 < argc test and falls through to
        // the final else, which reports it.
        if (a == "--assets" && i + 1 < argc) {
            assets = argv[++i];
        } else if (a == "--assist") {
            assist = true;
        } else if (a == "--lang" && i + 1 < argc) {
            lang = argv[++i];
        } else if (a == "--autoplay" && i + 1 < argc) {
            autoplay.push_back(argv[++i]);
        } else if (a == "--speed" && i + 1 < argc) {
            char* end = nullptr;
            speed = std::strtod(argv[++i], &end);
            // strtod leaves end at the first character it did not read, so "2x" is refused. The
            // range is tested in the negative because comparisons with NaN are false: "nan" is
            // refused as well.
            if (*end || !(speed >= 0.1 && speed <= 1000)) {
                std::fprintf(stderr, "cookgame: --speed takes a number from 0.1 to 1000\n");
                return 2;
            }
        } else if (a == "--quit-after-autoplay") {
            quitAfter = true;
        } else {
            std::fprintf(stderr, "cookgame: unknown option or missing value: %s\n", a.c_str());
            return usage(stderr, 2);
        }
    }
    // Keys become paths only after the whole command line is read, since --assets may follow
    // --autoplay. A bad second key thus ends the program before the first walkthrough plays.
    std::vector<std::string> walkthroughs;
    for (const std::string& key : autoplay) {
        std::string path = assets + "/walkthroughs/" + key;
        // With lowercase letters alone a key can hold no slash or dot, so the path stays directly
        // in the walkthroughs folder.
        bool plain = !key.empty() &&
                     key.find_first_not_of("abcdefghijklmnopqrstuvwxyz") == std::string::npos;
        if (!plain || !std::filesystem::is_regular_file(path)) {
            std::fprintf(stderr, "cookgame: no walkthrough for '%s' in %s/walkthroughs\n",
                         key.c_str(), assets.c_str());
            return 2;
        }
        walkthroughs.push_back(path);
    }

    std::string warning;
    // A warning does not stop the game: English is then in use.
    cg::startLanguage(assets, lang, warning);
    if (!warning.empty()) std::fprintf(stderr, "cookgame: %s\n", warning.c_str());

    if (!cg::openDisplay()) {
        std::fprintf(stderr, "%s\n", kNoDisplay);
        return 1;
    }
    // The block below ends the lives of the window, services, stage and loop before the final
    // SDL_Quit, which they must not outlast.
    int status = 0;
    {
        cg::Window window;
        std::string error;
        if (!window.open(error)) {
            std::fprintf(stderr, "cookgame: cannot open a window: %s\n", error.c_str());
            SDL_Quit();
            return 1;
        }
        // Declared before the stage, which is given pointers into it, so that it is destroyed
        // after the stage.
        cg::DesktopServices services;
        // Failing sound is reported and the game goes on without it.
        if (!services.sound.ready()) {
            std::fprintf(stderr, "cookgame: no sound: %s\n", services.sound.error().c_str());
        }
        // The stage gets the same log that the recorders write to; the script's event checks read
        // what both add there.
        auto stage = cg::makeStage(assets, services.services(), &services.log);
        if (!stage->startShell()) {
            std::fprintf(stderr, "cookgame: cannot start the game from %s\n", assets.c_str());
            for (const std::string& d : stage->takeDiagnostics()) {
                std::fprintf(stderr, "cookgame: %s\n", d.c_str());
            }
            status = 1;
        } else {
            // The loop is handed the stage, window, log and access by reference, so all of them
            // are declared before it.
            cg::Access access(*stage);
            access.keepClear = cg::kInstructionPanels;
            access.assist().setOn(assist);
            cg::DesktopLoop loop(*stage, window, services.log, access);
            if (!walkthroughs.empty()) {
                loop.setSpeed(speed);
                const bool finished = cg::autoplay(loop, *stage, services, walkthroughs);
                // The player who takes over gets real time back, whatever --speed was.
                loop.setSpeed(1);
                // Without --quit-after-autoplay a walkthrough that stops early leaves the status
                // at 0, and the player takes over from where it stopped.
                if (quitAfter) status = finished ? 0 : 1;
            }
            if (!quitAfter) loop.run();
        }
    }
    SDL_Quit();
    return status;
}
