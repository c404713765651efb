/*
 * Builds a stage with its settings and controllers, and finds the assets that belong to the
 * executable. defaultAssetsDir() locates the program and assetsDirBeside() picks the folder;
 * makeStage() then reads the settings there before constructing the stage.
 */
#include "app/core/app.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "kit/recipe_game.h"
#include "shell/shell.h"

namespace cg {

ControllerFactory appControllers() {
    return [](const std::string& key) -> std::unique_ptr<Controller> {
        if (key == "shell") return std::make_unique<Shell>();
        return makeRecipe(key);
    };
}

std::unique_ptr<Stage> makeStage(const std::string& assetsDir, Services services, EventLog* log,
                                 ControllerFactory controllers) {
    std::string error;
    // The settings go into this function's own copy of services, ahead of the stage that receives
    // it. An error waits until there is a stage to report it to.
    services.settings = loadSettings(assetsDir + "/settings.json", error);
    auto stage = std::make_unique<Stage>(assetsDir, services, std::move(controllers), log);
    if (!error.empty()) stage->diag(error);
    return stage;
}

std::string assetsDirBeside(const std::filesystem::path& exe) {
    // The build folder keeps bin/ and assets/ side by side; an installed game lives in
    // <prefix>/games with its assets in <prefix>/share/games/cookgame.
    auto prefix = exe.parent_path().parent_path();
    const std::filesystem::path candidates[] = {prefix / "assets",
                                                prefix / "share" / "games" / "cookgame"};
    for (const auto& dir : candidates) {
        // The error code keeps a folder that cannot be examined from throwing; it counts as not
        // found.
        std::error_code ec;
        if (std::filesystem::is_regular_file(dir / "shell.movie", ec)) return dir.string();
    }
    return candidates[0].string();
}

std::string defaultAssetsDir(const char* argv0) {
    std::error_code ec;
    // Where the link cannot be resolved, argv[0] is taken relative to the current folder.
    auto exe = std::filesystem::canonical("/proc/self/exe", ec);
    if (ec) exe = std::filesystem::absolute(argv0 ? argv0 : ".", ec);
    return assetsDirBeside(exe);
}

}  // namespace cg
