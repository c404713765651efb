/*
 * Names the processor at compile time where the target is a known one, asks uname for the rest,
 * and has SDL hold off the screen saver.
 */
#include "platform/sdl/desktop.h"

#include <SDL.h>
#include <sys/utsname.h>

namespace cg {

std::string processorArch() {
#if defined(__arm__) || defined(__aarch64__) || defined(_M_ARM) || defined(_M_ARM64)
    return "ARM";
#elif defined(__x86_64__) || defined(_M_X64)
    return "x86_64";
#elif defined(__i386__) || defined(_M_IX86)
    return "x86";
#else
    utsname u{};
    return uname(&u) == 0 ? std::string(u.machine) : std::string("unknown");
#endif
}

void DesktopLifecycle::keepAwake() {
    SDL_DisableScreenSaver();
}

}  // namespace cg
