// cookgame: the desktop game. An SDL2 window shows the stage letterboxed at the window's pixel
// size; the stage ticks at its own fixed rate whatever the display's, and the loop sleeps between
// ticks and events.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/cookgame/recorder.h"
#include "app/core/app.h"
#include "app/core/script.h"
#include "platform/cairo_canvas.h"
#include "platform/render.h"

namespace {

constexpr const char* kNoDisplay =
    "cookgame: no display available (set DISPLAY or run under a desktop session)";

int usage(FILE* out, int code) {
    std::fputs(
        "usage: cookgame [--assets DIR] [--autoplay KEY]\n"
        "  --assets DIR    the game's assets (default: <folder of cookgame>/../assets, or\n"
        "                  ../share/games/cookgame when installed)\n"
        "  --autoplay KEY  plays the recipe's walkthrough in the window, then hands over\n"
        "  --help          shows this\n"
        "  --version       shows the version\n"
        "Keys: Escape or Back goes back, F11 switches fullscreen.\n",
        out);
    return code;
}

// Opens SDL's video. Without a display server SDL would fall back to drawing into memory, which
// nobody sees; that counts as no display unless that driver was asked for by name.
bool displayAvailable() {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    bool named = asked && *asked;
    auto set = [](const char* var) {
        const char* v = std::getenv(var);
        return v && *v;
    };
    // Probing for a display server that is not there prints its own complaints: try only the
    // ones the session names.
    if (!named) {
        bool x11 = set("DISPLAY"), wayland = set("WAYLAND_DISPLAY");
        if (!x11 && !wayland) return false;
        if (x11 != wayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 ? "x11" : "wayland");
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!named && (driver == "offscreen" || driver == "dummy")) {
        SDL_Quit();
        return false;
    }
    return true;
}

// The window, its renderer and the streaming texture that the stage is drawn into at the
// window's pixel size, so HiDPI displays get sharp art instead of a scaled-up 800 x 600 image.
class Window {
  public:
    ~Window() {
        if (hand_) SDL_FreeCursor(hand_);
        if (arrow_) SDL_FreeCursor(arrow_);
        if (texture_) SDL_DestroyTexture(texture_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
    }

    bool open(std::string& error) {
        int w = cg::kStageWidth, h = cg::kStageHeight;
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
            double fit = std::min({1.0, 0.9 * usable.w / w, 0.9 * usable.h / h});
            w = static_cast<int>(w * fit);
            h = static_cast<int>(h * fit);
        }
        window_ = SDL_CreateWindow("Cookgame", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) {
            error = SDL_GetError();
            return false;
        }
        SDL_SetWindowMinimumSize(window_, cg::kStageWidth / 4, cg::kStageHeight / 4);
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) {
            error = SDL_GetError();
            return false;
        }
        arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
        hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
        return true;
    }

    void toggleFullscreen() {
        bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
        SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }

    bool hidden() const {
        return SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED);
    }

    // Window coordinates (points) to stage coordinates, through the same letterbox as drawing.
    void toStage(double wx, double wy, double& sx, double& sy) const {
        int ww = 1, wh = 1, pw = 1, ph = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        SDL_GetRendererOutputSize(renderer_, &pw, &ph);
        cg::View v = cg::letterbox(pw, ph);
        double scale = v.scale > 0 ? v.scale : 1;
        sx = (wx * pw / std::max(ww, 1) - v.x) / scale;
        sy = (wy * ph / std::max(wh, 1) - v.y) / scale;
    }
    // A touch position (0 to 1 across the window) to stage coordinates.
    void fingerToStage(float nx, float ny, double& sx, double& sy) const {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        toStage(static_cast<double>(nx) * ww, static_cast<double>(ny) * wh, sx, sy);
    }

    void showCursor(bool visible, bool hand) {
        if (visible != cursorShown_) {
            SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
            cursorShown_ = visible;
        }
        SDL_Cursor* want = hand ? hand_ : arrow_;
        if (want && want != cursor_) {
            SDL_SetCursor(want);
            cursor_ = want;
        }
    }

    // Draws the stage, and the walkthrough's pointer when one is given, and shows it.
    void draw(const cg::Element& root, cg::Renderer& renderer, const double* pointer) {
        int pw = 0, ph = 0;
        if (SDL_GetRendererOutputSize(renderer_, &pw, &ph) != 0 || pw <= 0 || ph <= 0) return;
        if (!texture_ || pw != texW_ || ph != texH_) {
            if (texture_) SDL_DestroyTexture(texture_);
            // Cairo's premultiplied ARGB32 words are SDL's ARGB8888; the stage is opaque.
            texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_STREAMING, pw, ph);
            if (!texture_) return;
            SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
            texW_ = pw, texH_ = ph;
        }
        if (!frame_ || frame_->width() != pw || frame_->height() != ph) {
            frame_ = std::make_unique<cg::CairoCanvas>(pw, ph);
            shown_.clear();
        }
        renderer.renderStage(root, *frame_);
        if (pointer) drawPointer(*frame_, cg::letterbox(pw, ph), pointer[0], pointer[1]);
        // A picture the screen already shows is not uploaded and presented again: most ticks of
        // a waiting game change nothing, and the upload is what costs.
        const unsigned char* data = frame_->data();
        const size_t bytes = static_cast<size_t>(frame_->stride()) * ph;
        if (shown_.size() == bytes && std::memcmp(shown_.data(), data, bytes) == 0) return;
        shown_.assign(data, data + bytes);
        SDL_UpdateTexture(texture_, nullptr, data, frame_->stride());
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
    }

    // The next draw presents whatever it draws (the window was exposed, resized or reset).
    void invalidate() { shown_.clear(); }

  private:
    static void drawPointer(cg::Canvas& c, const cg::View& view, double x, double y) {
        c.save();
        c.setTransform(view.matrix() * cg::Matrix{1, 0, 0, 1, x, y});
        c.beginPath();
        c.moveTo(0, 0);
        c.lineTo(0, 22);
        c.lineTo(5.5, 17);
        c.lineTo(9.5, 26);
        c.lineTo(13, 24.5);
        c.lineTo(9, 15.5);
        c.lineTo(16, 15.5);
        c.closePath();
        c.fill({1, 1, 1, 1});
        c.stroke({0, 0, 0, 1}, 1.5);
        c.restore();
    }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int texW_ = 0, texH_ = 0;
    std::unique_ptr<cg::CairoCanvas> frame_;
    std::vector<unsigned char> shown_;  // the picture on the screen now
    SDL_Cursor* arrow_ = nullptr;
    SDL_Cursor* hand_ = nullptr;
    SDL_Cursor* cursor_ = nullptr;
    bool cursorShown_ = true;
};

// The event loop: a fixed-step clock for the stage, and input mapped onto it.
class Desktop {
  public:
    Desktop(cg::Stage& stage, cg::DesktopServices& services, Window& window)
        : stage_(stage), services_(services), window_(window) {
        frequency_ = static_cast<double>(SDL_GetPerformanceFrequency());
        period_ = frequency_ / stage.fps();
        nextTick_ = now() + period_;
    }

    bool quit() const { return quit_ || stage_.exited(); }

    // Until the window closes or the game exits.
    void run() {
        while (!quit()) {
            services_.log.events.clear();
            SDL_Event e;
            if (SDL_WaitEventTimeout(&e, msUntilTick())) {
                handle(e, true);
                while (SDL_PollEvent(&e)) handle(e, true);
            }
            int ticks = 0;
            while (!quit() && now() >= nextTick_) {
                stage_.tick();
                nextTick_ += period_;
                dirty_ = true;
                // After a long stall (a suspended laptop) skip ahead rather than race to catch up.
                if (++ticks == 5) nextTick_ = std::max(nextTick_, now() + period_);
            }
            report();
            present(nullptr);
        }
    }

    // Plays a walkthrough script visibly: every tick it asks for is shown at the game's pace,
    // and every pointer event is preceded by the pointer gliding to its place.
    void autoplay(const std::string& path) {
        std::ifstream in(path);
        services_.record(true);
        cg::ScriptRunner runner(stage_, services_.log);
        pointer_[0] = stage_.pointerX();
        pointer_[1] = stage_.pointerY();
        runner.afterTick = [&] {
            if (quit()) return;
            pump();
            dirty_ = true;
            present(pointer_);
            waitForTick();
        };
        runner.beforePointer = [&](double x, double y) {
            double x0 = pointer_[0], y0 = pointer_[1];
            int frames = std::clamp(static_cast<int>(std::hypot(x - x0, y - y0) / 30), 3, 15);
            for (int f = 1; f <= frames && !quit(); ++f) {
                double u = 0.5 - 0.5 * std::cos(M_PI * f / frames);
                pointer_[0] = x0 + (x - x0) * u;
                pointer_[1] = y0 + (y - y0) * u;
                if (stage_.dragging()) stage_.move(pointer_[0], pointer_[1]);
                pump();
                dirty_ = true;
                present(pointer_);
                waitForTick();
            }
            pointer_[0] = x;
            pointer_[1] = y;
        };
        int line = 0;
        for (std::string text; !quit() && std::getline(in, text);) {
            ++line;
            bool handled = false;
            nlohmann::json result = runner.run(text, handled);
            if (handled && !result.value("ok", false)) {
                std::fprintf(stderr, "cookgame: walkthrough stopped at line %d: %s\n", line,
                             result.value("error", std::string("failed")).c_str());
                break;
            }
        }
        services_.record(false);
        nextTick_ = now() + period_;
        dirty_ = true;
    }

  private:
    double now() const { return static_cast<double>(SDL_GetPerformanceCounter()); }

    int msUntilTick() const {
        double wait = (nextTick_ - now()) * 1000 / frequency_;
        return wait <= 0 ? 0 : static_cast<int>(std::ceil(wait));
    }

    void waitForTick() {
        while (!quit()) {
            int ms = msUntilTick();
            if (ms <= 0) break;
            SDL_Event e;
            if (SDL_WaitEventTimeout(&e, ms)) handle(e, false);
        }
        nextTick_ = std::max(nextTick_ + period_, now());
    }

    // Events during a walkthrough: the window still answers, the player's pointer does not.
    void pump() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) handle(e, false);
    }

    void present(const double* pointer) {
        if (!dirty_ || quit()) return;
        dirty_ = false;
        window_.showCursor(stage_.cursorVisible(), stage_.handCursor());
        if (!window_.hidden()) window_.draw(stage_.root(), renderer_, pointer);
    }

    void report() {
        for (const std::string& d : stage_.takeDiagnostics()) {
            std::fprintf(stderr, "cookgame: %s\n", d.c_str());
        }
    }

    void setActive(bool active) {
        if (active == active_) return;
        active_ = active;
        if (active) {
            stage_.activate();
        } else {
            stage_.deactivate();
        }
    }

    void pointerEvent(Uint32 type, double sx, double sy) {
        if (type == SDL_MOUSEBUTTONDOWN || type == SDL_FINGERDOWN) {
            stage_.press(sx, sy);
        } else if (type == SDL_MOUSEBUTTONUP || type == SDL_FINGERUP) {
            stage_.release(sx, sy);
        } else {
            stage_.move(sx, sy);
        }
    }

    void handle(const SDL_Event& e, bool input) {
        dirty_ = true;
        double sx = 0, sy = 0;
        switch (e.type) {
            case SDL_QUIT:
                quit_ = true;
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                setActive(false);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                setActive(true);
                break;
            case SDL_WINDOWEVENT:
                window_.invalidate();
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) setActive(true);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) setActive(false);
                break;
            case SDL_KEYDOWN:
                if (e.key.repeat) break;
                if (e.key.keysym.scancode == SDL_SCANCODE_F11) {
                    window_.toggleFullscreen();
                } else if (input && (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE ||
                                     e.key.keysym.scancode == SDL_SCANCODE_AC_BACK)) {
                    stage_.key("back");
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Touches arrive as fingers too; their mouse copies would fire everything twice.
                if (!input || e.button.which == SDL_TOUCH_MOUSEID ||
                    e.button.button != SDL_BUTTON_LEFT) {
                    break;
                }
                window_.toStage(e.button.x, e.button.y, sx, sy);
                pointerEvent(e.type, sx, sy);
                break;
            case SDL_MOUSEMOTION:
                if (!input || e.motion.which == SDL_TOUCH_MOUSEID) break;
                window_.toStage(e.motion.x, e.motion.y, sx, sy);
                pointerEvent(e.type, sx, sy);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                if (!input) break;
                // One finger drives the pointer; others are ignored until it lifts.
                if (e.type == SDL_FINGERDOWN && !finger_) finger_ = e.tfinger.fingerId;
                if (!finger_ || *finger_ != e.tfinger.fingerId) break;
                window_.fingerToStage(e.tfinger.x, e.tfinger.y, sx, sy);
                pointerEvent(e.type, sx, sy);
                if (e.type == SDL_FINGERUP) finger_.reset();
                break;
            default:
                dirty_ = e.type == SDL_RENDER_TARGETS_RESET;
                if (dirty_) window_.invalidate();
                break;
        }
    }

    cg::Stage& stage_;
    cg::DesktopServices& services_;
    Window& window_;
    cg::Renderer renderer_;
    double frequency_ = 1, period_ = 1, nextTick_ = 0;
    double pointer_[2] = {0, 0};
    std::optional<SDL_FingerID> finger_;
    bool dirty_ = true;
    bool quit_ = false;
    bool active_ = true;
};

}  // namespace

int main(int argc, char** argv) {
    std::string assets = cg::defaultAssetsDir(argv[0]);
    std::string autoplay;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--help" || a == "-h") return usage(stdout, 0);
        if (a == "--version") {
            std::printf("cookgame %s\n", COOKGAME_VERSION);
            return 0;
        }
        if (a == "--assets" && i + 1 < argc) {
            assets = argv[++i];
        } else if (a == "--autoplay" && i + 1 < argc) {
            autoplay = argv[++i];
        } else {
            std::fprintf(stderr, "cookgame: unknown option or missing value: %s\n", a.c_str());
            return usage(stderr, 2);
        }
    }
    std::string walkthrough;
    if (!autoplay.empty()) {
        walkthrough = assets + "/walkthroughs/" + autoplay;
        bool plain = autoplay.find_first_not_of("abcdefghijklmnopqrstuvwxyz") == std::string::npos;
        if (!plain || !std::filesystem::is_regular_file(walkthrough)) {
            std::fprintf(stderr, "cookgame: no walkthrough for '%s' in %s/walkthroughs\n",
                         autoplay.c_str(), assets.c_str());
            return 2;
        }
    }

    if (!displayAvailable()) {
        std::fprintf(stderr, "%s\n", kNoDisplay);
        return 1;
    }
    int status = 0;
    {
        Window window;
        std::string error;
        if (!window.open(error)) {
            std::fprintf(stderr, "cookgame: cannot open a window: %s\n", error.c_str());
            SDL_Quit();
            return 1;
        }
        cg::DesktopServices services;
        if (!services.sound.ready()) {
            std::fprintf(stderr, "cookgame: no sound: %s\n", services.sound.error().c_str());
        }
        auto stage = cg::makeStage(assets, services.services(), &services.log);
        if (!stage->startShell()) {
            std::fprintf(stderr, "cookgame: cannot start the game from %s\n", assets.c_str());
            for (const std::string& d : stage->takeDiagnostics()) {
                std::fprintf(stderr, "cookgame: %s\n", d.c_str());
            }
            status = 1;
        } else {
            Desktop desktop(*stage, services, window);
            if (!walkthrough.empty()) desktop.autoplay(walkthrough);
            desktop.run();
        }
    }
    SDL_Quit();
    return status;
}
