// The lint finds the names, frames and screens that the logic uses and the movie lacks.
#include "app/core/lint.h"

#include <gtest/gtest.h>

#include "tests/support.h"

namespace cg::test {
namespace {

// The frame counts are the limits the cases probe: 3 for the main sequence, 10 for pan_mc and 4
// for the oil inside it.
const char* kLintMovie = R"({
  "format": "cookgame-movie/1", "stage": {"width": 800, "height": 600}, "fps": 30, "root": "main",
  "symbols": {
    "main": {"frames": 3, "labels": {"title": 1, "step1": 2},
      "children": [{"name": "pan_mc", "symbol": "pan"}]},
    "pan": {"frames": 10, "children": [{"name": "oil", "symbol": "dot"}]},
    "dot": {"frames": 4}
  }
})";

TEST(Lint, ReportsWhatTheMovieCannotServe) {
    auto movie = parseOrFail(kLintMovie);
    ASSERT_TRUE(movie);
    struct Case {
        Game::NameUse use;
        const char* fault;  // "" when clean
    };
    // A use is a path, the highest frame asked for and a screen label; 0 and "" ask for nothing,
    // and an empty path means the main sequence. A nested name may be given alone, as "oil", but a
    // path must follow the nesting, so "oil/pan_mc" fails.
    const Case cases[] = {
        {{"pan_mc", 10, ""}, ""},
        {{"pan_mc/oil", 4, "step1"}, ""},
        {{"oil", 0, ""}, ""},
        {{"", 3, ""}, ""},
        {{"pan_mc", 11, ""}, "'pan_mc' has 10 frames, the logic uses frame 11"},
        {{"pan_mc/oil", 5, ""}, "'pan_mc/oil' has 4 frames"},
        {{"pot_mc", 0, ""}, "'pot_mc' is placed nowhere"},
        {{"oil/pan_mc", 0, ""}, "'oil/pan_mc' is placed nowhere"},
        {{"", 4, ""}, "the main sequence has 3 frames"},
        {{"pan_mc", 1, "step9"}, "no screen label 'step9'"},
    };
    for (const Case& c : cases) {
        const auto messages = lintUses(*movie, {c.use});
        if (std::string(c.fault).empty()) {
            // The streamed text is evaluated on failure alone, so front() is not called on an
            // empty list.
            EXPECT_TRUE(messages.empty()) << c.use.path << ": " << messages.front();
        } else {
            ASSERT_EQ(messages.size(), 1u) << c.use.path;
            EXPECT_NE(messages[0].find(c.fault), std::string::npos) << messages[0];
        }
    }
}

}  // namespace
}  // namespace cg::test
