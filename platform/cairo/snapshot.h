// PNG snapshots of the stage, drawn by the same renderer as the desktop window; the driver's
// `snapshot` command and the tests compare pictures with them.
#pragma once

#include <string>

#include "platform/element.h"

namespace cg {

// Renders the stage root into a w x h PNG, the stage letterboxed into it. False, with a message
// in `error`, when the size is unusable or the file cannot be written.
bool snapshot(const Element& root, int w, int h, const std::string& pngPath, std::string& error);

}  // namespace cg
