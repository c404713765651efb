// The desktop window: an SDL2 window whose renderer shows the stage, drawn by Cairo at the
// window's pixel size (sharp on HiDPI) and letterboxed, with the system's arrow and hand cursors.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/cairo/cairo_canvas.h"
#include "platform/element.h"
#include "platform/render.h"

namespace cg {

// Opens SDL's video for a display the session names; false when there is none to show a window
// on (SDL's drawing into memory counts as none unless SDL_VIDEODRIVER asks for it by name).
bool openDisplay();

class Window {
  public:
    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    bool open(std::string& error);
    void toggleFullscreen();
    bool hidden() const;

    // Window coordinates (points) to stage coordinates, through the same letterbox as drawing.
    void toStage(double wx, double wy, double& sx, double& sy) const;
    // A touch position (0 to 1 across the window) to stage coordinates.
    void fingerToStage(float nx, float ny, double& sx, double& sy) const;

    void showCursor(bool visible, bool hand);
    // Draws the stage, and a drawn pointer at `pointer` (stage x, y) when one is given, and
    // shows it unless the screen already shows that very picture.
    void draw(const Element& root, Renderer& renderer, const double* pointer);
    // The next draw presents whatever it draws (the window was exposed, resized or reset).
    void invalidate() { shown_.reset(); }

  private:
    // A digest in which any one changed pixel always shows, at a fraction of a copy's cost.
    static std::uint64_t digest(const unsigned char* data, std::size_t bytes);
    static void drawPointer(Canvas& c, const View& view, double x, double y);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int texW_ = 0, texH_ = 0;
    std::unique_ptr<CairoCanvas> frame_;
    std::optional<std::uint64_t> shown_;  // a digest of the picture on the screen now
    SDL_Cursor* arrow_ = nullptr;
    SDL_Cursor* hand_ = nullptr;
    SDL_Cursor* cursor_ = nullptr;
    bool cursorShown_ = true;
};

}  // namespace cg
