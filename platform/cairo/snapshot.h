// PNG snapshots of the stage, drawn by the same renderer as the desktop window; the driver's
// `snapshot` command and the tests compare pictures with them.
#pragma once

#include <functional>
#include <string>

#include "platform/element.h"
#include "platform/render.h"

namespace cg {

// Renders the stage root into a w x h PNG, the stage letterboxed into it. False, with a message
// in `error`, when the size is unusable or the file cannot be written. `overlay` is drawn over it
// as in the window.
bool snapshot(const Element& root, int w, int h, const std::string& pngPath, std::string& error,
              std::function<void(Canvas&, const View&)> overlay = {});

}  // namespace cg
