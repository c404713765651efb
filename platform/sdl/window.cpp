#include "platform/sdl/window.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

namespace cg {

// Opens SDL's video. Without a display server SDL would fall back to drawing into memory, which
// nobody sees; that counts as no display unless that driver was asked for by name.
bool openDisplay() {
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

Window::~Window() {
    if (hand_) SDL_FreeCursor(hand_);
    if (arrow_) SDL_FreeCursor(arrow_);
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

bool Window::open(std::string& error) {
    int w = kStageWidth, h = kStageHeight;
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
    SDL_SetWindowMinimumSize(window_, kStageWidth / 4, kStageHeight / 4);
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

void Window::toggleFullscreen() {
    bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool Window::hidden() const {
    return SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED);
}

void Window::toStage(double wx, double wy, double& sx, double& sy) const {
    int ww = 1, wh = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    View v = letterbox(pw, ph);
    double scale = v.scale > 0 ? v.scale : 1;
    sx = (wx * pw / std::max(ww, 1) - v.x) / scale;
    sy = (wy * ph / std::max(wh, 1) - v.y) / scale;
}
void Window::fingerToStage(float nx, float ny, double& sx, double& sy) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    toStage(static_cast<double>(nx) * ww, static_cast<double>(ny) * wh, sx, sy);
}

void Window::showCursor(bool visible, bool hand) {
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

void Window::draw(const Element& root, Renderer& renderer, const double* pointer) {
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
        frame_ = std::make_unique<CairoCanvas>(pw, ph);
        shown_.reset();
    }
    renderer.renderStage(root, *frame_);
    if (pointer) drawPointer(*frame_, letterbox(pw, ph), pointer[0], pointer[1]);
    // A picture the screen already shows is not uploaded and presented again: most ticks of
    // a waiting game change nothing, and the upload is what costs.
    const unsigned char* data = frame_->data();
    const std::uint64_t now = digest(data, static_cast<size_t>(frame_->stride()) * ph);
    if (shown_ == now) return;
    shown_ = now;
    SDL_UpdateTexture(texture_, nullptr, data, frame_->stride());
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

std::uint64_t Window::digest(const unsigned char* data, std::size_t bytes) {
    // Eight lanes of xor-then-multiply by an odd number, as fast as comparing with a copy: each
    // step is one-to-one, so a lane that reads one different word ends different.
    constexpr std::uint64_t kOdd = 0x9e3779b97f4a7c15ull;
    std::uint64_t lane[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    std::size_t i = 0;
    for (; i + 64 <= bytes; i += 64) {
        for (int k = 0; k < 8; ++k) {
            std::uint64_t w;
            std::memcpy(&w, data + i + 8 * k, 8);
            lane[k] = (lane[k] ^ w) * kOdd;
        }
    }
    for (; i < bytes; ++i) lane[0] = (lane[0] ^ data[i]) * kOdd;
    std::uint64_t h = bytes;
    for (std::uint64_t l : lane) h = (h ^ l) * kOdd;
    return h;
}

void Window::drawPointer(Canvas& c, const View& view, double x, double y) {
    c.save();
    c.setTransform(view.matrix() * Matrix{1, 0, 0, 1, x, y});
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

}  // namespace cg
