// Where a program finds its assets with no --assets: beside the build folder's bin/, or where the
// package installs them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/core/app.h"

namespace cg::test {
namespace {

namespace fs = std::filesystem;

TEST(AssetsDir, TheBuildFolderComesFirstThenTheInstalledPlace) {
    const fs::path root =
        fs::temp_directory_path() / ("cookgame-assets-dir-" + std::to_string(getpid()));
    const std::string build = "assets", installed = "share/games/cookgame";
    struct Case {
        const char* name;
        std::vector<std::string> withShell;  // folders below the root that hold shell.movie
        std::vector<std::string> empty;      // folders that exist without it
        std::string want;
    };
    const Case cases[] = {
        {"build folder", {build}, {}, build},
        {"installed", {installed}, {}, installed},
        {"both", {build, installed}, {}, build},
        {"an empty assets folder is passed over", {installed}, {build}, installed},
        {"neither: the build folder, so the error names it", {}, {installed}, build},
    };
    for (const Case& c : cases) {
        fs::remove_all(root);
        fs::create_directories(root / "bin");
        for (const auto& d : c.empty) fs::create_directories(root / d);
        for (const auto& d : c.withShell) {
            fs::create_directories(root / d);
            std::ofstream(root / d / "shell.movie") << "{}";
        }
        EXPECT_EQ(assetsDirBeside(root / "bin" / "cookgame"), (root / c.want).string()) << c.name;
    }
    fs::remove_all(root);
}

}  // namespace
}  // namespace cg::test
