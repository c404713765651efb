// What the recipe games' frames differ in: their title screens, button sounds, links, final
// screens and replay buttons, the names of their hints, how their steps end and how their items
// are handled. Each recipe registers its own row.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/element.h"
#include "platform/tween.h"

namespace cg {

enum class Intro {
    None,
    StepPanel,     // the step panel played from frame 2
    TitlePanel,    // the step panel, and a title panel that holds the title's buttons
    IrisAndDecos,  // an iris on `animmc`; the decorations of `decoFood` play from frame 2
    Blinds,        // blinds on `maskAnim`
};

enum class LinkKind { Store, Portal };

struct LinkButton {
    std::string name;  // a name path below the root
    LinkKind kind = LinkKind::Store;
};

// The store link's button and the logo's, as most recipes name them.
inline const LinkButton kStoreButton{"moregames"}, kLogoButton{"logoMc"};

// The panel that opens a step from `opensFrom` and ends it: played from `closesFrom`, it stops at
// `closedAt` and sends the game to the next screen. Where it never closes (0), each step's last
// animation sends the game on itself.
struct StepPanel {
    std::string name;
    int opensFrom = 2, closesFrom = 0, closedAt = 0;
    int openedAt = 0;           // where the logic stops its opening; 0: it stops by itself
    bool opensOnEntry = false;  // every screen's entry opens it
};

// The step panel `maskanim` that opens every screen and closes it onto the next.
inline const StepPanel kClosingPanel{
    .name = "maskanim", .closesFrom = 15, .closedAt = 21, .opensOnEntry = true};

// A transition that opens every screen on the element it runs on (the title's is the intro).
struct Cover {
    std::string name;  // "" for none
    TransitionKind kind = TransitionKind::IrisOut;
    double seconds = 1;
};

// What makes an item available: its armed flag, or (armed for the hand cursor all along) being
// pointer-receptive.
enum class Availability { Armed, Receptive };

// What a release judges: the drag item released on (it lies on top, under the pointer), or every
// drag item of the screen, whatever lies under the pointer.
enum class Release { OnItem, EveryItem };

struct RecipeFrame {
    std::string key;
    std::string playButton = "playBut";
    std::string titlePanel;  // holder of the title's buttons, live from its frame 50; or ""
    std::string firstScreen = "f1";
    Intro intro = Intro::None;
    std::string pressSound = "btns", rollSound = "btn";
    bool linksPlaySound = true;
    std::vector<LinkButton> titleLinks;
    // Link buttons registered again on entering later screens: every screen after the title
    // when `relinkScreens` is empty, else the listed ones.
    std::vector<LinkButton> laterLinks;
    std::vector<std::string> relinkScreens;
    std::string finalScreen;  // "" means the last label of the main sequence
    std::string replayButton = "replayBut";
    std::string replayRollSound;       // "" for none
    std::map<std::string, int> loops;  // effect sounds with a loop count of their own
    // The arrow hint and the instruction panel.
    std::string arrow = "arrowMc", inst = "inst";
    // The step panel and the cover lie over the screen and never catch the pointer.
    StepPanel stepPanel;
    Cover cover;
    Availability availability = Availability::Armed;
    bool frontOnPickUp = true;  // a carried item comes to the front
    Release release = Release::OnItem;
    double returnSeconds = 0.5;  // the return tween of a missed item
    Ease returnEase = Ease::StrongOut;
};

// Every registered frame row, by key.
const std::map<std::string, RecipeFrame>& recipeFrames();
const RecipeFrame* recipeFrame(const std::string& key);
void registerFrame(const RecipeFrame& frame);

}  // namespace cg
