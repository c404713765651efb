// Access: the input adapters every front end puts between its player and the stage (the tap
// assist and the keyboard focus), the keys that reach them, and what they show over the stage.
// The desktop, the driver and the web page each own one and send their pointer and keys to it.
#pragma once

#include <string>
#include <vector>

#include "platform/assist.h"
#include "platform/focus.h"
#include "platform/overlay.h"
#include "platform/stage.h"

namespace cg {

class Access {
  public:
    explicit Access(Stage& stage) : stage_(stage), assist_(stage), focus_(stage, assist_) {}

    TapAssist& assist() { return assist_; }
    const TapAssist& assist() const { return assist_; }
    KeyboardFocus& focus() { return focus_; }
    const KeyboardFocus& focus() const { return focus_; }

    // A key by its driver name: `escape` is the Back key (`back`), `f2` turns the tap assist on or
    // off, the focus keys move and press the focus; any other name reaches the games as it is.
    void key(const std::string& name);

    // The focus ring (kept off the elements of these names: the instruction panels) and the
    // assist's marker, for this picture.
    Overlay overlay() const;
    std::vector<std::string> keepClear;

  private:
    Stage& stage_;
    TapAssist assist_;
    KeyboardFocus focus_;
};

}  // namespace cg
