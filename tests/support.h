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
