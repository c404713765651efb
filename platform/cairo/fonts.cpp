#include "platform/cairo/fonts.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include "platform/cairo/cairo_canvas.h"
#include "platform/render.h"

namespace cg {

void releaseFontCaches() {
    // The renderer's recording threads drew text of their own: they end first.
    stopRecordingThreads();
    releaseThreadText();
    cairo_debug_reset_static_data();
    FcFini();
}

}  // namespace cg
