/*
 * Runs walkthrough scripts on the live stage while a drawn pointer acts them out. autoplay()
 * switches the recorders on and hands the files to play() in order, stopping at the first that
 * fails or when the loop quits. play() feeds a file line by line to a ScriptRunner, whose hooks
 * pace the ticks, draw them and glide the pointer through one shared position.
 */
#include "app/cookgame/autoplay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "app/core/script.h"

namespace cg {

namespace {

bool play(DesktopLoop& loop, Stage& stage, DesktopServices& services, const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "cookgame: cannot read %s\n", path.c_str());
        return false;
    }
    ScriptRunner runner(stage, services.log);
    double pointer[2] = {stage.pointerX(), stage.pointerY()};
    // A click's load has the rest of the tick, as the player's has.
    runner.beforeTick = [&] { loop.waitForTick(); };
    runner.afterTick = [&] { loop.show(pointer); };
    runner.beforePointer = [&](double x, double y) {
        const double x0 = pointer[0], y0 = pointer[1];
        // One frame per 30 units of distance, from 3 to 15: a move of 300 takes 10 frames, one of
        // 600 would take 20 and gets 15.
        const int frames = std::clamp(static_cast<int>(std::hypot(x - x0, y - y0) / 30), 3, 15);
        for (int f = 1; f <= frames && !loop.quit(); ++f) {
            // A cosine ease from 0 to 1: slow at both ends, and halfway at frame 5 of 10.
            const double u = 0.5 - 0.5 * std::cos(M_PI * f / frames);
            pointer[0] = x0 + (x - x0) * u;
            pointer[1] = y0 + (y - y0) * u;
            // Only the picture follows the glide: a move on the way would be an event the
            // script never sent (a stroke half-done, a roll-over sound).
            stage.showDragAt(pointer[0], pointer[1]);
            loop.showAndWait(pointer);
        }
        pointer[0] = x;
        pointer[1] = y;
    };
    const bool fromMenu = runner.state().value("shell", "") == "menu";
    bool opening = fromMenu;
    int line = 0;
    for (std::string text; !loop.quit() && std::getline(in, text);) {
        ++line;
        if (opening) {
            // The matching line is skipped too; lines are still counted, so that an error names
            // the file's own line.
            opening = text.rfind("until state menu", 0) != 0;
            continue;
        }
        bool handled = false;
        nlohmann::json result = runner.run(text, handled);
        // A blank or comment line gives a null result, on which value() would throw, so handled is
        // tested first.
        if (handled && !result.value("ok", false)) {
            std::fprintf(stderr, "cookgame: %s stopped at line %d: %s\n", path.c_str(), line,
                         result.value("error", std::string("failed")).c_str());
            return false;
        }
    }
    if (opening) {
        std::fprintf(stderr, "cookgame: %s never reaches the menu\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace

bool autoplay(DesktopLoop& loop, Stage& stage, DesktopServices& services,
              const std::vector<std::string>& walkthroughs) {
    services.record(true);
    bool ok = true;
    for (const std::string& path : walkthroughs) {
        if (loop.quit()) break;
        if (!play(loop, stage, services, path)) {
            ok = false;
            break;
        }
    }
    services.record(false);
    loop.restartClock();
    return ok;
}

}  // namespace cg
