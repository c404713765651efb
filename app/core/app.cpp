#include "app/core/app.h"

#include <filesystem>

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
    services.settings = loadSettings(assetsDir + "/settings.json", error);
    auto stage = std::make_unique<Stage>(assetsDir, services, std::move(controllers), log);
    if (!error.empty()) stage->diag(error);
    return stage;
}

std::string defaultAssetsDir(const char* argv0) {
    std::error_code ec;
    auto exe = std::filesystem::canonical("/proc/self/exe", ec);
    if (ec) exe = std::filesystem::absolute(argv0 ? argv0 : ".", ec);
    return (exe.parent_path().parent_path() / "assets").string();
}

}  // namespace cg
