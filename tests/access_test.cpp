// Play without dragging and with a keyboard: every walkthrough rewritten into taps cooks its
// recipe with the tap assist on, and one recipe of each template cooks from the menu to replay
// with keys alone. The adapters' own rules are checked on small fixtures.
#include <algorithm>
#include <fstream>
#include <sstream>

#include "support.h"

namespace cg::test {
namespace {

const char* const kRecipes[] = {
    "bakedgarlicparmesanchicken", "barbecuemeatballs",
    "chickencordonbleu",          "chickenpadthai",
    "classicmacaronisalad",       "couscoussaladwithturkeyandarugula",
    "creamycajunchickenpasta",    "steakaupoivre",
};

std::string byKey(const testing::TestParamInfo<const char*>& info) {
    return info.param;
}

std::vector<std::string> walkthrough(const std::string& key) {
    std::ifstream in(std::string(COOKGAME_SOURCE_DIR) + "/recipes/" + key + "/walkthrough");
    EXPECT_TRUE(in) << key;
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line.substr(0, line.find('#')));
    std::vector<std::string> w;
    for (std::string s; in >> s;) w.push_back(s);
    return w;
}

bool pointerCommand(const std::string& c) {
    return c == "press" || c == "release" || c == "move" || c == "click";
}

// A walkthrough as a player who only taps plays it: every press and every release becomes a tap
// where it was (a press and its release at one place, one tap), moves go. Checks made while the
// pointer was on its way wait for the next tap; those of a drag's way there are gone, as a tap
// has no way there.
std::vector<std::string> tapsOnly(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    std::vector<std::string> waiting;
    bool moved = false, down = false, waits = false;
    std::string last;
    for (const std::string& line : lines) {
        const auto w = words(line);
        if (w.empty() || !pointerCommand(w[0])) {
            if (waits && !w.empty() && w[0].rfind("expect", 0) == 0)
                waiting.push_back(line);
            else
                out.push_back(line);
            continue;
        }
        std::string point;
        for (size_t i = 1; i < w.size(); ++i) point += (i > 1 ? " " : "") + w[i];
        if (w[0] == "move") {
            moved = waits = true;
            last = "move " + point;
            continue;
        }
        const bool endsDrag = w[0] == "release" && down && moved;
        const bool sameTap = w[0] == "release" && last == "press " + point;
        last = w[0] + " " + point;
        if (w[0] == "press") {
            down = true;
            moved = false;
        } else {
            down = false;
        }
        if (sameTap) continue;
        out.push_back("click " + point);
        if (!endsDrag) out.insert(out.end(), waiting.begin(), waiting.end());
        waiting.clear();
        waits = false;
    }
    return out;
}

// Runs one line of a script; false (and a failure) when its command fails.
bool step(AppRun& run, const std::string& line, const std::string& what) {
    bool handled = false;
    const auto r = run.runner->run(line, handled);
    const bool ok = !handled || r.value("ok", false);
    EXPECT_TRUE(ok) << what << ": " << line << " -> " << r.dump();
    return ok;
}

void runAll(AppRun& run, const std::vector<std::string>& lines, const std::string& what) {
    for (const std::string& line : lines)
        if (!step(run, line, what)) return;
    EXPECT_EQ(run.stage->takeDiagnostics(), std::vector<std::string>()) << what;
}

// A screen with a drag item, a drop zone (a hot spot), a switch to tap, an armed element under a
// cover, one parked off the stage, one not armed, and the instruction panel.
const char* kScreen = R"({
  "format": "cookgame-movie/1", "stage": {"width": 800, "height": 600}, "fps": 30, "root": "main",
  "symbols": {
    "main": {"children": [
      {"name": "inst", "symbol": "panel", "x": 200, "y": 10},
      {"name": "zone", "symbol": "spot", "x": 500, "y": 250},
      {"name": "switch", "symbol": "box", "x": 300, "y": 100},
      {"name": "idle", "symbol": "box", "x": 700, "y": 100},
      {"name": "parked", "symbol": "box", "x": 1000, "y": 300},
      {"name": "under", "symbol": "box", "x": 300, "y": 500},
      {"name": "cover", "symbol": "box", "x": 300, "y": 500},
      {"name": "item", "symbol": "box", "x": 100, "y": 300}
    ]},
    "panel": {"art": [{"shapes": [{"text": "Drop it", "box": [0, 0, 400, 60]}]}]},
    "box": {"art": [{"shapes": [{"rect": [-30, -30, 60, 60], "fill": "#aa5500"}]}]},
    "spot": {"art": [{"shapes": [{"rect": [0, 0, 100, 100], "fill": "#ff000000"}]}]}
  }
})";

// What the game sees, a word an event: "press item", "move", "release item" (the element under
// the pointer: while dragged, the item itself). A press on the item drags it; a release over the
// zone drops it there, and a miss sends it home, or leaves it on the pointer in a sticky drag.
struct Screen : Fixture {
    explicit Screen(bool sticky = false)
        : Fixture(kScreen, [this, sticky](Game& g) { attach(g, sticky); }), access(*stage) {
        access.keepClear = {"inst"};
    }
    void attach(Game& g, bool sticky) {
        g.script("", 1, [this, &g, sticky](Element& root) {
            for (const char* n : {"item", "switch", "parked", "under"})
                root.child(n)->setArmed(true);
            g.on(PointerKind::Press, "p", [this](Element* t) {
                seen.push_back("press " + t->name());
                if (t->name() == "item") stage->startDrag(*t);
            });
            g.on(PointerKind::Move, "m", [this](Element*) { seen.push_back("move"); });
            g.on(PointerKind::Release, "r", [this, sticky](Element* t) {
                seen.push_back("release " + t->name());
                if (!stage->dragging()) return;
                const bool hit = overlaps(el("item"), el("zone"));
                if (hit || !sticky) stage->stopDrag();
                if (!hit && !sticky) el("item").moveTo(100, 300);
            });
        });
    }
    // What the game saw since the last call; a run of moves is one "move".
    std::vector<std::string> take() {
        std::vector<std::string> out;
        out.swap(seen);
        out.erase(std::unique(out.begin(), out.end()), out.end());
        return out;
    }
    void tap(double x, double y) {
        access.assist().press(x, y);
        access.assist().release(x, y);
    }
    std::vector<std::string> seen;
    Access access;
};

using Seen = std::vector<std::string>;

TEST(TapAssist, ATapPicksUpAndTheNextPutsDownWhereItWas) {
    for (bool sticky : {false, true}) {
        Screen s(sticky);
        TapAssist& a = s.access.assist();
        a.setOn(true);
        s.tap(100, 300);
        EXPECT_EQ(s.take(), Seen({"press item"}));
        EXPECT_EQ(a.carried(), s.el("item").get());
        s.tap(300, 100);  // away from the zone: a miss
        EXPECT_EQ(s.take(), Seen({"move", "release item"}));
        EXPECT_EQ(a.carried() != nullptr, sticky) << sticky;
        if (!sticky) {
            s.tap(300, 100);
            EXPECT_EQ(s.take(), Seen({"press switch", "release switch"})) << "a tap again";
            s.tap(100, 300);
            EXPECT_EQ(s.take(), Seen({"press item"}));
        }
        s.tap(550, 300);
        EXPECT_EQ(s.take(), Seen({"move", "release item"})) << sticky;
        EXPECT_FALSE(a.carried());
        EXPECT_FALSE(s.stage->dragging());
        EXPECT_TRUE(overlaps(s.el("item"), s.el("zone")));
    }
}

TEST(TapAssist, ARealDragAndEverythingWithItOffPassUnchanged) {
    for (bool on : {false, true}) {
        Screen s;
        TapAssist& a = s.access.assist();
        a.setOn(on);
        a.press(100, 300);
        a.move(104, 302);  // a hand's tremor
        a.move(300, 300);
        a.release(550, 300);
        EXPECT_EQ(s.take(), Seen({"press item", "move", "release item"})) << on;
        EXPECT_FALSE(s.stage->dragging());
        s.tap(550, 300);
        EXPECT_EQ(s.take(), on ? Seen({"press item"}) : Seen({"press item", "release item"}));
    }
}

TEST(TapAssist, TurnedOffWhileCarryingPutsTheItemDownWhereThePointerIs) {
    Screen s;
    s.access.key("f2");
    EXPECT_TRUE(s.access.assist().on());
    EXPECT_TRUE(s.access.overlay().assist);
    s.tap(100, 300);
    s.access.assist().move(200, 200);
    s.take();
    s.access.key("f2");
    EXPECT_EQ(s.take(), Seen({"move", "release item"}));
    EXPECT_FALSE(s.stage->dragging());
    EXPECT_FALSE(s.access.overlay().assist);
}

TEST(KeyboardFocus, StopsOnWhatAPressReachesInReadingOrderAndCarriesToAPlace) {
    Screen s;
    KeyboardFocus& f = s.access.focus();
    std::vector<std::string> names;
    for (const auto& stop : f.stops()) names.push_back(stop.element->name());
    // Not the unarmed, the parked or the covered.
    EXPECT_EQ(names, Seen({"switch", "item"}));
    EXPECT_EQ(f.focused(), nullptr);
    for (const char* key : {"tab", "tab", "tab", "shift+tab"}) s.access.key(key);
    EXPECT_EQ(f.focused(), s.el("item").get());
    // The ring goes round the focus and never over the instruction.
    const Overlay o = s.access.overlay();
    EXPECT_TRUE(o.ring);
    EXPECT_EQ(o.focus.x0, s.el("item").bounds().x0);
    ASSERT_EQ(o.keepClear.size(), 1u);
    EXPECT_EQ(o.keepClear[0].y0, s.el("inst").bounds().y0);

    s.access.key("enter");  // with the assist off, the keyboard still picks up
    EXPECT_EQ(s.take(), Seen({"press item"}));
    ASSERT_TRUE(f.carrying());
    EXPECT_EQ(f.focused(), nullptr);
    bool zone = false;
    for (const auto& stop : f.stops()) {
        EXPECT_NE(stop.element, s.el("item").get());
        zone = zone || stop.element == s.el("zone").get();
    }
    EXPECT_TRUE(zone);
    for (int i = 0; i < 10 && f.focused() != s.el("zone").get(); ++i) s.access.key("tab");
    ASSERT_EQ(f.focused(), s.el("zone").get());
    EXPECT_TRUE(overlaps(s.el("item"), s.el("zone")));  // the item went with the focus
    s.access.key("space");
    EXPECT_EQ(s.take(), Seen({"move", "release item"}));
    EXPECT_FALSE(s.stage->dragging());
    EXPECT_TRUE(overlaps(s.el("item"), s.el("zone")));
}

class TapsAlone : public testing::TestWithParam<const char*> {};

TEST_P(TapsAlone, TheWalkthroughCooksWithTheAssist) {
    const char* key = GetParam();
    const auto taps = tapsOnly(walkthrough(key));
    ASSERT_TRUE(std::none_of(taps.begin(), taps.end(), [](const std::string& l) {
        const auto w = words(l);
        return !w.empty() && (w[0] == "press" || w[0] == "release" || w[0] == "move");
    }));
    AppRun run;
    run("key f2");
    EXPECT_TRUE(run("state")["assist"].get<bool>());
    runAll(run, taps, key);
    EXPECT_EQ(run("state")["shell"], "menu") << key;
}

INSTANTIATE_TEST_SUITE_P(EveryRecipe, TapsAlone, testing::ValuesIn(kRecipes), byKey);

TEST(TapAssist, TapsAloneDoNotCookWithoutIt) {
    AppRun run;
    bool failed = false;
    for (const std::string& line : tapsOnly(walkthrough("chickencordonbleu"))) {
        bool handled = false;
        const auto r = run.runner->run(line, handled);
        if (handled && !r.value("ok", false)) {
            failed = true;
            break;
        }
    }
    EXPECT_TRUE(failed);
    run.stage->takeDiagnostics();
}

// The stop the keyboard should choose for a tap on `path`: the element itself, else one inside
// it, else one holding it, else one whose middle lies on it.
int rank(const ScriptRunner& runner, const KeyboardFocus::Stop& s, const std::string& path) {
    const std::string at = runner.pathOf(s.element);
    if (at == path) return 0;
    if (at.rfind(path + "/", 0) == 0) return 1;
    if (path.rfind(at + "/", 0) == 0) return 2;
    Element* target = runner.resolve(path);
    return target && target->bounds().contains(s.x, s.y) ? 3 : 9;
}

// Tabs to the best stop for a tap on `path` and presses Enter: keys only.
void keyTo(AppRun& run, const std::string& path, const std::string& what) {
    KeyboardFocus& focus = run.runner->access().focus();
    const auto stops = focus.stops();
    const KeyboardFocus::Stop* best = nullptr;
    for (const auto& s : stops)
        if (!best || rank(*run.runner, s, path) < rank(*run.runner, *best, path)) best = &s;
    ASSERT_TRUE(best && rank(*run.runner, *best, path) < 9)
        << what << ": nothing the keyboard reaches taps " << path;
    for (size_t i = 0; i <= stops.size() && focus.focused() != best->element; ++i) run("key tab");
    ASSERT_EQ(focus.focused(), best->element) << what << ": " << path;
    run("key enter");
}

class KeysAlone : public testing::TestWithParam<const char*> {};

TEST_P(KeysAlone, TheRecipeCooksFromTheMenuToReplay) {
    const char* key = GetParam();
    AppRun run;
    int pressed = 0;
    for (const std::string& line : tapsOnly(walkthrough(key))) {
        const auto w = words(line);
        if (w.size() == 2 && w[0] == "click") {
            keyTo(run, w[1], key + (": " + line));
            ++pressed;
            continue;
        }
        if (!step(run, line, key)) return;
    }
    EXPECT_GT(pressed, 30);
    EXPECT_EQ(run("state")["shell"], "menu");
    EXPECT_FALSE(run("state")["assist"].get<bool>());
    EXPECT_EQ(run.stage->takeDiagnostics(), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Recipes, KeysAlone, testing::ValuesIn(kRecipes), byKey);

// The title, the menu, the sound toggle and Back, with keys alone.
TEST(KeyboardFocus, TitleMenuSoundToggleAndBack) {
    AppRun run("ARM");
    run("until state title within 200");
    run("key tab");
    EXPECT_EQ(run("state")["focus"], "shell/playBut");
    run("key enter");
    run("until state menu");
    run("key tab");
    EXPECT_EQ(run("state")["focus"], "shell/chicken");  // the first recipe, top left
    run("key right");
    EXPECT_EQ(run("state")["focus"], "shell/bbq");
    run("key left");
    run("key space");
    run("until screen title within 10");
    run.events();
    for (int i = 0; i < 10 && run("state")["focus"] != "game/snd_mc"; ++i) run("key tab");
    ASSERT_EQ(run("state")["focus"], "game/snd_mc");
    run("key enter");
    run("expect frame game/snd_mc 2");
    EXPECT_EQ(run.events(), std::vector<std::string>({"stopSound:bg"}));
    run("key enter");
    run("expect frame game/snd_mc 1");
    run("key escape");
    EXPECT_TRUE(run("state")["exited"].get<bool>());
    EXPECT_EQ(run.stage->takeDiagnostics(), std::vector<std::string>());
}

}  // namespace
}  // namespace cg::test
