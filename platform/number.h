// Reads a decimal number the way the movie files and driver scripts write them, without the
// locale and on every standard library (some lack floating-point std::from_chars).
#pragma once

#include <string_view>

namespace cg {

// True when all of `s` is one finite decimal number: an optional '-', digits with an optional
// fraction ("1.", ".5"), an optional exponent. No sign '+', spaces, hex, infinity or NaN.
bool parseNumber(std::string_view s, double& out);

}  // namespace cg
