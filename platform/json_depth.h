// How deep a JSON text nests, found before parsing it, so that no reader of it (the parser, a copy,
// a dump) recurses without a bound.
#pragma once

#include <cstddef>
#include <string_view>

namespace cg {

// The offset of the first bracket that opens level `limit + 1`, or npos when the text stays within
// `limit` levels. Brackets inside strings do not count; the text need not be valid JSON.
size_t jsonDepthBeyond(std::string_view text, int limit);

}  // namespace cg
