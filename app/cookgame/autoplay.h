// Walkthroughs played visibly in the desktop window: every tick a script asks for is shown at the
// game's pace (or faster), and every pointer event is preceded by a drawn pointer gliding to its
// place. The script's own events are the only ones the stage sees.
#pragma once

#include <string>
#include <vector>

#include "app/cookgame/recorder.h"
#include "platform/sdl/loop.h"

namespace cg {

// Plays the walkthroughs one after another on the running stage. A walkthrough opens with the
// way from the app's start to the menu; when the menu already shows (after an earlier one), that
// opening is skipped. False, with the file and line said on stderr, when one stops early.
bool autoplay(DesktopLoop& loop, Stage& stage, DesktopServices& services,
              const std::vector<std::string>& walkthroughs);

}  // namespace cg
