/*
 * Holds one process-wide table of frame rows by key, filled by registerFrame and read through the
 * two lookups; a key without a row gives null.
 */
#include "kit/frames.h"

namespace cg {

namespace {

// Built on the first call, so a row can be registered from another file's static initializer
// whatever the order the files initialize in.
std::map<std::string, RecipeFrame>& frames() {
    static std::map<std::string, RecipeFrame> f;
    return f;
}

}  // namespace

const std::map<std::string, RecipeFrame>& recipeFrames() {
    return frames();
}

const RecipeFrame* recipeFrame(const std::string& key) {
    auto it = frames().find(key);
    return it == frames().end() ? nullptr : &it->second;
}

void registerFrame(const RecipeFrame& frame) {
    frames()[frame.key] = frame;
}

}  // namespace cg
