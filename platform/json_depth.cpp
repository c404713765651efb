#include "platform/json_depth.h"

#include <string_view>

namespace cg {

size_t jsonDepthBeyond(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Most of a document is plain text between quotes and brackets: skip it quickly.
        if (c != '"' && c != '\\' && c != '[' && c != ']' && c != '{' && c != '}') continue;
        if (inString) {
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
    return std::string_view::npos;
}

}  // namespace cg
