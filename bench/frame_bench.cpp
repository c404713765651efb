// The cost of one displayed frame of the real game: the stage drawn into a window-sized ARGB
// buffer (as the desktop game draws into its streaming texture), for the menu and for the busiest
// recipe screen, with and without the cache of static art, at the stage's size and at full HD.
// The busiest screen is the one with the most visible elements among those the recipes'
// walkthroughs pass through; without walkthroughs, a recipe's title screen. WorstFrame plays every
// walkthrough, drawing each tick as the desktop game does, and reports its slowest frame (the
// label names the three slowest, `missed` counts the frames over 4 ms at the stage's size and over
// 8 ms larger); PlainCopy is a copy of a full-stage image, the least any frame costs, to read
// frames against.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/core/app.h"
#include "app/core/script.h"
#include "platform/cairo/cairo_canvas.h"
#include "platform/render.h"

namespace {

const std::string kAssets = COOKGAME_ASSETS_DIR;

struct Scene {
    cg::HeadlessServices services{"x86"};
    std::unique_ptr<cg::Stage> stage;
    std::unique_ptr<cg::ScriptRunner> runner;
    std::string name;

    Scene() {
        stage = cg::makeStage(kAssets, services.services(), &services.log);
        if (!stage->startShell()) {
            std::fprintf(stderr, "frame_bench: cannot start the shell from %s\n", kAssets.c_str());
            std::exit(1);
        }
        runner = std::make_unique<cg::ScriptRunner>(*stage, services.log);
    }
    bool run(const std::string& line) {
        bool handled = false;
        auto result = runner->run(line, handled);
        services.log.events.clear();
        return !handled || result.value("ok", false);
    }
    void must(const std::string& line) {
        if (!run(line)) {
            std::fprintf(stderr, "frame_bench: '%s' failed\n", line.c_str());
            std::exit(1);
        }
    }
};

int visibleElements(const cg::Element& e) {
    if (!e.visible()) return 0;
    int n = 1;
    for (const auto& child : e.children()) n += visibleElements(*child);
    return n;
}

std::vector<std::string> lines(const std::filesystem::path& file) {
    std::vector<std::string> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

std::unique_ptr<Scene> menu() {
    auto s = std::make_unique<Scene>();
    for (const char* line : {"until state title within 900", "click shell/playBut",
                             "until state menu within 900", "tick 30"}) {
        s->must(line);
    }
    s->name = "menu";
    return s;
}

std::unique_ptr<Scene> busiestRecipeScreen() {
    std::filesystem::path best;
    size_t bestLine = 0;
    int most = -1;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(kAssets + "/walkthroughs", ec)) {
        Scene probe;
        std::vector<std::string> script = lines(entry.path());
        for (size_t i = 0; i < script.size() && probe.run(script[i]); ++i) {
            int n = visibleElements(probe.stage->root());
            if (probe.stage->hosted() && n > most) {
                most = n, best = entry.path(), bestLine = i;
            }
        }
    }
    auto s = std::make_unique<Scene>();
    if (most < 0) {
        for (const char* line :
             {"until state title within 900", "click shell/playBut", "until state menu within 900",
              "click shell/creamy", "until state recipe within 900",
              "until screen title within 900", "tick 60"}) {
            s->must(line);
        }
        s->name = "creamycajunchickenpasta title";
        return s;
    }
    std::vector<std::string> script = lines(best);
    for (size_t i = 0; i <= bestLine; ++i) s->must(script[i]);
    cg::Game* game = s->stage->hosted();
    s->name = best.filename().string() + " " + (game ? game->screen() : std::string("?"));
    return s;
}

Scene& scene(bool recipe) {
    static std::unique_ptr<Scene> m = menu(), r = busiestRecipeScreen();
    return recipe ? *r : *m;
}

void frame(benchmark::State& state, bool recipe, int w, int h, bool cached) {
    Scene& s = scene(recipe);
    cg::Renderer renderer(cached);
    int stride = w * 4;
    std::vector<unsigned char> pixels(static_cast<size_t>(stride) * h);
    auto draw = [&] {
        cg::CairoCanvas canvas(pixels.data(), w, h, stride);
        renderer.renderStage(s.stage->root(), canvas);
    };
    draw();
    for (auto _ : state) {
        state.PauseTiming();
        s.stage->tick();
        state.ResumeTiming();
        draw();
        benchmark::DoNotOptimize(pixels.data());
    }
    state.SetLabel(s.name);
    state.counters["elements"] = visibleElements(s.stage->root());
    state.counters["cachedMB"] = static_cast<double>(renderer.cachedBytes()) / (1 << 20);
}

std::vector<std::filesystem::path> walkthroughs() {
    std::vector<std::filesystem::path> out;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(kAssets + "/walkthroughs", ec))
        out.push_back(entry.path());
    std::sort(out.begin(), out.end());
    return out;
}

// Every walkthrough from the app's start, each tick drawn by one renderer as in the desktop
// game; the iteration's time is the slowest frame.
void worstFrame(benchmark::State& state, int w, int h) {
    const std::vector<std::filesystem::path> scripts = walkthroughs();
    if (scripts.empty()) {
        state.SkipWithError("no walkthroughs");
        return;
    }
    int stride = w * 4;
    std::vector<unsigned char> pixels(static_cast<size_t>(stride) * h);
    // The slowest frames of the last iteration, slowest first, and how many missed the goal:
    // 4 ms at the stage's size, 8 ms larger.
    const double goal = w <= cg::kStageWidth ? 0.004 : 0.008;
    std::vector<std::pair<double, std::string>> slowest;
    long frames = 0, missed = 0;
    std::size_t peak = 0;
    // COOKGAME_LIST_MISSED=1 lists every frame over the goal on standard error.
    const char* list = std::getenv("COOKGAME_LIST_MISSED");
    const bool listMissed = list && std::strcmp(list, "1") == 0;
    for (auto _ : state) {
        slowest.clear();
        missed = 0;
        for (const auto& path : scripts) {
            Scene s;
            cg::Renderer renderer;
            renderer.setRecordingThreads(cg::spareThreads());
            renderer.recordAheadFor(*s.stage);
            int tick = 0;
            auto start = std::chrono::steady_clock::now();
            double late = 0;  // what the spare time's work overran the tick by
            const auto draw = [&] {
                start = std::chrono::steady_clock::now();
                cg::CairoCanvas canvas(pixels.data(), w, h, stride);
                renderer.renderStage(s.stage->root(), canvas);
                const double took =
                    late +
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                late = 0;
                ++frames;
                missed += took > goal;
                if (took > goal && listMissed) {
                    cg::Game* game = s.stage->hosted();
                    std::fprintf(stderr, "missed: %s %s tick %d %.1f ms\n", path.filename().c_str(),
                                 game ? game->screen().c_str() : "shell", tick, took * 1000);
                }
                if (slowest.size() < 3 || took > slowest.back().first) {
                    cg::Game* game = s.stage->hosted();
                    slowest.emplace_back(took, path.filename().string() + " " +
                                                   (game ? game->screen() : std::string("shell")) +
                                                   " tick " + std::to_string(tick));
                    std::sort(slowest.begin(), slowest.end(), std::greater<>());
                    if (slowest.size() > 3) slowest.pop_back();
                }
                ++tick;
                peak = std::max(peak, renderer.peakCachedBytes());
            };
            // The desktop game idles until its next tick, after the frame and the input that
            // came meanwhile: the next pages recorded, a movie being read and the art recorded
            // ahead have that time, and no more; a tick made late counts in its frame.
            s.runner->beforeTick = [&] {
#ifdef __GLIBC__
                // As the game gives freed memory back once a second, after a frame.
                if (tick % int(std::max(s.stage->fps(), 1.0)) == 0) malloc_trim(0);
#endif
                renderer.prepareNextPages(s.stage->root(), s.stage->nextPoses());
                const double idle =
                    1 / s.stage->fps() -
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                late = std::max(-idle, 0.0);
                if (s.stage->loading() && idle > 0) {
                    std::this_thread::sleep_for(std::chrono::duration<double>(idle));
                } else {
                    renderer.settleAhead(idle);
                }
            };
            draw();
            s.runner->afterTick = draw;
            for (const std::string& line : lines(path)) {
                bool handled = false;
                const nlohmann::json result = s.runner->run(line, handled);
                if (!handled || result.value("ok", false)) continue;
                state.SkipWithError((path.filename().string() + ": '" + line + "' failed").c_str());
                return;
            }
        }
        state.SetIterationTime(slowest.front().first);
    }
    std::string label;
    for (const auto& [took, where] : slowest) {
        char ms[32];
        std::snprintf(ms, sizeof ms, " %.1f ms", took * 1000);
        label += (label.empty() ? "" : "; ") + where + ms;
    }
    state.SetLabel(label);
    state.counters["missed"] = double(missed);
    state.counters["frames"] =
        benchmark::Counter(double(frames), benchmark::Counter::kAvgIterations);
    state.counters["peakCachedMB"] = double(peak) / (1 << 20);
}

void plainCopy(benchmark::State& state, int w, int h) {
    const size_t bytes = static_cast<size_t>(w) * h * 4;
    std::vector<unsigned char> from(bytes, 0xff), to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}

}  // namespace

BENCHMARK_CAPTURE(worstFrame, 800x600, 800, 600)
    ->Name("WorstFrame/800x600")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(worstFrame, 1920x1080, 1920, 1080)
    ->Name("WorstFrame/1920x1080")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(plainCopy, 800x600, 800, 600)
    ->Name("PlainCopy/800x600")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(plainCopy, 1920x1080, 1920, 1080)
    ->Name("PlainCopy/1920x1080")
    ->Unit(benchmark::kMicrosecond);

#define FRAME(name, recipe, w, h, cached) \
    BENCHMARK_CAPTURE(frame, name, recipe, w, h, cached)->Unit(benchmark::kMillisecond)

FRAME(menu_800x600_cached, false, 800, 600, true);
FRAME(menu_800x600_uncached, false, 800, 600, false);
FRAME(menu_1920x1080_cached, false, 1920, 1080, true);
FRAME(menu_1920x1080_uncached, false, 1920, 1080, false);
FRAME(recipe_800x600_cached, true, 800, 600, true);
FRAME(recipe_800x600_uncached, true, 800, 600, false);
FRAME(recipe_1920x1080_cached, true, 1920, 1080, true);
FRAME(recipe_1920x1080_uncached, true, 1920, 1080, false);
