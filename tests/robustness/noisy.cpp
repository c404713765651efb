// Plays a walkthrough with a player's noise woven in before each press or click on the recipe
// game: taps on empty places, presses on things not yet due dragged to an empty place, the sound
// toggle twice, and the due item dragged and let go far from where it belongs. None of it is a
// step of the game: after each burst the game must be as it was (frames, playing, visibility,
// arming, receptiveness, the screen; positions may differ, a missed item flies home) and the
// walkthrough must still finish. The events the noise caused are taken out of the log, so that
// the walkthrough's checks see only its own.
//   noisy-walkthrough ASSETS_DIR WALKTHROUGH [SEED]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/core/app.h"
#include "app/core/script.h"

namespace {

using cg::Element;

std::vector<std::string> wordsOf(const std::string& line) {
    std::istringstream in(line.substr(0, line.find('#')));
    std::vector<std::string> w;
    for (std::string s; in >> s;) w.push_back(s);
    return w;
}

void collect(Element& e, std::vector<Element*>& out) {
    out.push_back(&e);
    for (const auto& c : e.children()) collect(*c, out);
}

// What the player could tell apart on the screen, apart from where things stand and how far a
// running animation has got.
std::vector<std::string> fingerprint(cg::ScriptRunner& runner, cg::Stage& stage) {
    std::vector<std::string> out;
    std::vector<Element*> all;
    collect(stage.root(), all);
    for (Element* e : all) {
        // An animation that runs on may have started again from its frame 1: only a stopped
        // element's frame is the game's state.
        std::ostringstream s;
        s << runner.pathOf(e);
        if (e->playing())
            s << " playing";
        else
            s << " frame " << e->frame();
        s << (e->visible() ? "" : " hidden") << (e->armed() ? " armed" : "")
          << (e->receptive() ? "" : " unreceptive") << (e->innerTransparent() ? " whole" : "");
        out.push_back(s.str());
    }
    std::sort(out.begin(), out.end());
    auto state = runner.state();
    state.erase("shellFrame");
    out.push_back(state.dump());
    return out;
}

struct Noise {
    cg::Stage& stage;
    cg::ScriptRunner& runner;
    std::mt19937 rng;
    std::vector<std::string> said;
    int taps = 0, notDues = 0, toggles = 0, misses = 0;

    Element* gameRoot() const { return &runner.recipe()->root(); }
    bool empty(double x, double y) const { return stage.pick(x, y) == gameRoot(); }
    // A place where a press meets nothing but the game itself, away from (fx, fy) when asked.
    bool emptyPlace(double& x, double& y, double fx = -1e9, double fy = -1e9, double far = 0) {
        for (int i = 0; i < 200; ++i) {
            x = 5 + rng() % 790;
            y = 5 + rng() % 590;
            if (empty(x, y) && std::hypot(x - fx, y - fy) >= far) return true;
        }
        return false;
    }
    static bool centre(Element* e, double& x, double& y) {
        if (!e) return false;
        const cg::Box b = e->bounds();
        x = (b.x0 + b.x1) / 2;
        y = (b.y0 + b.y1) / 2;
        return !b.empty;
    }
    static bool armedWithin(const Element* e) {
        for (; e; e = e->parent())
            if (e->armed()) return true;
        return false;
    }

    void tap() {
        double x, y;
        if (!emptyPlace(x, y)) return;
        stage.press(x, y);
        stage.release(x, y);
        ++taps;
        said.push_back("tap at " + std::to_string(int(x)) + " " + std::to_string(int(y)));
    }
    // A press on something that is not due dragged to an empty place. The handlers tell what was
    // pressed by its instance name, so nothing that shares its name with an armed element or
    // with the step's target is taken, nor anything inside an armed element.
    void notDue(const std::string& due) {
        std::vector<Element*> all;
        collect(*gameRoot(), all);
        std::vector<std::string> taken = {due.substr(due.rfind('/') + 1)};
        for (Element* e : all)
            if (e->armed()) taken.push_back(e->name());
        std::shuffle(all.begin(), all.end(), rng);
        for (Element* e : all) {
            double x, y, ex, ey;
            if (e->name().empty() || !centre(e, x, y)) continue;
            Element* hit = stage.pick(x, y);
            if (hit == gameRoot() || armedWithin(hit)) continue;
            if (std::find(taken.begin(), taken.end(), hit->name()) != taken.end()) continue;
            if (due.rfind(runner.pathOf(hit) + "/", 0) == 0) continue;
            if (!emptyPlace(ex, ey)) return;
            stage.press(x, y);
            stage.move((x + ex) / 2, (y + ey) / 2);
            stage.move(ex, ey);
            stage.release(ex, ey);
            ++notDues;
            said.push_back("press on " + runner.pathOf(hit) + " let go at an empty place");
            return;
        }
    }
    void soundTwice() {
        Element* toggle = runner.recipe()->find("snd_mc").get();
        double x, y;
        if (!toggle || !toggle->visible() || !centre(toggle, x, y)) return;
        for (Element* hit = stage.pick(x, y); hit; hit = hit->parent())
            if (hit == toggle) {
                for (int i = 0; i < 2; ++i) {
                    stage.press(x, y);
                    stage.release(x, y);
                }
                ++toggles;
                said.push_back("the sound toggle twice");
                return;
            }
    }
    // The due item picked up and let go where neither it nor the pointer meets the step's drop
    // place: a miss. A sticky drag stays on the pointer after that (`sticky`), as if picked up by
    // the step's own press.
    bool dueFarAway(const std::string& due, const std::string& dropAt, bool& sticky,
                    std::string& error) {
        double x, y;
        if (!centre(runner.resolve(due), x, y) || !runner.resolve(dropAt)) return true;
        stage.press(x, y);
        Element* item = stage.dragging();
        if (!item) {
            error = "the press on " + due + " carries nothing: not a drag to make noise with";
            return false;
        }
        const cg::Box held = item->bounds(), zone = runner.resolve(dropAt)->bounds();
        double fx = x, fy = y;
        for (int i = 0; i < 200; ++i) {
            double ex, ey;
            if (!emptyPlace(ex, ey)) break;
            cg::Box there = held;
            there.x0 += ex - x - 40;
            there.x1 += ex - x + 40;
            there.y0 += ey - y - 40;
            there.y1 += ey - y + 40;
            if (!there.overlaps(zone) && !zone.contains(ex, ey)) {
                fx = ex;
                fy = ey;
                break;
            }
        }
        if (fx == x && fy == y) {
            error = "no place to let " + due + " go away from " + dropAt;
            return false;
        }
        stage.move(fx, fy);
        stage.release(fx, fy);
        sticky = stage.dragging() != nullptr;
        ++misses;
        said.push_back(due + " let go far from " + dropAt +
                       (sticky ? " (it stays on the pointer)" : ""));
        return true;
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: noisy-walkthrough ASSETS_DIR WALKTHROUGH [SEED]\n");
        return 2;
    }
    std::ifstream file(argv[2]);
    std::vector<std::string> lines;
    for (std::string l; std::getline(file, l);) lines.push_back(l);
    if (lines.empty()) {
        std::fprintf(stderr, "noisy-walkthrough: cannot read %s\n", argv[2]);
        return 2;
    }
    cg::HeadlessServices services("x86");
    auto stage = cg::makeStage(argv[1], services.services(), &services.log);
    stage->startShell();
    cg::ScriptRunner runner(*stage, services.log);
    Noise noise{*stage, runner, std::mt19937(argc > 3 ? std::stoul(argv[3]) : 1), {}};
    int bursts = 0;
    for (size_t n = 0; n < lines.size(); ++n) {
        const auto w = wordsOf(lines[n]);
        const bool step = w.size() == 2 && (w[0] == "press" || w[0] == "click");
        if (step && runner.recipe() && stage->onStage(runner.recipe()->root()) &&
            !stage->dragging() && runner.resolve(w[1])) {
            // The step's drop place: the release that follows a press elsewhere.
            std::string dropAt;
            for (size_t k = n + 1; w[0] == "press" && k < lines.size(); ++k) {
                const auto v = wordsOf(lines[k]);
                if (v.empty() || v[0] == "expect" || v[0] == "until" || v[0] == "events" ||
                    v[0] == "move")
                    continue;
                if (v[0] == "release" && v.size() == 2 && v[1] != w[1]) dropAt = v[1];
                break;
            }
            const auto events = services.log.events;
            noise.said.clear();
            auto check = [&](const std::vector<std::string>& before) {
                const auto after = fingerprint(runner, *stage);
                const auto diags = stage->takeDiagnostics();
                if (after == before && diags.empty()) return true;
                std::fprintf(stderr,
                             "noisy-walkthrough: line %zu (%s): the noise changed the game:\n",
                             n + 1, lines[n].c_str());
                for (const auto& s : noise.said) std::fprintf(stderr, "  noise: %s\n", s.c_str());
                for (const auto& d : diags) std::fprintf(stderr, "  diagnostic: %s\n", d.c_str());
                std::vector<std::string> gone, came;
                std::set_difference(before.begin(), before.end(), after.begin(), after.end(),
                                    std::back_inserter(gone));
                std::set_difference(after.begin(), after.end(), before.begin(), before.end(),
                                    std::back_inserter(came));
                for (const auto& s : gone) std::fprintf(stderr, "  was: %s\n", s.c_str());
                for (const auto& s : came) std::fprintf(stderr, "  now: %s\n", s.c_str());
                return false;
            };
            const auto before = fingerprint(runner, *stage);
            noise.tap();
            noise.notDue(w[1]);
            noise.soundTwice();
            noise.tap();
            if (!check(before)) return 1;
            bool sticky = false;
            std::string error;
            if (!dropAt.empty() && !noise.dueFarAway(w[1], dropAt, sticky, error)) {
                std::fprintf(stderr, "noisy-walkthrough: line %zu: %s\n", n + 1, error.c_str());
                return 1;
            }
            if (!sticky && !check(before)) return 1;
            services.log.events = events;
            ++bursts;
            // The player holds the item already, as the step's press would have left it.
            if (sticky) continue;
        }
        bool handled = false;
        const auto r = runner.run(lines[n], handled);
        if (handled && !r.value("ok", false)) {
            std::fprintf(stderr, "noisy-walkthrough: line %zu (%s): %s\n", n + 1, lines[n].c_str(),
                         r.value("error", std::string()).c_str());
            for (const auto& s : noise.said) std::fprintf(stderr, "  last noise: %s\n", s.c_str());
            return 1;
        }
    }
    if (auto d = stage->takeDiagnostics(); !d.empty()) {
        std::fprintf(stderr, "noisy-walkthrough: diagnostic: %s\n", d[0].c_str());
        return 1;
    }
    std::printf(
        "noisy-walkthrough: %s finished with %d bursts of noise: %d taps on empty places, "
        "%d presses on things not due, %d sound toggles twice, %d due items let go far "
        "away\n",
        argv[2], bursts, noise.taps, noise.notDues, noise.toggles, noise.misses);
    return 0;
}
