// cookgame-synth: renders one sound description (JSON) to a WAV file.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>

#include "synth.h"

namespace {

constexpr const char* kUsage =
    "usage: cookgame-synth SOUND.json OUT.wav\n"
    "Renders a sound description (effect layers or a music score) to a 16-bit 44.1 kHz WAV.\n";

}  // namespace

int main(int argc, char** argv) {
    // Help counts only as the sole argument and exits 0; a wrong number of arguments exits 2 and a
    // failure while working 1.
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argc != 3) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "cookgame-synth: %s: cannot read\n", argv[1]);
        return 1;
    }
    try {
        nlohmann::json description = nlohmann::json::parse(in);
        // render finishes before writeWav opens the output, so a bad description leaves an
        // existing WAV untouched. A synth::Error from render already names the field, hence only
        // the file is added below.
        synth::writeWav(argv[2], synth::render(description));
    } catch (const nlohmann::json::exception& e) {
        std::fprintf(stderr, "cookgame-synth: %s: %s\n", argv[1], e.what());
        return 1;
    } catch (const synth::Error& e) {
        std::fprintf(stderr, "cookgame-synth: %s: %s\n", argv[1], e.what());
        return 1;
    }
    return 0;
}
