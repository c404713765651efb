// Fuzz target: a movie document read, and when it loads, run: its root made on a stage, ticked,
// pressed and drawn into nothing, as the shell's first frames would.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "app/core/app.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto movie =
        cg::parseMovie(std::string(reinterpret_cast<const char*>(data), size), "fuzz.movie", error);
    if (!movie) return 0;
    cg::HeadlessServices services("x86");
    cg::Stage stage(".", services.services(), {}, &services.log);
    stage.run("fuzz", movie);
    for (int i = 0; i < 3; ++i) stage.tick();
    stage.press(400, 300);
    stage.release(400, 300);
    (void)stage.root().bounds();
    return 0;
}
