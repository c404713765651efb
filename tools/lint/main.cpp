// cookgame-lint: checks movies against what their controllers use. Prints one line per fault and
// exits 1 when there is any.
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/core/app.h"
#include "app/core/lint.h"
#include "kit/frames.h"

int main(int argc, char** argv) {
    // A default found from the program's own path; --assets replaces it.
    std::string assets = cg::defaultAssetsDir(argv[0]);
    std::vector<std::string> keys;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--assets" && i + 1 < argc)
            assets = argv[++i];
        else if (a == "--help" || a == "-h") {
            std::cout << "usage: cookgame-lint [--assets DIR] [KEY ...]\n"
                         "Checks shell.movie and every recipe movie (or the KEYs given) against\n"
                         "the names, frames and screens that their logic uses.\n";
            return 0;
        } else
            keys.push_back(a);
    }
    // With no keys given, the shell and every recipe that has a frame are checked.
    if (keys.empty()) {
        keys.push_back("shell");
        for (const auto& [key, f] : cg::recipeFrames()) keys.push_back(key);
    }
    int faults = 0;
    for (const std::string& key : keys) {
        // Each message is one fault. All keys are gone through even after a fault, so one run
        // reports everything.
        for (const std::string& m : cg::lintKey(assets, key)) {
            std::cout << m << "\n";
            ++faults;
        }
    }
    if (faults == 0) std::cout << "cookgame-lint: " << keys.size() << " movies clean\n";
    // The count itself is not returned, because a POSIX exit status keeps only its low eight bits
    // and 256 faults would read as success.
    return faults ? 1 : 0;
}
