// The menu shell: intro, title, the recipe menu, loading a recipe game into the one recipe
// container over the menu, closing it, and (on ARM) the app's lifecycle.
#pragma once

#include <memory>
#include <string>

#include "platform/game.h"

namespace cg {

class Shell : public Controller {
  public:
    void attach(Game& game) override;

    // Starts loading the recipe game named by `loadgame` and puts the container on top.
    void playnow();
    // A recipe game's way back: hides the cover and takes the container out of view.
    void closing();

    bool adsloaded = false;
    std::string loadgame;

  private:
    void enterTitle();
    void enterMenu();
    void lifecycleHandlers();

    Game* game_ = nullptr;
    std::shared_ptr<Element> container_;
};

}  // namespace cg
