/*
 * Offers a key to the stage, the assist or the focus by its name, and reads the assist and the
 * focus back into an overlay for one picture.
 */
#include "platform/access.h"

#include <algorithm>

namespace cg {

namespace {

bool shown(const Element& e) {
    for (const Element* at = &e; at; at = at->parent())
        if (!at->visible()) return false;
    return true;
}

void named(const Element& e, const std::vector<std::string>& names, std::vector<Box>& out) {
    // A hidden element cuts off its whole subtree, visible children included.
    if (!e.visible()) return;
    if (std::find(names.begin(), names.end(), e.name()) != names.end()) out.push_back(e.bounds());
    for (const auto& c : e.children()) named(*c, names, out);
}

}  // namespace

void Access::key(const std::string& name) {
    if (name == "escape" || name == "back")
        stage_.key("back");
    else if (name == "f2")
        assist_.toggle();
    else if (!focus_.key(name))
        stage_.key(name);
}

Overlay Access::overlay() const {
    Overlay o;
    o.assist = assist_.on();
    if (Element* f = focus_.focused()) {
        o.ring = true;
        o.focus = f->bounds();
        // named() looks only downward from the root, so shown() first rules out a hidden ancestor.
        if (Game* g = f->game(); g && shown(g->root())) named(g->root(), keepClear, o.keepClear);
    }
    return o;
}

}  // namespace cg
