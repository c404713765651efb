// KeyboardFocus: play with a keyboard. A focus moves over what can be pressed now (armed elements
// and buttons that a press would reach, in reading order); Enter or Space taps it through the tap
// assist's rules, so a drag item is picked up. While something follows the pointer, the focus
// moves the pointer, and so the item, between the places it can go (hot spots and drop zones, and
// what can be pressed), and Enter puts it down there. Everything reaches the games as the
// pointer's presses, moves and releases.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/assist.h"
#include "platform/stage.h"

namespace cg {

class KeyboardFocus {
  public:
    KeyboardFocus(Stage& stage, TapAssist& assist) : stage_(stage), assist_(assist) {}

    // `tab`, `shift+tab`, `enter`, `space`, `left`, `right`, `up`, `down`; false for other keys.
    bool key(const std::string& name);

    // The element the focus is on, while it can still be pressed (or gone to); else null.
    Element* focused() const;
    // Where a tap on the focused element lands, in stage coordinates.
    bool point(double& x, double& y) const;
    // True while the focus moves a carried item between places.
    bool carrying() const { return stage_.dragging() != nullptr; }

    struct Stop {
        Element* element;
        double x, y;  // where a tap reaches it
        Box box;      // its bounding box on the stage
    };
    // What the focus can stop on now, in reading order: what can be pressed, or, while carrying,
    // the places the item can go.
    std::vector<Stop> stops() const;

  private:
    std::vector<Stop> targets() const;
    std::vector<Stop> places() const;
    void step(int by);
    void toward(double dx, double dy);
    void focus(const Stop& s);

    Stage& stage_;
    TapAssist& assist_;
    std::weak_ptr<Element> focus_;
    bool focusCarrying_ = false;
};

}  // namespace cg
