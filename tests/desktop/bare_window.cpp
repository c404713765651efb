// The least a desktop window of the game's kind takes: an SDL window with the game's renderer
// and a stage-sized streaming texture, shown for a second; prints its resident memory in kB.
#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

// Shows a white buffer through a streaming texture for 60 frames, then prints the process's own
// VmRSS figure from /proc. The figure is read before anything is destroyed, so it includes the
// window, renderer and texture. SDL failures go to stderr with exit code 1.
int main() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800, 600,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    // Falls back to software drawing where no renderer with vsync can be had.
    if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    int w = 0, h = 0;
    // Asks for real pixels: on a display scaled by two, the 800x600 window needs 1600x1200.
    if (renderer) SDL_GetRendererOutputSize(renderer, &w, &h);
    SDL_Texture* texture = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                        SDL_TEXTUREACCESS_STREAMING, w, h)
                                    : nullptr;
    // Each step above is skipped when the one before it failed, so this check covers them all.
    if (!texture) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    std::vector<unsigned char> pixels(static_cast<size_t>(w) * h * 4, 0xff);
    for (int frame = 0; frame < 60; ++frame) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        pixels[static_cast<size_t>(frame) * 4] = 0;
        SDL_UpdateTexture(texture, nullptr, pixels.data(), w * 4);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        SDL_Delay(16);
    }
    std::ifstream status("/proc/self/status");
    // stol skips the blanks after the label and stops before the unit.
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) std::printf("%ld\n", std::stol(line.substr(6)));
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
