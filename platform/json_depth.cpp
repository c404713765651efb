/*
 * Scans the raw text in one loop, tracking string state and bracket depth, and stops at the first
 * bracket past the limit.
 */
#include "platform/json_depth.h"

#include <array>
#include <string_view>

namespace cg {

namespace {

// The bytes that can change the depth or end a string; a document is mostly other bytes.
constexpr std::array<bool, 256> kSpecial = [] {
    std::array<bool, 256> t{};
    for (unsigned char c : {'"', '\\', '[', ']', '{', '}'}) t[c] = true;
    return t;
}();

}  // namespace

size_t jsonDepthBeyond(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    const size_t n = text.size();
    for (size_t i = 0; i < n; ++i) {
        while (i < n && !kSpecial[static_cast<unsigned char>(text[i])]) ++i;
        if (i == n) break;
        const char c = text[i];
        if (inString) {
            // The byte after a backslash is skipped, so the quote in `\"` does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                // The level is counted before the test: with limit 2, `[[[` returns offset 2.
                if (++depth > limit) return i;
                break;
            case ']':
            case '}':
                --depth;
                break;
            default:
                break;
        }
    }
    // Reached also when a string never closes.
    return std::string_view::npos;
}

}  // namespace cg
