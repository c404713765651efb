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

TEST(TapAssist, EveryWalkthroughCooksWithTapsAlone) {
    for (const char* key : kRecipes) {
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
}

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

TEST(KeyboardFocus, OneRecipeOfEachTemplateCooksWithKeysAlone) {
    for (const char* key : {"chickencordonbleu", "chickenpadthai", "creamycajunchickenpasta"}) {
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
        EXPECT_GT(pressed, 30) << key;
        EXPECT_EQ(run("state")["shell"], "menu") << key;
        EXPECT_FALSE(run("state")["assist"].get<bool>());
        EXPECT_EQ(run.stage->takeDiagnostics(), std::vector<std::string>()) << key;
    }
}

}  // namespace
}  // namespace cg::test
