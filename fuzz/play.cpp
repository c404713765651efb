// Fuzz target: one recipe game (the first byte picks it) on a headless stage, fed with pointer,
// key and lifecycle input decoded from the rest, three bytes an input, for at most 3000 ticks.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "app/core/app.h"
#include "kit/frames.h"
#include "tools/monkey/input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::map<std::string, std::shared_ptr<const cg::Movie>> movies;
    if (size < 1) return 0;
    const auto& frames = cg::recipeFrames();
    const std::string& key = std::next(frames.begin(), data[0] % frames.size())->first;
    ++data;
    --size;
    auto& movie = movies[key];
    if (!movie) {
        std::string error;
        movie = cg::loadMovieFile(COOKGAME_ASSETS_DIR "/" + key + ".movie", error);
        if (!movie) __builtin_trap();
    }
    cg::HeadlessServices services("ARM");
    auto stage = cg::makeStage(COOKGAME_ASSETS_DIR, services.services(), &services.log);
    stage->run(key, movie);
    // A bounded run per input: the fuzzer learns more from many short ones.
    for (cg::monkey::Input in; stage->ticks() < 3000 && cg::monkey::decode(data, size, in);)
        cg::monkey::apply(*stage, in);
    return 0;
}
