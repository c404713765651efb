// Fuzz target: driver commands, one a line, run on the app from the shell's first frame. Work is
// bounded per input: after a budget of ticks the input ends.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "app/core/app.h"
#include "app/core/script.h"

namespace {

struct OutOfTicks {};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const auto shell = [] {
        std::string error;
        return cg::loadMovieFile(COOKGAME_ASSETS_DIR "/shell.movie", error);
    }();
    if (!shell) __builtin_trap();
    cg::HeadlessServices services("ARM");
    auto stage = cg::makeStage(COOKGAME_ASSETS_DIR, services.services(), &services.log);
    stage->run("shell", shell);
    cg::ScriptRunner runner(*stage, services.log);
    long ticks = 0;
    runner.afterTick = [&] {
        if (++ticks > 1000) throw OutOfTicks{};
    };
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    try {
        for (std::string line; cg::readCommandLine(in, line);) {
            bool handled = false;
            const auto r = runner.run(line, handled);
            if (handled && !r.is_object()) __builtin_trap();
            (void)cg::answerLine(r);
        }
    } catch (const OutOfTicks&) {
    }
    return 0;
}
