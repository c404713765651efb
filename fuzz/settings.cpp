// Fuzz target: the bundled settings file, read from a file as the game reads it.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/services.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path =
        "/tmp/cookgame-fuzz-settings-" + std::to_string(getpid()) + ".json";
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    std::string error;
    const cg::Settings s = cg::loadSettings(path, error);
    // Whatever the file says, only a web URL is ever opened.
    (void)cg::isWebUrl(s.storeLink);
    (void)cg::webUrlWithQuery(s.portal, {{"utm_source", s.adUnit}});
    std::remove(path.c_str());
    return 0;
}
