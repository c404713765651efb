/*
 * Turns fuzz bytes or seeded random numbers into player input and applies it to a stage. decode()
 * and draw() only fill an Input; apply() alone touches the stage. The target element is looked up
 * when the input is applied, so an Input holds a number instead of a pointer that could go stale.
 */
#include "tools/monkey/input.h"

#include <vector>

namespace cg::monkey {

namespace {

constexpr Kind kKinds[] = {Kind::Press, Kind::Move, Kind::Release,  Kind::Click,
                           Kind::Tick,  Kind::Back, Kind::Activate, Kind::Deactivate};
// Indexed by the value of Kind, so the order must follow the enum.
constexpr const char* kNames[] = {"press", "move", "release",  "click",
                                  "tick",  "back", "activate", "deactivate"};

void collectNamed(Element& e, bool armedOnly, std::vector<Element*>& out) {
    if (!e.name().empty() && (e.armed() || !armedOnly)) out.push_back(&e);
    for (const auto& c : e.children()) collectNamed(*c, armedOnly, out);
}

// The game the player sees on top: the loaded recipe game while it is shown, else the shell.
Element* shownRoot(Stage& stage) {
    // A hosted game may be loaded without being on the stage; the input then goes to the shell.
    if (Game* g = stage.hosted(); g && stage.onStage(g->root())) return &g->root();
    return stage.shell() ? &stage.shell()->root() : nullptr;
}

}  // namespace

bool decode(const uint8_t*& data, size_t& size, Input& out) {
    if (size < 3) return false;
    const uint8_t op = data[0], a = data[1], b = data[2];
    data += 3;
    size -= 3;
    out = {};
    // One byte holds the kind and two flags. For 11, 11 % 8 = 3 is a click, 11 / 8 = 1 is odd and
    // aims at an element, and 11 / 16 = 0 admits unarmed ones.
    out.kind = kKinds[op % 8];
    out.onElement = (op / 8) % 2;
    out.armedOnly = (op / 16) % 2;
    out.x = a * 800.0 / 255;
    out.y = b * 600.0 / 255;
    out.index = a * 256u + b;
    out.ticks = 1 + a % 64;
    return true;
}

Input draw(std::mt19937& rng) {
    Input in;
    // Plain remainders of mt19937 give the same stream for a seed with every standard library,
    // which the standard distributions do not promise. Adding or moving a call to rng() changes
    // all later inputs.
    const unsigned r = rng() % 100;
    in.kind = r < 25   ? Kind::Press
              : r < 50 ? Kind::Move
              : r < 72 ? Kind::Release
              : r < 80 ? Kind::Click
              : r < 94 ? Kind::Tick
              : r < 96 ? Kind::Back
              : r < 98 ? Kind::Activate
                       : Kind::Deactivate;
    in.onElement = rng() % 2;
    in.armedOnly = rng() % 3 == 0;
    in.x = rng() % 8001 / 10.0;
    in.y = rng() % 6001 / 10.0;
    in.index = rng();
    in.ticks = rng() % 4 == 0 ? 1 + rng() % 90 : 1;
    return in;
}

std::string apply(Stage& stage, const Input& in) {
    std::string said = kNames[static_cast<int>(in.kind)];
    switch (in.kind) {
        case Kind::Tick:
            for (int i = 0; i < in.ticks; ++i) stage.tick();
            return said + " " + std::to_string(in.ticks);
        case Kind::Back:
            stage.key("back");
            return said;
        case Kind::Activate:
            stage.activate();
            return said;
        case Kind::Deactivate:
            stage.deactivate();
            return said;
        default:
            break;
    }
    // The drawn point stays in use when no element qualifies or the chosen one has empty bounds.
    double x = in.x, y = in.y;
    if (in.onElement) {
        std::vector<Element*> named;
        if (Element* root = shownRoot(stage)) collectNamed(*root, in.armedOnly, named);
        if (!named.empty()) {
            Element& e = *named[in.index % named.size()];
            const Box b = e.bounds();
            if (!b.empty) {
                x = (b.x0 + b.x1) / 2;
                y = (b.y0 + b.y1) / 2;
            }
            said += " on " + e.path();
        }
    }
    // A click is a press and a release at the same point, in that order and with no move between.
    if (in.kind == Kind::Press || in.kind == Kind::Click) stage.press(x, y);
    if (in.kind == Kind::Move) stage.move(x, y);
    if (in.kind == Kind::Release || in.kind == Kind::Click) stage.release(x, y);
    return said + " at " + std::to_string(x) + " " + std::to_string(y);
}

}  // namespace cg::monkey
