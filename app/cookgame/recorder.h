// The desktop's services behind the recorders that a walkthrough played in the window switches on.
#pragma once

#include "app/core/recorder.h"
#include "platform/sdl/desktop.h"
#include "platform/sdl/links.h"
#include "platform/sdl/sound.h"

namespace cg {

struct DesktopServices {
    SdlSound sound;
    XdgLinks links;
    DesktopLifecycle lifecycle;
    LocalAdverts adverts;
    RecordedServices recorded{sound, links, lifecycle, adverts};
    EventLog& log = recorded.log;

    Services services() { return recorded.services(); }
    void record(bool on) { recorded.record(on); }
};

}  // namespace cg
