#include "kit/frames.h"

namespace cg {

const std::vector<RecipeFrame>& recipeFrames() {
    static const std::vector<RecipeFrame> frames = [] {
        const LinkButton store{"moregames"}, logo{"logoMc"};
        std::vector<RecipeFrame> f;
        f.push_back({.key = "bakedgarlicparmesanchicken",
                     .tmpl = Template::B,
                     .playButton = "playBut",
                     .firstScreen = "f1",
                     .intro = Intro::StepPanel,
                     .pressSound = "btns",
                     .rollSound = "btn",
                     .titleLinks = {store, logo},
                     .laterLinks = {store, logo},
                     .finalScreen = "endpage",
                     .replayButton = "replayBut",
                     .replayRollSound = "btn",
                     .passive = {"maskanim"}});
        f.push_back({.key = "barbecuemeatballs",
                     .tmpl = Template::B,
                     .playButton = "titlePanel/playBut",
                     .titlePanel = "titlePanel",
                     .firstScreen = "f1",
                     .intro = Intro::TitlePanel,
                     .pressSound = "btns",
                     .rollSound = "btn",
                     .titleLinks = {logo, {"titlePanel/moregames"}},
                     .laterLinks = {store, logo},
                     .replayButton = "replayBut",
                     .replayRollSound = "btn",
                     .passive = {"maskanim"}});
        f.push_back({.key = "chickencordonbleu",
                     .tmpl = Template::A,
                     .playButton = "playbut",
                     .firstScreen = "game1",
                     .intro = Intro::IrisAndDecos,
                     .pressSound = "btns",
                     .rollSound = "btn",
                     .linksPlaySound = false,
                     .titleLinks = {{"logoMc", LinkKind::Portal}, store},
                     .laterLinks = {{"logoMc", LinkKind::Portal}, store},
                     .relinkScreens = {"game1", "final"},
                     .finalScreen = "final",
                     .replayButton = "replayBut",
                     .replayRollSound = "btn",
                     .loops = {{"mixer", 2}, {"oil", 1}},
                     .passive = {"animmc"},
                     .returnSeconds = 0.3,
                     .returnEase = Ease::Linear});
        f.push_back({.key = "chickenpadthai",
                     .tmpl = Template::B,
                     .playButton = "playBut",
                     .firstScreen = "f1",
                     .intro = Intro::StepPanel,
                     .pressSound = "btns",
                     .rollSound = "btn",
                     .titleLinks = {store, logo},
                     .laterLinks = {store},
                     .replayButton = "replayBut",
                     .passive = {"maskanim"}});
        f.push_back({.key = "classicmacaronisalad",
                     .tmpl = Template::A,
                     .playButton = "playBut",
                     .firstScreen = "game1",
                     .intro = Intro::StepPanel,
                     .pressSound = "rollover",
                     .rollSound = "btn",
                     .titleLinks = {logo, store},
                     .laterLinks = {store, logo},
                     .relinkScreens = {"game1", "final"},
                     .finalScreen = "final",
                     .replayButton = "replayBut",
                     .replayRollSound = "btn",
                     .loops = {{"mixer", 2}},
                     .passive = {"maskanim", "animMc1"}});
        f.push_back({.key = "couscoussaladwithturkeyandarugula",
                     .tmpl = Template::B,
                     .playButton = "playBut",
                     .firstScreen = "f1",
                     .intro = Intro::StepPanel,
                     .pressSound = "btns",
                     .rollSound = "btn",
                     .titleLinks = {store, logo},
                     .laterLinks = {store},
                     .replayButton = "replayBut",
                     .passive = {"maskanim"}});
        f.push_back({.key = "creamycajunchickenpasta",
                     .tmpl = Template::C,
                     .playButton = "play_btn",
                     .firstScreen = "step1",
                     .intro = Intro::None,
                     .pressSound = "btn",
                     .rollSound = "btns",
                     .titleLinks = {logo, store},
                     .laterLinks = {store},
                     .relinkScreens = {"step8"},
                     .finalScreen = "step8",
                     .replayButton = "replay_btn",
                     .replayRollSound = "btns",
                     .passive = {"mask_mc"}});
        f.push_back({.key = "steakaupoivre",
                     .tmpl = Template::A,
                     .playButton = "playBut",
                     .firstScreen = "purchasePage",
                     .intro = Intro::Blinds,
                     .pressSound = "btn2",
                     .rollSound = "clicksnd",
                     .titleLinks = {logo, store},
                     .laterLinks = {store},
                     .finalScreen = "final",
                     .replayButton = "replayBut",
                     .replayRollSound = "clicksnd",
                     .passive = {"maskAnim"}});
        return f;
    }();
    return frames;
}

const RecipeFrame* recipeFrame(const std::string& key) {
    for (const RecipeFrame& f : recipeFrames())
        if (f.key == key) return &f;
    return nullptr;
}

}  // namespace cg
