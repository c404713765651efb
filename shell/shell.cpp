/*
 * Hooks the shell's movie to its behaviour: attach ties scripts to the title frame and the label
 * `page`, and each of these stops the timeline there and puts click handlers on the buttons it
 * finds. A recipe click stores its key in `loadgame`, and playnow loads that key into
 * `container_`. The menu script makes the container, so playnow must not run before it. A game's
 * close request comes back through closing.
 */
#include "shell/shell.h"

#include <utility>

#include "platform/stage.h"

namespace cg {

namespace {

// Button name, then the key to load: a click on `steak` loads `steakaupoivre`. Both attach and
// enterMenu walk this table.
const std::pair<const char*, const char*> kRecipeButtons[] = {
    {"chicken", "chickenpadthai"},           {"bbq", "barbecuemeatballs"},
    {"baked", "bakedgarlicparmesanchicken"}, {"cordon", "chickencordonbleu"},
    {"macaroni", "classicmacaronisalad"},    {"couscous", "couscoussaladwithturkeyandarugula"},
    {"creamy", "creamycajunchickenpasta"},   {"steak", "steakaupoivre"},
};

constexpr int kTitleFrame = 39;

}  // namespace

void Shell::attach(Game& game) {
    game_ = &game;
    game.onCloseRequest = [this] { closing(); };
    game.script("", kTitleFrame, [this](Element&) { enterTitle(); });
    game.scriptAtLabel("page", [this](Element&) { enterMenu(); });
    game.uses("", 0, "page");
    game.uses("playBut");
    game.uses("fade");
    for (const auto& [button, key] : kRecipeButtons) game.uses(button);
}

void Shell::enterTitle() {
    game_->root().stop();
    if (Ref play = game_->el("playBut"))
        game_->on(
            PointerKind::Click, "playBut", [this](Element*) { game_->gotoScreen("page"); },
            play.get());
}

void Shell::enterMenu() {
    Stage& stage = game_->stage();
    if (stage.arch() == "ARM") lifecycleHandlers();
    const std::string& unit = stage.settings().adUnit;
    // Adverts are set up once per shell, but an interstitial is requested on each entry to the
    // menu.
    if (!adsloaded) {
        stage.initAdverts(unit);
        adsloaded = true;
    }
    stage.requestInterstitial(unit);
    game_->root().stop();
    // The old container must leave the tree before its pointer is replaced, or it would stay there
    // out of closing's reach.
    if (container_) container_->detach();
    container_ = std::make_shared<Element>(game_, nullptr, "container");
    for (const auto& [button, key] : kRecipeButtons) {
        const std::string k = key;
        Ref b = game_->el(button);
        if (!b) continue;
        game_->on(
            PointerKind::Click, "recipe",
            [this, k](Element*) {
                game_->el("fade").visible(true);
                loadgame = k;
                playnow();
            },
            b.get());
    }
    // The cover only shows that a recipe is coming: until it arrives the menu still takes a click.
    if (Ref fade = game_->el("fade")) fade.get()->setIgnoresPointer(true);
    game_->el("fade").visible(false);
}

void Shell::lifecycleHandlers() {
    Stage& stage = game_->stage();
    stage.onApp(*game_, AppEvent::Activate, [&stage](const std::string&) {
        stage.setVolume(1, 0);
        stage.keepAwake();
    });
    stage.onApp(*game_, AppEvent::Deactivate,
                [&stage](const std::string&) { stage.setVolume(0, 0); });
    stage.onApp(*game_, AppEvent::Key, [&stage](const std::string& key) {
        if (key == "back") stage.exit();
    });
}

void Shell::playnow() {
    Element& root = game_->root();
    game_->stage().load(*container_, loadgame);
    // A second click while the container is already under the root only raises it; after closing
    // it is added again.
    if (container_->parent() == &root)
        container_->bringToFront();
    else
        root.addChild(container_);
}

void Shell::closing() {
    game_->el("fade").visible(false);
    // Detached but kept, so the next playnow loads into the same container; it is null until the
    // menu is first entered.
    if (container_) container_->detach();
}

}  // namespace cg
