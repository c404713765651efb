// Player input without a plan, for robustness runs: presses, moves, releases and clicks at points
// or on named elements, ticks, Back and the app's activation and deactivation. The monkey draws
// them from a seeded generator; the play fuzz target decodes them from its input bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>

#include "platform/stage.h"

namespace cg::monkey {

enum class Kind { Press, Move, Release, Click, Tick, Back, Activate, Deactivate };

struct Input {
    Kind kind = Kind::Tick;
    // Pointer events go to the centre of the named element number `index` (counted in the
    // displayed game's tree, modulo their number; among the armed ones with `armedOnly`) when
    // `onElement`, else to (x, y).
    bool onElement = false;
    bool armedOnly = false;
    double x = 0, y = 0;
    unsigned index = 0;
    int ticks = 1;
};

// The next input from three bytes of `data`; false when fewer remain.
bool decode(const uint8_t*& data, size_t& size, Input& out);
// A random input, mostly pointer events, half of them on named elements.
Input draw(std::mt19937& rng);
// Applies the input to the stage; returns what it did, for a failure's account.
std::string apply(Stage& stage, const Input& in);

}  // namespace cg::monkey
