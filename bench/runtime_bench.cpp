// The runtime's costs: one tick of a loaded recipe screen, a full render of the menu at 800 x 600,
// and loading (reading, parsing and checking) a movie file.
#include <benchmark/benchmark.h>

#include <string>

#include "app/core/app.h"
#include "app/core/script.h"
#include "platform/cairo/cairo_canvas.h"
#include "platform/render.h"

namespace {

const std::string kAssets = COOKGAME_ASSETS_DIR;

// The app driven to the menu, or into a recipe's first screen.
struct App {
    App(const char* button = nullptr, const char* play = nullptr) : services("x86") {
        stage = cg::makeStage(kAssets, services.services(), &services.log);
        stage->startShell();
        runner = std::make_unique<cg::ScriptRunner>(*stage, services.log);
        bool handled = false;
        runner->run("until state title within 200", handled);
        runner->run("click shell/playBut", handled);
        if (!button) return;
        runner->run(std::string("click shell/") + button, handled);
        runner->run("tick 2", handled);
        runner->run(std::string("click game/") + play, handled);
        runner->run("tick 30", handled);
    }
    cg::HeadlessServices services;
    std::unique_ptr<cg::Stage> stage;
    std::unique_ptr<cg::ScriptRunner> runner;
};

void TickOfARecipeScreen(benchmark::State& state) {
    App app("creamy", "play_btn");
    for (auto _ : state) app.stage->tick();
}
BENCHMARK(TickOfARecipeScreen);

void RenderMenu(benchmark::State& state) {
    App app;
    cg::Renderer renderer(state.range(0) != 0);
    cg::CairoCanvas canvas(800, 600);
    for (auto _ : state) renderer.renderStage(app.stage->root(), canvas);
}
BENCHMARK(RenderMenu)->Arg(0)->Arg(1)->ArgNames({"cached"})->Unit(benchmark::kMillisecond);

void LoadMovie(benchmark::State& state, const std::string& key) {
    for (auto _ : state) {
        std::string error;
        auto movie = cg::loadMovieFile(kAssets + "/" + key + ".movie", error);
        if (!movie) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(movie);
    }
}
// Every shipped movie, named by its key.
const int kLoadMovies = [] {
    for (const char* key :
         {"shell", "creamycajunchickenpasta", "bakedgarlicparmesanchicken", "chickenpadthai",
          "barbecuemeatballs", "couscoussaladwithturkeyandarugula", "chickencordonbleu",
          "classicmacaronisalad", "steakaupoivre"}) {
        benchmark::RegisterBenchmark((std::string("LoadMovie/") + key).c_str(), LoadMovie,
                                     std::string(key))
            ->Unit(benchmark::kMillisecond);
    }
    return 0;
}();

}  // namespace
