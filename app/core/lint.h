// The lint: checks a movie against the names, frames and screens that its controller uses.
#pragma once

#include <string>
#include <vector>

#include "platform/game.h"

namespace cg {

// One message per use that the movie cannot serve: a name path placed nowhere below the root, a
// frame beyond the symbols placed under that name, a screen that is no label of the root.
std::vector<std::string> lintUses(const Movie& movie, const std::vector<Game::NameUse>& uses);

// Loads `<assetsDir>/<key>.movie`, attaches its controller and lints what the controller uses;
// a movie that does not load is one message.
std::vector<std::string> lintKey(const std::string& assetsDir, const std::string& key);

}  // namespace cg
