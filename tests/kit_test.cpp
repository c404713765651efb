// The frame every recipe game shares, on the real movies: title screens and their intro effects,
// music and the sound toggle, effect sounds, link buttons, replay, and a game replaced by another.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "kit/frames.h"
#include "kit/recipe_game.h"
#include "tests/support.h"

namespace cg::test {
namespace {

// Opened links show up in the event list as "link:" followed by the address, so they can be
// compared like sounds.
const char* kStore = "link:https://apps.example.com/developer/cookgame-studio";

// The shell's button for each recipe key.
const std::map<std::string, std::string>& kButtons = recipeButtons();

// Plays the shell to its menu and opens a recipe's title screen.
void openRecipe(AppRun& app, const std::string& key) {
    // Waits up to 200 ticks for the shell's title, since its play button is clicked next.
    app("until state title within 200");
    app("click shell/playBut");
    // Reading the events also empties the list, so what a caller reads afterwards starts with the
    // click on the recipe's button.
    app.events();
    app("click shell/" + kButtons.at(key));
    // The click only asks for the movie; it is attached on the next tick, and the recipe state
    // holds from then on.
    app("tick");
    app("expect state recipe");
}

// Returns v.size() when the string is absent. A caller comparing two positions has to check first
// that the later one is really there.
size_t indexOf(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) - v.begin();
}

int count(const std::vector<std::string>& v, const std::string& s) {
    return static_cast<int>(std::count(v.begin(), v.end(), s));
}

TEST(Frame, EveryTitleScreenStopsAllSoundsThenStartsItsMusic) {
    for (const auto& [key, f] : recipeFrames()) {
        SCOPED_TRACE(f.key);
        AppRun app;
        app("until state title within 200");
        app("click shell/playBut");
        app.events();
        app("click shell/" + kButtons.at(f.key));
        // Up to the tick nothing of the new game has run, so the load request is the only event.
        EXPECT_EQ(app.events(), std::vector<std::string>{"load"});
        app("tick");
        EXPECT_EQ(app.runner->recipe()->key(), f.key);
        const auto heard = app.events();
        // Without this check a missing "sound:bg" would get the index one past the end, and the
        // order check below would pass for the wrong reason. A missing "stopAllSounds" fails that
        // check by itself.
        ASSERT_LT(indexOf(heard, "sound:bg"), heard.size());
        EXPECT_LT(indexOf(heard, "stopAllSounds"), indexOf(heard, "sound:bg"));
        app("expect frame game/snd_mc 1");
        app("expect armed game/snd_mc");
        app("expect-no-diag");
    }
}

TEST(Frame, TheMusicStartsWithLoopCount1000) {
    AppRun app;
    app("until state title within 200");
    app("click shell/playBut");
    app("click shell/creamy");
    app("tick");
    // The short event names used elsewhere, such as "sound:bg", leave out the loop count, so this
    // asks the driver to match the event's fields.
    app(R"(expect-event {"type":"sound","name":"bg","loops":1000})");
}

TEST(Frame, IntroEffects) {
    struct Case {
        const char* key;
        std::vector<std::string> checks;  // after the title's first tick
    };
    // The checks of a case run in order on one app, so their ticks add up. For chickencordonbleu,
    // openRecipe's tick and 22 more leave animmc visible, and one further tick hides it. For
    // steakaupoivre the same happens with 28 and one.
    const Case cases[] = {
        {"bakedgarlicparmesanchicken",
         {"expect frame game/maskanim 2", "until stopped game/maskanim within 20",
          "expect frame game/maskanim 14"}},
        {"chickenpadthai", {"expect frame game/maskanim 2"}},
        {"classicmacaronisalad", {"expect frame game/maskanim 2"}},
        {"couscoussaladwithturkeyandarugula", {"expect frame game/maskanim 2"}},
        {"barbecuemeatballs", {"expect frame game/maskanim 2", "expect frame game/titlePanel 1"}},
        {"chickencordonbleu",
         {"expect visible game/animmc", "expect frame game/decoFood/deco1 2",
          "expect frame game/decoFood/deco4 2", "tick 22", "expect visible game/animmc", "tick 1",
          "expect hidden game/animmc"}},
        {"steakaupoivre",
         {"expect visible game/maskAnim", "tick 28", "expect visible game/maskAnim", "tick 1",
          "expect hidden game/maskAnim"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        AppRun app;
        openRecipe(app, c.key);
        for (const auto& check : c.checks) app(check);
    }
}

TEST(Frame, PlayButtonsLinksAndTheirSounds) {
    for (const auto& [key, f] : recipeFrames()) {
        SCOPED_TRACE(f.key);
        AppRun app;
        openRecipe(app, f.key);
        // A title panel plays before its buttons can be used, so recipes that have one wait for it
        // to stop. The events are cleared afterwards to leave out the intro's sounds.
        if (!f.titlePanel.empty()) app("until stopped game/" + f.titlePanel + " within 100");
        app.events();
        for (const LinkButton& link : f.titleLinks) {
            // Moving to the far corner first makes the next move a fresh entry onto the button,
            // which is what sets off the roll-over sound.
            app("move 799 599");
            app("move game/" + link.name);
            EXPECT_EQ(app.events(), std::vector<std::string>{"sound:" + f.rollSound}) << link.name;
            app("click game/" + link.name);
            app("click game/" + link.name);
            const auto heard = app.events();
            // The expected address depends only on the kind of link: its campaign text is the same
            // for every recipe, not built from the recipe's key.
            const std::string url =
                link.kind == LinkKind::Store
                    ? kStore
                    : "link:https://games.example.com/?utm_medium=brandedgames_external&"
                      "utm_campaign=chickencordonbleu&utm_source=host&utm_content=ingame";
            EXPECT_EQ(count(heard, url), 2) << link.name << " opens once per click";
            EXPECT_EQ(count(heard, "sound:" + f.pressSound), f.linksPlaySound ? 2 : 0) << link.name;
        }
        app("move 799 599");
        app("move game/" + f.playButton);
        EXPECT_EQ(app.events(), std::vector<std::string>{"sound:" + f.rollSound});
        app("click game/" + f.playButton);
        // The pointer already rests on the button, so the click adds the press sound and no second
        // roll-over.
        EXPECT_EQ(app.events(), std::vector<std::string>{"sound:" + f.pressSound});
        app("expect screen " + f.firstScreen);
        app("expect-no-diag");
    }
}

TEST(Frame, TheBarbecueTitlePanelsButtonsAreLiveFromItsFrame50) {
    AppRun app;
    openRecipe(app, "barbecuemeatballs");
    // Before frame 50 these clicks must have no effect: the title stays and no store link opens.
    app("click game/titlePanel/playBut");
    app("click game/titlePanel/moregames");
    app("expect screen title");
    // Each count also empties the list, so the later counts of 1 belong to a single click each.
    EXPECT_EQ(count(app.events(), kStore), 0);
    app("click game/logoMc");
    EXPECT_EQ(count(app.events(), kStore), 1) << "logoMc is live from the start";
    app("until frame game/titlePanel 50 within 60");
    app("click game/titlePanel/moregames");
    EXPECT_EQ(count(app.events(), kStore), 1);
    app("click game/titlePanel/playBut");
    app("expect screen f1");
}

TEST(Frame, TheSoundToggleStopsTheMusicAndSkipsEffectsUntilTurnedOn) {
    AppRun app;
    openRecipe(app, "chickenpadthai");
    app.events();
    app("click game/snd_mc/snd1_mc");
    // The toggle itself makes no click sound: stopping the music is the whole effect.
    EXPECT_EQ(app.events(), std::vector<std::string>{"stopSound:bg"});
    app("expect frame game/snd_mc 2");
    app("move game/moregames");
    app("click game/moregames");
    EXPECT_EQ(app.events(), std::vector<std::string>{kStore}) << "effects are skipped while off";
    app("click game/snd_mc/snd1_mc");
    // The button sounds passed over while the sound was off must not turn up now; only the music
    // starts again.
    EXPECT_EQ(app.events(), std::vector<std::string>{"sound:bg"}) << "skipped, not delayed";
    app(R"(expect frame game/snd_mc 1)");
    app("click game/playBut");
    // The click brings the pointer onto the button first, so the roll-over sound comes before the
    // press sound.
    EXPECT_EQ(app.events(), (std::vector<std::string>{"sound:btn", "sound:btns"}));
}

TEST(Frame, AReplacedGamesToggleIsGone) {
    AppRun app;
    app("until state title within 200");
    app("click shell/playBut");
    app("click shell/creamy");
    // Both loads are asked for before any tick, so the later one must win and leave a single child
    // in the container.
    app("click shell/chicken");  // before the first covers the menu: it replaces the first
    app("tick");
    EXPECT_EQ(app.runner->recipe()->key(), "chickenpadthai");
    EXPECT_EQ(app.stage->shell()->find("container").get()->children().size(), 1u);
    app.events();
    app("click game/snd_mc/snd1_mc");
    app("click game/snd_mc/snd1_mc");
    // Two clicks give exactly one stop and one start. A toggle left over from the replaced game
    // would add events of its own.
    EXPECT_EQ(app.events(), (std::vector<std::string>{"stopSound:bg", "sound:bg"}));
}

// A recipe reduced to its title and a final screen with the replay button, beside the real shell.
const char* kTwoScreens = R"({
  "format": "cookgame-movie/1", "root": "main",
  "sounds": {"bg": "sounds/bg-chickenpadthai.wav", "btn": "sounds/btn.wav", "btns": "sounds/btns.wav"},
  "symbols": {
    "main": {"frames": 2, "labels": {"title": 1, "f1": 2}, "children": [
      {"name": "playBut", "symbol": "button", "frames": [1, 1], "x": 400, "y": 300},
      {"name": "moregames", "symbol": "button", "x": 100, "y": 500},
      {"name": "logoMc", "symbol": "button", "frames": [1, 1], "x": 100, "y": 100},
      {"name": "replayBut", "symbol": "button", "frames": [2, 2], "x": 400, "y": 300},
      {"name": "snd_mc", "symbol": "toggle", "x": 700, "y": 50},
      {"name": "maskanim", "symbol": "panel", "frames": [1, 1]}
    ]},
    "panel": {"frames": 21, "stops": [14, 21]},
    "button": {"art": [{"shapes": [{"rect": [-60, -25, 120, 50], "fill": "#3366cc"}]}]},
    "toggle": {"frames": 2, "children": [{"name": "snd1_mc", "symbol": "button"}]}
  }
})";

// An assets folder with the real shell and, as pad thai's movie, the two screens above.
std::filesystem::path twoScreenAssets(const char* name) {
    namespace fs = std::filesystem;
    // Each test passes its own folder name, so that one test removing its folder does not touch
    // another's files.
    const fs::path dir = fs::temp_directory_path() / name;
    fs::create_directories(dir);
    // Overwriting lets the copy succeed when an earlier run left its folder behind.
    for (const char* f : {"shell.movie", "settings.json"})
        fs::copy_file(fs::path(COOKGAME_ASSETS_DIR) / f, dir / f,
                      fs::copy_options::overwrite_existing);
    std::ofstream(dir / "chickenpadthai.movie") << kTwoScreens;
    return dir;
}

TEST(Frame, ReplayClosesTheGameAndTheMenuWorksAgain) {
    namespace fs = std::filesystem;
    const fs::path dir = twoScreenAssets("cookgame-replay-test");
    // The fixture has none of pad thai's screens: the shared frame alone runs it.
    AppRun app("x86", dir.string(), [](const std::string& key) -> std::unique_ptr<Controller> {
        // Pad thai gets the plain shared controller, while the shell and the other keys keep the
        // app's own.
        if (key == "chickenpadthai") return std::make_unique<RecipeGame>(key);
        return appControllers()(key);
    });
    openRecipe(app, "chickenpadthai");
    app("click game/playBut");
    app("expect screen f1");
    app("expect armed game/replayBut");
    app.events();
    app("move game/replayBut");
    EXPECT_EQ(app.events(), std::vector<std::string>{})
        << "pad thai's replay has no roll-over sound";
    app("click game/replayBut");
    const auto heard = app.events();
    EXPECT_EQ(count(heard, "closing"), 1);
    // The sound toggle and the menu rely on different events: replay reports that the game is
    // closing but must not silence the music.
    EXPECT_EQ(count(heard, "stopAllSounds"), 0) << "replay leaves the music playing";
    app("expect state menu");
    app("expect hidden shell/fade");
    // Opening the same recipe again shows that replay left the menu usable: the fade, hidden on
    // the return, comes back and the title runs once more.
    app("click shell/chicken");
    app("expect visible shell/fade");
    app("tick");
    app("expect screen title");
    app("expect-no-diag");
    fs::remove_all(dir);
}

// A row naming a step the recipe never registered is reported once the row runs, and the rest of
// the screen goes on: the game is not lost for it.
TEST(Rows, AStepNoRecipeRegisteredIsADiagnosticNotACrash) {
    const std::filesystem::path dir = twoScreenAssets("cookgame-step-test");
    // Static because the game is given a pointer to the rows, which must stay valid for as long as
    // the app runs. It also lets the lambda use them without a capture.
    static const Rows rows{.entries = {{.screen = "f1",
                                        .step = "forgotten",
                                        .arms = {"replayBut"},
                                        .hint = {},
                                        .handlers = Handlers::None}}};
    AppRun app("x86", dir.string(), [](const std::string& key) -> std::unique_ptr<Controller> {
        if (key == "chickenpadthai") return std::make_unique<RecipeGame>(key, &rows);
        return appControllers()(key);
    });
    openRecipe(app, "chickenpadthai");
    app("click game/playBut");
    app("expect screen f1");
    // The row's arms must take effect even though its step cannot be found.
    app("expect armed game/replayBut");
    // (The fixture has no step panel on `f1`, which pad thai's frame opens: a diagnostic too.)
    const std::string diag = app("diag")["diagnostics"].dump();
    // Looks for a piece of the text, because the list holds other diagnostics as well.
    EXPECT_NE(diag.find("no step 'forgotten'"), std::string::npos) << diag;
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace cg::test
