// What the eight recipe games' frames differ in: their title screens, button sounds, links,
// final screens and replay buttons, and which template of screens they follow.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/tween.h"

namespace cg {

enum class Template { A, B, C };

enum class Intro {
    None,
    StepPanel,     // `maskanim` played from frame 2
    TitlePanel,    // the step panel, and a title panel that holds the title's buttons
    IrisAndDecos,  // an iris on `animmc`; the decorations of `decoFood` play from frame 2
    Blinds,        // blinds on `maskAnim`
};

enum class LinkKind { Store, Portal };

struct LinkButton {
    std::string name;  // a name path below the root
    LinkKind kind = LinkKind::Store;
};

struct RecipeFrame {
    std::string key;
    Template tmpl = Template::B;
    std::string playButton;
    std::string titlePanel;  // holder of the title's buttons, live from its frame 50; or ""
    std::string firstScreen;
    Intro intro = Intro::None;
    std::string pressSound, rollSound;
    bool linksPlaySound = true;
    std::vector<LinkButton> titleLinks;
    // Link buttons registered again on entering later screens: every screen after the title
    // when `relinkScreens` is empty, else the listed ones.
    std::vector<LinkButton> laterLinks;
    std::vector<std::string> relinkScreens;
    std::string finalScreen;  // "" means the last label of the main sequence
    std::string replayButton;
    std::string replayRollSound;       // "" for none
    std::map<std::string, int> loops;  // effect sounds with a loop count of their own
    // The step panel and the transition cover: they lie over the screen and never catch the
    // pointer.
    std::vector<std::string> passive;
    double returnSeconds = 0.5;  // the return tween of a missed item (template A)
    Ease returnEase = Ease::StrongOut;
};

const std::vector<RecipeFrame>& recipeFrames();
const RecipeFrame* recipeFrame(const std::string& key);

}  // namespace cg
