// Every walkthrough played command by command, the stage looked at after each as a player sees
// it: each finding is reported with its recipe, screen, walkthrough line and elements. It is
// played in every shipped language, as every text must hold its box in each.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "app/core/language.h"
#include "tests/support.h"
#include "tests/support/layout_check.h"

namespace cg::test {
namespace {

std::vector<std::string> recipesWithWalkthroughs() {
    std::vector<std::string> keys;
    for (const auto& d : std::filesystem::directory_iterator(COOKGAME_SOURCE_DIR "/recipes"))
        if (std::filesystem::exists(d.path() / "walkthrough"))
            keys.push_back(d.path().filename().string());
    std::sort(keys.begin(), keys.end());
    return keys;
}

using RecipeInLanguage = std::tuple<std::string, std::string>;

class Layout : public testing::TestWithParam<RecipeInLanguage> {};

TEST_P(Layout, EveryStepOfTheWalkthroughReadsAtAGlance) {
    const auto& [key, lang] = GetParam();
    std::ifstream in(COOKGAME_SOURCE_DIR "/recipes/" + key + "/walkthrough");
    ASSERT_TRUE(in);
    std::string warning;
    ASSERT_EQ(useLanguage(COOKGAME_ASSETS_DIR, lang, warning), lang) << warning;
    AppRun app;
    app.runner->language = lang;
    LayoutCheck check;
    app.runner->beforePointer = [&check](double x, double y) { check.pointerAt(x, y); };
    // A finding once per screen, at the first line that shows it.
    std::map<std::pair<std::string, LayoutFinding>, std::pair<int, std::string>> found;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        const bool releases = line.rfind("release", 0) == 0 || line.rfind("click", 0) == 0;
        if (releases) check.beforeRelease(app.stage->dragging());
        bool handled = false;
        const auto r = app.runner->run(line, handled);
        if (!handled) continue;
        ASSERT_TRUE(r.value("ok", false)) << "line " << number << ": " << line << " -> " << r;
        const Game* game = app.runner->recipe();
        if (!game || app.runner->state().value("shell", "") != "recipe") continue;
        std::vector<LayoutFinding> now = check.look(*game);
        if (releases)
            for (auto& f : check.afterRelease(*game)) now.push_back(f);
        for (auto& f : now) found.try_emplace({game->screen(), f}, number, f.measured);
    }
    std::ostringstream report;
    for (const auto& [where, seen] : found)
        report << key << " (" << lang << ") " << where.first << " line " << seen.first << ": "
               << where.second.kind << ": " << where.second.elements << " (" << seen.second
               << ")\n";
    std::cout << key << " (" << lang << "): " << check.renders() << " pictures rendered, "
              << check.reused() << " looks reused\n";
    EXPECT_TRUE(found.empty()) << found.size() << " findings\n" << report.str();
}

INSTANTIATE_TEST_SUITE_P(Walkthroughs, Layout,
                         testing::Combine(testing::ValuesIn(recipesWithWalkthroughs()),
                                          testing::Values("en", "de", "fr", "es")),
                         [](const auto& param) {
                             return std::get<0>(param.param) + "_" + std::get<1>(param.param);
                         });

}  // namespace
}  // namespace cg::test
