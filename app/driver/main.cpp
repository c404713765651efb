// cookgame-driver: runs the app headless from its first frame and answers one JSON line per
// command read from a script or standard input.
#include <fstream>
#include <iostream>
#include <string>

#include "app/core/app.h"
#include "app/core/language.h"
#include "app/core/script.h"
#include "platform/cairo/fonts.h"
#include "platform/cairo/snapshot.h"
#include "platform/render.h"

namespace {

// Returns `code` so that `main` can print and exit in one statement: 0 on standard output for
// help, 2 on standard error for a bad command line.
int usage(std::ostream& out, int code) {
    out << "usage: cookgame-driver [--assets DIR] [--arch ARM|x86] [--assist] [--lang CODE]\n"
           "                       [--keep-going] [SCRIPT]\n";
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    // Declared first, it goes last: the font libraries let go of their caches after all that drew.
    const cg::FontCacheRelease fonts;
    std::string assets = cg::defaultAssetsDir(argv[0]);
    std::string arch = "x86";
    std::string scriptPath;
    bool keepGoing = false;
    bool assist = false;
    std::string lang;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option that takes a value matches only when another argument follows. A trailing
        // `--arch` therefore falls through to the `-` test and exits with 2. The value itself is
        // taken unchecked, even if it starts with a dash.
        if (a == "--assets" && i + 1 < argc)
            assets = argv[++i];
        else if (a == "--arch" && i + 1 < argc)
            arch = argv[++i];
        else if (a == "--assist")
            assist = true;
        else if (a == "--lang" && i + 1 < argc)
            lang = argv[++i];
        else if (a == "--keep-going")
            keepGoing = true;
        else if (a == "--help" || a == "-h")
            return usage(std::cout, 0);
        else if (!a.empty() && a[0] == '-')
            return usage(std::cerr, 2);
        else if (scriptPath.empty())
            scriptPath = a;
        else
            return usage(std::cerr, 2);
    }
    std::ifstream file;
    if (!scriptPath.empty()) {
        file.open(scriptPath);
        if (!file) {
            std::cerr << "cookgame-driver: cannot read " << scriptPath << "\n";
            return 2;
        }
    }
    std::istream& in = scriptPath.empty() ? std::cin : file;

    std::string warning;
    // `lang` goes in as the request and comes back as the language in use. The warning goes to
    // standard error, which leaves standard output to the JSON answers.
    lang = cg::startLanguage(assets, lang, warning);
    if (!warning.empty()) std::cerr << "cookgame-driver: " << warning << "\n";

    // Declared before the stage and the runner, which are given its log, so it is destroyed after
    // both.
    cg::HeadlessServices services(arch);
    auto stage = cg::makeStage(assets, services.services(), &services.log);
    stage->startShell();
    cg::ScriptRunner runner(*stage, services.log);
    runner.language = lang;
    runner.access().assist().setOn(assist);
    runner.snapshot = [&](const std::string& path, std::string& error) {
        // Fetched at each call, so the picture shows the overlay as it is at that command.
        const cg::Overlay overlay = runner.access().overlay();
        return cg::snapshot(
            stage->root(), cg::kStageWidth, cg::kStageHeight, path, error,
            [&](cg::Canvas& c, const cg::View& v) { cg::drawOverlay(c, v, overlay); });
    };
    int status = 0;
    for (std::string line; cg::readCommandLine(in, line);) {
        bool handled = false;
        const auto result = runner.run(line, handled);
        if (!handled) continue;
        // `std::endl` flushes, so a program driving this through a pipe can read each answer
        // before sending its next command.
        std::cout << cg::answerLine(result) << std::endl;
        // An answer without `ok` counts as failed. With `--keep-going` later successes don't reset
        // the status, so one failure still ends in 1.
        if (!result.value("ok", false)) {
            status = 1;
            if (!keepGoing) break;
        }
    }
    return status;
}
