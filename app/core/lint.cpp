/*
 * Compares the names, frames and screen labels a controller uses with what its movie holds.
 * lintKey() loads the movie and attaches the controller to a game over recording services, so the
 * game notes the uses without playing anything aloud. lintUses() then flattens the movie into
 * chains of instance names and looks each use up among them.
 */
#include "app/core/lint.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/core/app.h"

namespace cg {

namespace {

// Every chain of instance names from the root down, with the symbol placed at its end.
void chains(const Movie& movie, const Symbol& s, std::vector<std::string>& prefix,
            std::vector<std::pair<std::vector<std::string>, const Symbol*>>& out, int depth) {
    // Ends the walk when symbols place each other in a circle.
    if (depth > 32) return;
    for (const Placement& p : s.children) {
        const Symbol* child = movie.symbol(p.symbol);
        // An unnamed placement is not entered, so names below it form no chain.
        if (!child || p.name.empty()) continue;
        // One prefix serves the whole recursion: the name is pushed for the child's subtree and
        // popped before its sibling.
        prefix.push_back(p.name);
        out.emplace_back(prefix, child);
        chains(movie, *child, prefix, out, depth + 1);
        prefix.pop_back();
    }
}

std::vector<std::string> split(const std::string& path) {
    std::vector<std::string> parts;
    std::stringstream in(path);
    for (std::string p; std::getline(in, p, '/');)
        if (!p.empty()) parts.push_back(p);
    return parts;
}

bool endsWith(const std::vector<std::string>& chain, const std::vector<std::string>& tail) {
    // Compares from the last name backwards: b, c matches the chain a, b, c. The size test comes
    // first, as equal() would otherwise read past a shorter chain.
    return tail.size() <= chain.size() && std::equal(tail.rbegin(), tail.rend(), chain.rbegin());
}

}  // namespace

std::vector<std::string> lintUses(const Movie& movie, const std::vector<Game::NameUse>& uses) {
    std::vector<std::string> messages;
    const Symbol& root = movie.rootSymbol();
    std::vector<std::pair<std::vector<std::string>, const Symbol*>> all;
    std::vector<std::string> prefix;
    chains(movie, root, prefix, all, 0);
    std::map<std::string, bool> seen;
    for (const Game::NameUse& u : uses) {
        std::string where = u.path.empty() ? "the main sequence" : "'" + u.path + "'";
        // Frame 0 stands for a label the root does not have.
        if (!u.scope.empty() && root.frameOf(u.scope) == 0) {
            std::string m = movie.file + ": no screen label '" + u.scope + "'";
            if (!seen[m]) messages.push_back(m), seen[m] = true;
        }
        int frames = 0;
        bool placed = false;
        if (u.path.empty()) {
            placed = true;
            frames = root.frames;
        } else {
            const auto tail = split(u.path);
            for (const auto& [chain, sym] : all) {
                if (!endsWith(chain, tail)) continue;
                placed = true;
                // The longest match counts: with symbols of 5 and 12 frames under one name, a use
                // of frame 10 raises no message.
                frames = std::max(frames, sym->frames);
            }
        }
        std::string m;
        if (!placed)
            m = movie.file + ": " + where + " is placed nowhere";
        else if (u.frame > frames)
            m = movie.file + ": " + where + " has " + std::to_string(frames) +
                " frames, the logic uses frame " + std::to_string(u.frame);
        // Messages are told apart by their text, so a use repeated in the logic is reported once.
        if (!m.empty() && !seen[m]) {
            messages.push_back(m);
            seen[m] = true;
        }
    }
    return messages;
}

std::vector<std::string> lintKey(const std::string& assetsDir, const std::string& key) {
    std::string error;
    auto movie = loadMovieFile(assetsDir + "/" + key + ".movie", error);
    if (!movie) return {error};
    HeadlessServices services("x86");
    Stage stage(assetsDir, services.services(), nullptr, &services.log);
    auto controller = appControllers()(key);
    Game game(stage, key, movie, nullptr);
    // Must come before namesUsed() is read. A key without a controller has nothing to attach.
    if (controller) controller->attach(game);
    return lintUses(*movie, game.namesUsed());
}

}  // namespace cg
