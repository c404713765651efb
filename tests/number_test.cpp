// Numbers in movie paths and driver scripts read alike on every standard library.
#include <gtest/gtest.h>

#include <string>

#include "platform/number.h"

namespace {

TEST(Number, ReadsWholeDecimalNumbersOnly) {
    struct Case {
        std::string text;
        bool ok;
        double value;
    };
    const Case cases[] = {
        {"0", true, 0},      {"-12.5", true, -12.5},    {"1.", true, 1},     {".5", true, 0.5},
        {"2e3", true, 2000}, {"-1.5E-2", true, -0.015}, {"7e+1", true, 70},  {"", false, 0},
        {"-", false, 0},     {".", false, 0},           {"+1", false, 0},    {" 1", false, 0},
        {"1 ", false, 0},    {"1e", false, 0},          {"0x10", false, 0},  {"inf", false, 0},
        {"nan", false, 0},   {"1e999", false, 0},       {"1.2.3", false, 0}, {"--1", false, 0},
    };
    for (const Case& c : cases) {
        double v = -99;
        EXPECT_EQ(cg::parseNumber(c.text, v), c.ok) << '"' << c.text << '"';
        // A rejected number leaves the output alone.
        EXPECT_DOUBLE_EQ(v, c.ok ? c.value : -99) << c.text;
    }
}

}  // namespace
