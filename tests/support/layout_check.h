// LayoutCheck: looks at a recipe game's stage as a player sees it and reports what gets in the
// player's way: hints and frame buttons over one another, the arrow over what it should point
// at, an available element off the stage, text that does not fit its box, is covered or reads
// weakly against what lies under it, and a dropped item that jumps away from where it was let go.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/game.h"

namespace cg {

struct LayoutFinding {
    std::string kind;      // "overlap", "arrow", "off stage", "text", "contrast", "jump"
    std::string elements;  // the elements or the text concerned
    std::string measured;  // what was seen, told apart from the finding itself
    bool operator<(const LayoutFinding& o) const {
        return std::tie(kind, elements) < std::tie(o.kind, o.elements);
    }
};

class LayoutCheck {
  public:
    // Looks at the game now.
    std::vector<LayoutFinding> look(const Game& game);

    // Around a release that may drop the carried element: before() with it (or null), after()
    // once the release has been handled, reporting a drop seen away from where it was let go.
    void beforeRelease(const Element* carried);
    void pointerAt(double x, double y);  // where the release happens
    std::vector<LayoutFinding> afterRelease(const Game& game);

    // How many stage pictures were rendered and how many looks reused an earlier one's result.
    int renders() const { return renders_; }
    int reused() const { return reused_; }

  private:
    std::vector<LayoutFinding> lookAtText(const Game& game);
    void noteHomes(const Game& game);

    std::map<std::size_t, std::vector<LayoutFinding>> textByPicture_;
    std::map<std::string, std::vector<LayoutFinding>> fitByText_;
    std::string screen_;
    std::map<const Element*, std::pair<double, double>> homes_;
    std::weak_ptr<const Element> carried_;
    double carriedX_ = 0, carriedY_ = 0;  // the carried picture's middle from its origin
    double pointerX_ = 0, pointerY_ = 0;
    int renders_ = 0, reused_ = 0;
};

// The box of what an element shows, in stage coordinates: visible parts only, hot spots
// (shapes with nothing to see) left out. Empty when nothing shows.
Box inkBox(const Element& e);

}  // namespace cg
