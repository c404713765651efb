// Puts the app together: a stage running the shell, with every recipe game loadable by key, over
// a set of services. The headless set records every request, for the driver and the tests.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/stage.h"

namespace cg {

struct HeadlessServices {
    explicit HeadlessServices(const std::string& arch)
        : sound(log), links(log), lifecycle(log, arch), adverts(log) {}
    EventLog log;
    RecordingSound sound;
    RecordingLinks links;
    RecordingLifecycle lifecycle;
    RecordingAdverts adverts;
    Services services() { return {&sound, &links, &lifecycle, &adverts, {}}; }
};

// The shell for "shell", a recipe game's controller for a recipe key.
ControllerFactory appControllers();

// A stage over `services` whose settings come from the assets folder's settings.json; a missing
// or malformed settings file is reported as a diagnostic.
// `controllers` defaults to the app's own.
std::unique_ptr<Stage> makeStage(const std::string& assetsDir, Services services, EventLog* log,
                                 ControllerFactory controllers = appControllers());

// The instruction panels of the recipe games, which the focus ring never covers.
inline const std::vector<std::string> kInstructionPanels = {"inst", "inst_mc"};

// The assets of the executable at `exe`: the first of `<its folder>/../assets` (the build folder)
// and `<its folder>/../share/games/cookgame` (an installed game) holding shell.movie, else the
// first.
std::string assetsDirBeside(const std::filesystem::path& exe);

// The assets of the running executable, as assetsDirBeside finds them.
std::string defaultAssetsDir(const char* argv0);

}  // namespace cg
