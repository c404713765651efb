// The shell when a recipe's movie cannot be loaded: the cover stays, the failure is reported, and
// nothing else happens.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/core/app.h"
#include "app/core/script.h"

namespace cg::test {
namespace {

// Symbols placed inside each other `depth` deep, the recipe's root outermost.
std::string nestedMovie(int depth) {
    std::string symbols;
    for (int i = 0; i < depth; ++i) {
        symbols += (i ? ",\"s" : "\"s") + std::to_string(i) + "\":{";
        if (i + 1 < depth)
            symbols += "\"children\":[{\"symbol\":\"s" + std::to_string(i + 1) + "\"}]";
        symbols += "}";
    }
    return R"({"root":"s0","symbols":{)" + symbols + "}}";
}

TEST(Shell, ARecipeThatCannotBeLoadedLeavesTheCoverShown) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "cookgame-shell-test";
    fs::create_directories(dir);
    fs::copy_file(fs::path(COOKGAME_ASSETS_DIR) / "shell.movie", dir / "shell.movie",
                  fs::copy_options::overwrite_existing);
    fs::copy_file(fs::path(COOKGAME_ASSETS_DIR) / "settings.json", dir / "settings.json",
                  fs::copy_options::overwrite_existing);
    // Text that is not a movie, and symbols nested deeper than running them could bear.
    for (const std::string& content : {std::string("{ not a movie"), nestedMovie(9000)}) {
        std::ofstream(dir / "chickenpadthai.movie", std::ios::trunc) << content;
        HeadlessServices services("ARM");
        auto stage = makeStage(dir.string(), services.services(), &services.log);
        ASSERT_TRUE(stage->startShell());
        ScriptRunner run(*stage, services.log);
        for (const char* c :
             {"until state title within 200", "click shell/playBut", "click shell/chicken",
              "tick 5", "expect visible shell/fade", "expect state menu"}) {
            bool handled = false;
            EXPECT_TRUE(run.run(c, handled).value("ok", false)) << c;
        }
        const auto d = stage->takeDiagnostics();
        ASSERT_EQ(d.size(), 1u);
        EXPECT_NE(d[0].find("chickenpadthai.movie"), std::string::npos) << d[0];
        stage->key("back");
        EXPECT_TRUE(stage->exited()) << "Back still leaves the app";
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace cg::test
