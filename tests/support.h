// Test support: a headless stage running an in-memory movie with a controller made of a lambda.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/core/app.h"
#include "platform/stage.h"

namespace cg::test {

struct LambdaController : Controller {
    std::function<void(Game&)> fn;
    void attach(Game& g) override {
        if (fn) fn(g);
    }
};

inline std::shared_ptr<const Movie> parseOrFail(const std::string& text) {
    std::string error;
    auto m = parseMovie(text, "fixture.movie", error);
    EXPECT_TRUE(m) << error;
    return m;
}

// A stage with recording services and one game whose logic is `attach`.
struct Fixture {
    explicit Fixture(const std::string& movieText, std::function<void(Game&)> attach = {},
                     const std::string& key = "fixture")
        : services("x86") {
        stage = std::make_unique<Stage>(
            ".", services.services(),
            [attach](const std::string&) {
                auto c = std::make_unique<LambdaController>();
                c->fn = attach;
                return c;
            },
            &services.log);
        movie = parseOrFail(movieText);
        if (movie) game = stage->run(key, movie);
    }
    Ref el(const std::string& path) const { return game->find(path); }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) stage->tick();
    }

    HeadlessServices services;
    std::unique_ptr<Stage> stage;
    std::shared_ptr<const Movie> movie;
    Game* game = nullptr;
};

}  // namespace cg::test

#include <map>

#include "app/core/script.h"
#include "kit/recipe_game.h"

namespace cg::test {

// The whole app on the built assets, driven by driver commands.
struct AppRun {
    explicit AppRun(const std::string& arch = "x86",
                    const std::string& assets = COOKGAME_ASSETS_DIR,
                    ControllerFactory controllers = appControllers())
        : services(arch) {
        stage = makeStage(assets, services.services(), &services.log, std::move(controllers));
        stage->startShell();
        runner = std::make_unique<ScriptRunner>(*stage, services.log);
    }
    // Runs one command and expects it to succeed.
    nlohmann::json operator()(const std::string& command) {
        bool handled = false;
        auto r = runner->run(command, handled);
        EXPECT_TRUE(r.value("ok", false)) << command << " -> " << r.dump();
        return r;
    }
    // The events since the last call, as "type" or "type:name" strings.
    std::vector<std::string> events() {
        std::vector<std::string> out;
        for (const auto& e : services.log.events) {
            std::string s = e.value("type", "");
            if (e.contains("name")) s += ":" + e["name"].get<std::string>();
            if (e.contains("url")) s += ":" + e["url"].get<std::string>();
            out.push_back(s);
        }
        services.log.events.clear();
        return out;
    }
    HeadlessServices services;
    std::unique_ptr<Stage> stage;
    std::unique_ptr<ScriptRunner> runner;
};

// The menu's button of each recipe, by key.
inline const std::map<std::string, std::string>& recipeButtons() {
    static const std::map<std::string, std::string> buttons = {
        {"chickenpadthai", "chicken"},           {"barbecuemeatballs", "bbq"},
        {"bakedgarlicparmesanchicken", "baked"}, {"chickencordonbleu", "cordon"},
        {"classicmacaronisalad", "macaroni"},    {"couscoussaladwithturkeyandarugula", "couscous"},
        {"creamycajunchickenpasta", "creamy"},   {"steakaupoivre", "steak"},
    };
    return buttons;
}

// A recipe game open on its title, reached through the menu by its button, from where a test
// enters the screen it needs.
struct RecipeRun : AppRun {
    explicit RecipeRun(const std::string& button) {
        (*this)("until state title within 200");
        (*this)("click shell/playBut");
        (*this)("click shell/" + button);
        (*this)("tick");
    }
    Game& game() const { return *runner->recipe(); }
    Element& el(const std::string& path) const {
        Element* e = game().find(path).get();
        EXPECT_NE(e, nullptr) << path;
        return *e;
    }
    void enter(const std::string& screen) {
        game().gotoScreen(screen);
        (*this)("expect screen " + screen);
    }
    // The stage position of an element's origin.
    Point at(const std::string& path) const {
        double x = 0, y = 0;
        el(path).toStage().apply(x, y);
        return {x, y};
    }
    void pointer(const char* what, Point p) {
        (*this)(std::string(what) + " " + std::to_string(p.x) + " " + std::to_string(p.y));
    }
    // Carries an element onto a drop zone: pressed, moved over the zone, released there.
    void drop(const std::string& pressed, const std::string& zone) {
        (*this)("press game/" + pressed);
        (*this)("move game/" + zone);
        (*this)("release game/" + zone);
    }
};

}  // namespace cg::test
