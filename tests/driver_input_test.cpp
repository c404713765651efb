// The driver's own input is bounded: long lines, deep objects, huge counts and bytes that are not
// UTF-8 give a short clear answer, and the driver goes on with the next line.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/support.h"

namespace cg::test {
namespace {

TEST(DriverInput, HostileCommandsGetAShortAnswer) {
    const std::string deep = std::string(50000, '[') + std::string(50000, ']');
    // Each error is a piece the answer must contain. The inputs sit on chosen sides of the limits:
    // 17 brackets are one too many, 1000001 is one over the largest count, and the 2000 bracket
    // pairs make a line of 4022 characters, short enough to pass the length limit and reach the
    // nesting check.
    const struct {
        std::string line;
        std::string error;
    } cases[] = {
        {"tick " + std::string(100000, '1'), "a command line is at most 4096 characters"},
        {"expect-event " + std::string(17, '[') + std::string(17, ']'), "nests deeper than 16"},
        {"expect-event {\"type\":" + std::string(2000, '[') + std::string(2000, ']') + "}",
         "nests deeper than 16"},
        {"expect-no-event " + std::string(2040, '{'), "nests deeper than 16"},
        {"tick 1000001", "usage: tick [N]"},
        {"tick 99999999999999999999", "usage: tick [N]"},
        {"until state menu within 9223372036854775807", "within needs a number"},
        {"get game/" + std::string(3000, 'x'), "no element at game/xxx"},
        {"expect frame shell/" + std::string(3000, 'y') + " 2", "expected frame shell/yyy"},
        {std::string(3000, 'z'), "unknown command: zzz"},
    };
    AppRun app;
    for (const auto& c : cases) {
        bool handled = false;
        const auto r = app.runner->run(c.line, handled);
        // The default of true makes an answer without an "ok" field fail here too.
        EXPECT_FALSE(r.value("ok", true)) << c.error;
        const std::string error = r.value("error", "");
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        // Names of 3000 characters fit in a command line, so the answer has to cut them instead of
        // echoing them whole.
        EXPECT_LT(error.size(), 200u) << c.error;
    }
    // Still within the bounds, a nested object is compared like any other.
    app("expect-no-event {\"type\":" + std::string(14, '[') + std::string(14, ']') + "}");
    // The largest count accepted, one below the rejected 1000001.
    app("tick 1000000");
}

TEST(DriverInput, ALongLineIsCutAndTheNextIsReadWhole) {
    std::istringstream in(std::string(1 << 20, 'a') + "\ntick 2\nstate");
    std::string line;
    ASSERT_TRUE(readCommandLine(in, line));
    // The cut line keeps one character more than the limit, so it can still be told from a line of
    // exactly the allowed length. The rest of the megabyte is dropped up to the newline.
    EXPECT_EQ(line.size(), kMaxCommandLine + 1);
    ASSERT_TRUE(readCommandLine(in, line));
    EXPECT_EQ(line, "tick 2");
    ASSERT_TRUE(readCommandLine(in, line));
    EXPECT_EQ(line, "state");
    // "state" had no newline after it and was still read; only now is the input at its end.
    EXPECT_FALSE(readCommandLine(in, line));
}

TEST(DriverInput, BytesThatAreNotUtf8ComeOutReplaced) {
    AppRun app;
    bool handled = false;
    // Neither byte can start a UTF-8 character. The answer must carry the replacement character
    // U+FFFD, encoded as EF BF BD, and still parse as JSON.
    const auto r = app.runner->run("get game/\x86\xff", handled);
    const std::string out = answerLine(r);
    EXPECT_NE(out.find("no element at game/\xEF\xBF\xBD"), std::string::npos) << out;
    EXPECT_FALSE(nlohmann::json::parse(out, nullptr, false).is_discarded());
}

}  // namespace
}  // namespace cg::test
