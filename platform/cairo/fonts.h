// Text drawing's one-time caches (the font map, fontconfig's configuration, Cairo's static data),
// released at exit so that a leak check sees only what the game itself still holds.
#pragma once

namespace cg {

// Call once, after the last drawing, when no canvas is alive any more.
void releaseFontCaches();

// Releases them when it goes: declared before anything that draws, it outlives all of it.
struct FontCacheRelease {
    FontCacheRelease() = default;
    FontCacheRelease(const FontCacheRelease&) = delete;
    FontCacheRelease& operator=(const FontCacheRelease&) = delete;
    ~FontCacheRelease() { releaseFontCaches(); }
};

}  // namespace cg
