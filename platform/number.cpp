/*
 * Matches the whole text against a decimal grammar before strtod converts it, so spaces, a leading
 * plus, hex and "inf" are refused.
 */
#include "platform/number.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

namespace cg {

namespace {

// Returns i itself when no digit stands there, which the caller tests for.
size_t digits(std::string_view s, size_t i) {
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
    return i;
}

}  // namespace

bool parseNumber(std::string_view s, double& out) {
    size_t i = s.empty() || s[0] != '-' ? 0 : 1;
    const size_t whole = digits(s, i);
    size_t end = whole;
    size_t fraction = 0;
    if (end < s.size() && s[end] == '.') {
        const size_t after = digits(s, end + 1);
        fraction = after - end - 1;
        end = after;
    }
    // Digits on one side of the point suffice: "5." and ".5" pass, "-" and "." fail.
    if (whole == i && fraction == 0) return false;
    if (end < s.size() && (s[end] == 'e' || s[end] == 'E')) {
        size_t e = end + 1;
        if (e < s.size() && (s[e] == '-' || s[e] == '+')) ++e;
        const size_t exponent = digits(s, e);
        if (exponent == e) return false;
        end = exponent;
    }
    if (end != s.size()) return false;
    // strtod reads the C locale's decimal point: the program never changes the locale.
    const std::string copy(s);
    const double v = std::strtod(copy.c_str(), nullptr);
    // "1e999" fits the grammar but overflows to infinity; out keeps its old value on failure.
    if (!std::isfinite(v)) return false;
    out = v;
    return true;
}

}  // namespace cg
