// Outside text quoted in a message: at most a short prefix of it, so that a huge bad value makes a
// short diagnostic.
#pragma once

#include <string>
#include <string_view>

namespace cg {

inline std::string clip(std::string_view s, size_t max = 40) {
    if (s.size() <= max) return std::string(s);
    size_t cut = max;
    // Never split a UTF-8 sequence: back up over its continuation bytes.
    while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) --cut;
    return std::string(s.substr(0, cut)) + "...";
}

}  // namespace cg
