// cookgame-monkey: opens each recipe from the menu as its walkthrough does, then plays it with a
// seeded stream of random input. It fails on a diagnostic or on a game that stops answering: an
// input that takes longer than the stall limit, a state that cannot be read, ticks that do not
// count, or, at the end, a game whose final screen no longer leads back to the menu and a menu
// that no longer opens the recipe.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/core/app.h"
#include "app/core/script.h"
#include "kit/frames.h"
#include "tools/monkey/input.h"

namespace {

using Clock = std::chrono::steady_clock;

int usage(std::ostream& out, int code) {
    out << "usage: cookgame-monkey [--assets DIR] [--arch ARM|x86] [--seed S] [--events N]\n"
           "                       [--stall SECONDS] [--trace] [KEY...]\n"
           "  plays each recipe (default: every recipe with a walkthrough) from the menu with N\n"
           "  random inputs (default 100000) drawn from seed S (default 1)\n";
    return code;
}

// What the monkey takes from a recipe's walkthrough: the way to the recipe's title and its
// button on the menu.
struct Route {
    std::vector<std::string> opening;
    std::string menuButton;
};

// The element of a "click shell/<button>" line (up to the first blank), or "".
std::string shellClick(const std::string& line) {
    const std::string command = "click ", prefix = command + "shell/";
    if (line.rfind(prefix, 0) != 0) return "";
    const std::size_t end = std::min(line.find_first_of(" \t\n\v\f\r", prefix.size()), line.size());
    if (end == prefix.size()) return "";
    return line.substr(command.size(), end - command.size());
}

bool readRoute(const std::string& path, Route& r) {
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        r.opening.push_back(line);
        if (const std::string button = shellClick(line); !button.empty()) r.menuButton = button;
        if (line.rfind("until screen title", 0) == 0) return !r.menuButton.empty();
    }
    return false;
}

struct Options {
    std::string assets;
    std::string arch = "x86";
    unsigned long seed = 1;
    long events = 100000;
    int stall = 20;
    bool trace = false;
};

std::atomic<long> progress{0};

// Ends the process when no input completes within the stall limit: a game that hangs.
void watchdog(int seconds) {
    std::thread([seconds] {
        long last = -1;
        auto since = Clock::now();
        for (;;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            const long now = progress.load();
            if (now != last) {
                last = now;
                since = Clock::now();
            } else if (Clock::now() - since > std::chrono::seconds(seconds)) {
                std::fprintf(stderr, "cookgame-monkey: no answer for %d s (step %ld)\n", seconds,
                             now);
                std::_Exit(1);
            }
        }
    }).detach();
}

bool play(const Options& o, const std::string& key, const Route& route) {
    cg::HeadlessServices services(o.arch);
    auto stage = cg::makeStage(o.assets, services.services(), &services.log);
    std::deque<std::string> recent;
    auto fail = [&](const std::string& why) {
        std::fprintf(stderr, "cookgame-monkey: %s (seed %lu): %s\n", key.c_str(), o.seed,
                     why.c_str());
        if (!recent.empty()) std::fprintf(stderr, "  the last inputs:\n");
        for (const auto& r : recent) std::fprintf(stderr, "    %s\n", r.c_str());
        return false;
    };
    if (!stage->startShell()) return fail("the shell does not start");
    cg::ScriptRunner runner(*stage, services.log);
    auto command = [&](const std::string& line) {
        bool handled = false;
        const auto r = runner.run(line, handled);
        ++progress;
        if (!handled || r.value("ok", false)) return std::string();
        return line + ": " + r.value("error", std::string("failed"));
    };
    for (const std::string& line : route.opening)
        if (auto e = command(line); !e.empty()) return fail("on the way to the recipe: " + e);

    std::mt19937 rng(static_cast<std::mt19937::result_type>(o.seed));
    std::set<std::string> screens;
    const auto start = Clock::now();
    for (long i = 0; i < o.events; ++i) {
        const long before = stage->ticks();
        const cg::monkey::Input in = cg::monkey::draw(rng);
        std::string did = cg::monkey::apply(*stage, in);
        ++progress;
        if (o.trace) std::printf("%ld %s\n", i, did.c_str());
        recent.push_back(std::to_string(i) + " " + did);
        if (recent.size() > 12) recent.pop_front();
        const long want = before + (in.kind == cg::monkey::Kind::Tick ? in.ticks : 0);
        if (stage->ticks() != want) return fail("the tick count went wrong");
        if (auto d = stage->takeDiagnostics(); !d.empty()) return fail("diagnostic: " + d[0]);
        if (cg::Game* g = runner.recipe()) screens.insert(g->key() + "/" + g->screen());
        if (i % 1024 == 0) {
            const auto s = runner.state();
            if (!s.is_object() || !s.contains("shell")) return fail("the state cannot be read");
        }
        // The shown game goes on after an exit on ARM, so that the stream stays one player's.
    }
    const double secs = std::chrono::duration<double>(Clock::now() - start).count();
    recent.clear();

    // Back to the menu from the final screen, then the recipe opens again.
    if (runner.state().value("shell", "") == "recipe") {
        // The noise may have finished the recipe and opened another from the menu.
        const cg::RecipeFrame* frame = cg::recipeFrame(runner.recipe()->key());
        if (!frame) return fail("no frame for the shown recipe " + runner.recipe()->key());
        const auto& labels = runner.recipe()->movie().rootSymbol().labels;
        const std::string last = frame->finalScreen.empty() && !labels.empty()
                                     ? labels.back().second
                                     : frame->finalScreen;
        runner.recipe()->gotoScreen(last);
        for (const std::string& line : std::vector<std::string>{"expect screen " + last, "tick 60",
                                                                "click game/" + frame->replayButton,
                                                                "until state menu within 300"})
            if (auto e = command(line); !e.empty())
                return fail("after the noise, the way back: " + e);
    }
    for (const std::string& line : std::vector<std::string>{
             "until state menu within 900", "tick 30", "click " + route.menuButton,
             "until screen title within 300", "expect-no-diag"})
        if (auto e = command(line); !e.empty()) return fail("after the noise, the menu: " + e);

    std::printf(
        "cookgame-monkey: %s seed %lu: %ld inputs, %ld ticks, %zu screens seen, %.0f "
        "inputs/s\n",
        key.c_str(), o.seed, o.events, stage->ticks(), screens.size(),
        secs > 0 ? o.events / secs : 0.0);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    o.assets = cg::defaultAssetsDir(argv[0]);
    std::vector<std::string> keys;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto number = [&](long lo, long hi, long& out) {
            if (i + 1 >= argc) return false;
            char* end = nullptr;
            out = std::strtol(argv[++i], &end, 10);
            return *end == 0 && out >= lo && out <= hi;
        };
        long n = 0;
        if (a == "--assets" && i + 1 < argc) {
            o.assets = argv[++i];
        } else if (a == "--arch" && i + 1 < argc) {
            o.arch = argv[++i];
        } else if (a == "--seed") {
            if (!number(0, 0xffffffffL, n)) return usage(std::cerr, 2);
            o.seed = static_cast<unsigned long>(n);
        } else if (a == "--events") {
            if (!number(0, 1000000000000L, o.events)) return usage(std::cerr, 2);
        } else if (a == "--stall") {
            if (!number(1, 3600, n)) return usage(std::cerr, 2);
            o.stall = static_cast<int>(n);
        } else if (a == "--trace") {
            o.trace = true;
        } else if (a == "--help" || a == "-h") {
            return usage(std::cout, 0);
        } else if (!a.empty() && a[0] != '-') {
            keys.push_back(a);
        } else {
            return usage(std::cerr, 2);
        }
    }
    const std::filesystem::path walkthroughs = std::filesystem::path(o.assets) / "walkthroughs";
    if (keys.empty()) {
        std::error_code ec;
        for (const auto& f : std::filesystem::directory_iterator(walkthroughs, ec))
            keys.push_back(f.path().filename().string());
        std::sort(keys.begin(), keys.end());
    }
    if (keys.empty()) {
        std::fprintf(stderr, "cookgame-monkey: no walkthroughs in %s\n", walkthroughs.c_str());
        return 2;
    }
    watchdog(o.stall);
    int status = 0;
    for (const std::string& key : keys) {
        Route route;
        if (key.find('/') != std::string::npos || !readRoute(walkthroughs / key, route)) {
            std::fprintf(stderr, "cookgame-monkey: no usable walkthrough for '%s' in %s\n",
                         key.c_str(), walkthroughs.c_str());
            return 2;
        }
        if (!play(o, key, route)) status = 1;
    }
    return status;
}
