/*
 * Executes a line-based command language against a stage and answers in JSON, with "ok" and, on
 * failure, "error". run() strips comments and splits the words, and command() acts on the first of
 * them. Elements are named by paths from "shell" or "game", which resolve() reads and pathOf()
 * writes. Pointer and key commands go through the access layer, as a player's input would, and
 * time passes only in tick(), between the front end's hooks.
 */
#include "app/core/script.h"

#include <charconv>
#include <sstream>

#include "platform/json_depth.h"
#include "platform/number.h"
#include "platform/quote.h"

namespace cg {

namespace {

using nlohmann::json;

json fail(const std::string& error) {
    return {{"ok", false}, {"error", error}};
}
// Fields are written over the initial "ok", so a field of that name would replace it.
json okWith(json fields) {
    json r = {{"ok", true}};
    for (auto& [k, v] : fields.items()) r[k] = v;
    return r;
}

bool number(const std::string& s, double& out) {
    return parseNumber(s, out);
}

// The whole word must be a number that fits a long: "12x", "+5", an empty word and an overflow are
// all refused.
bool whole(const std::string& s, long& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end;
}

// The command's own text in a message.
std::string excerpt(std::string_view s) {
    return clip(s, 80);
}

json boxJson(const Box& b) {
    // An empty box has no corners worth giving, so it is null rather than four numbers.
    if (b.empty) return nullptr;
    return json::array({b.x0, b.y0, b.x1, b.y1});
}

// Collects descendants before the element itself, and later children before earlier ones.
void collectNamed(const Element& e, const std::string& name, std::vector<const Element*>& out) {
    const auto& kids = e.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) collectNamed(**it, name, out);
    if (e.name() == name) out.push_back(&e);
}

// Does `event` carry every field of `want` with the same value?
bool matches(const json& event, const json& want) {
    for (auto& [k, v] : want.items()) {
        // Fields that want does not mention are ignored: {"type":"sound"} matches any sound event,
        // and {} matches every event.
        auto it = event.find(k);
        if (it == event.end() || *it != v) return false;
    }
    return true;
}

}  // namespace

// Reads one line from the stream's buffer without letting it grow past the limit, however long the
// input is. False means that the input ended with nothing left to run.
bool readCommandLine(std::istream& in, std::string& line) {
    line.clear();
    std::streambuf* buf = in.rdbuf();
    if (!buf) return false;
    for (int c; (c = buf->sbumpc()) != std::char_traits<char>::eof();) {
        if (c == '\n') return true;
        // Keeps one character beyond the limit, by which run() can tell that the line was too
        // long; the rest is read and dropped, so the next call starts on a fresh line.
        if (line.size() <= kMaxCommandLine) line.push_back(static_cast<char>(c));
    }
    // sbumpc() does not set the stream's state, so the end is marked by hand. A last line without
    // a newline still counts.
    in.setstate(std::ios::eofbit);
    return !line.empty();
}

std::string answerLine(const json& answer) {
    // Bytes that are not valid UTF-8 are replaced, where the default would throw, and without
    // indentation the answer stays on one line.
    return answer.dump(-1, ' ', false, json::error_handler_t::replace);
}

Game* ScriptRunner::recipe() const {
    return stage_.hosted();
}

// Walks up to the top, then builds the path downwards. It starts afresh at the recipe's root, so
// an element inside a recipe reads "game/..." even when the shell is above it. Null, a removed
// element, or one outside both roots gives an empty path.
std::string ScriptRunner::pathOf(const Element* e) const {
    if (!e || e->removed()) return {};
    std::vector<const Element*> chain;
    for (const Element* at = e; at; at = at->parent()) chain.push_back(at);
    Game* shell = stage_.shell();
    Game* game = recipe();
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Element* at = *it;
        if (game && at == &game->root())
            path = "game";
        else if (shell && at == &shell->root())
            path = "shell";
        else if (!path.empty())
            path += "/" + at->name();
    }
    return path;
}

// The first part chooses the root and the others go down by child name. A part that is not found
// ends the walk with null, and empty parts are skipped, so "shell//a" is "shell/a".
Element* ScriptRunner::resolve(const std::string& path) const {
    std::stringstream in(path);
    std::string part;
    std::getline(in, part, '/');
    Element* at = nullptr;
    if (part == "shell" && stage_.shell())
        at = &stage_.shell()->root();
    else if (part == "game" && recipe())
        at = &recipe()->root();
    while (at && std::getline(in, part, '/'))
        if (!part.empty()) at = at->child(part);
    return at;
}

std::string ScriptRunner::shellState() const {
    Game* shell = stage_.shell();
    if (!shell) return "intro";
    const int f = shell->root().frame();
    // The shell's frame tells the states apart: before 39 is the intro, 39 itself the title, and
    // beyond it the menu or a recipe.
    if (f < 39) return "intro";
    if (f == 39) return "title";
    Game* game = recipe();
    // A recipe that is hosted but not on the stage still counts as the menu.
    return game && stage_.onStage(game->root()) ? "recipe" : "menu";
}

json ScriptRunner::state() const {
    Game* shell = stage_.shell();
    Game* game = recipe();
    // Keys are present even when there is nothing to tell, with null as the value, so a reader
    // need not test for them.
    json s = {{"shell", shellState()},
              {"shellFrame", shell ? shell->root().frame() : 0},
              {"recipe", nullptr},
              {"gameFrame", nullptr},
              {"screen", nullptr},
              {"volume", stage_.volume()},
              {"cursorVisible", stage_.cursorVisible()},
              {"dragging", nullptr},
              {"exited", stage_.exited()},
              {"assist", access_.assist().on()},
              {"lang", language},
              {"focus", nullptr}};
    if (Element* f = access_.focus().focused()) s["focus"] = pathOf(f);
    if (game) {
        s["recipe"] = game->key();
        s["gameFrame"] = game->root().frame();
        const std::string screen = game->screen();
        if (!screen.empty()) s["screen"] = screen;
    }
    if (Element* d = stage_.dragging()) s["dragging"] = pathOf(d);
    return s;
}

// The one place where scripts advance the stage; the hooks around it let a front end wait for the
// time and show the result.
void ScriptRunner::tick() {
    if (beforeTick) beforeTick();
    stage_.tick();
    if (afterTick) afterTick();
}

bool ScriptRunner::point(const std::vector<std::string>& w, size_t at, double& x, double& y,
                         std::string& error) const {
    // Two words that are both numbers are coordinates. A single word is a path, and stands for the
    // centre of its bounds: from 10 to 30 across gives x = 20.
    if (at + 2 == w.size() && number(w[at], x) && number(w[at + 1], y)) return true;
    if (at + 1 == w.size()) {
        Element* e = resolve(w[at]);
        if (!e) {
            error = "no element at " + excerpt(w[at]);
            return false;
        }
        const Box b = e->bounds();
        if (b.empty) {
            error = excerpt(w[at]) + " has no content to point at";
            return false;
        }
        x = (b.x0 + b.x1) / 2;
        y = (b.y0 + b.y1) / 2;
        return true;
    }
    error = "expected a point: X Y or a path";
    return false;
}

// Tests the words from at up to end. The return value says whether the condition could be read,
// and holds says whether it is true. A path that leads nowhere is not an error but a condition
// that does not hold, so until can wait for an element to appear.
bool ScriptRunner::condition(const std::vector<std::string>& w, size_t at, size_t end, bool& holds,
                             std::string& error) const {
    if (at >= end) {
        error = "expected a condition";
        return false;
    }
    const std::string& kind = w[at];
    const size_t n = end - at;
    auto element = [&](Element*& e) {
        if (n < 2) {
            error = excerpt(kind) + " needs a path";
            return false;
        }
        e = resolve(w[at + 1]);
        return true;
    };
    Element* e = nullptr;
    if (kind == "screen" && n == 2) {
        Game* game = recipe();
        holds = game && game->screen() == w[at + 1];
    } else if (kind == "state" && n == 2) {
        holds = shellState() == w[at + 1];
    } else if (kind == "frame" && n == 3) {
        long f = 0;
        if (!element(e)) return false;
        if (!whole(w[at + 2], f)) {
            error = "frame needs a number";
            return false;
        }
        holds = e && e->frame() == f;
    } else if (kind == "label" && n == 3) {
        if (!element(e)) return false;
        holds = e && e->label() && *e->label() == w[at + 2];
    } else if (n == 2 && (kind == "armed" || kind == "receptive" || kind == "visible" ||
                          kind == "hidden" || kind == "stopped")) {
        // With no element even "hidden" does not hold: it asks for an element that is there and
        // not visible.
        if (!element(e)) return false;
        if (!e)
            holds = false;
        else if (kind == "armed")
            holds = e->armed();
        else if (kind == "receptive")
            holds = e->receptive();
        else if (kind == "visible")
            holds = e->visible();
        else if (kind == "hidden")
            holds = !e->visible();
        else
            holds = !e->playing();
    } else {
        error = "unknown condition: " + excerpt(kind);
        return false;
    }
    return true;
}

// handled is false for a line with no command in it, and the result is then null. A line beyond
// the limit is refused before it is split, and counts as handled so that the caller sees the
// error.
json ScriptRunner::run(const std::string& line, bool& handled) {
    if (line.size() > kMaxCommandLine) {
        handled = true;
        return fail("a command line is at most " + std::to_string(kMaxCommandLine) +
                    " characters: " + excerpt(line));
    }
    // A # starts a comment wherever it stands, even inside the JSON of expect-event.
    const std::string text = line.substr(0, line.find('#'));
    std::stringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    handled = !words.empty();
    if (!handled) return {};
    // The rest is cut from the text, not joined from the words, since splitting would lose the
    // spacing inside a JSON string.
    const size_t restAt = text.find(words[0]) + words[0].size();
    return command(words, text.substr(restAt));
}

json ScriptRunner::command(const std::vector<std::string>& w, const std::string& rest) {
    const std::string& c = w[0];
    std::string error;
    if (c == "tick") {
        long n = 1;
        // whole() stores into n as part of the test, so a bare "tick" keeps the default of 1.
        if (w.size() > 2 || (w.size() == 2 && (!whole(w[1], n) || n < 0 || n > kMaxTicks)))
            return fail("usage: tick [N], N from 0 to " + std::to_string(kMaxTicks));
        for (long i = 0; i < n; ++i) tick();
        return okWith({{"tick", stage_.ticks()}});
    }
    if (c == "until") {
        size_t end = w.size();
        long limit = 10000;
        // In "until screen oven within 50" the last two words are the limit, and the condition
        // ends before them. Four words are the least that leave a condition in between.
        if (w.size() >= 4 && w[w.size() - 2] == "within") {
            if (!whole(w.back(), limit) || limit < 0 || limit > kMaxTicks)
                return fail("within needs a number from 0 to " + std::to_string(kMaxTicks));
            end = w.size() - 2;
        }
        bool holds = false;
        // The condition is tested before the first tick and again after the last. A limit of 0 is
        // thus a single test without a tick, and a limit of 50 allows 50 ticks and 51 tests.
        for (long i = 0;; ++i) {
            if (!condition(w, 1, end, holds, error)) return fail(error);
            if (holds) return okWith({{"tick", stage_.ticks()}});
            if (i >= limit) break;
            tick();
        }
        std::string cond;
        for (size_t i = 1; i < end; ++i) cond += (i > 1 ? " " : "") + w[i];
        return fail("condition '" + excerpt(cond) + "' did not hold within " +
                    std::to_string(limit) + " ticks");
    }
    if (c == "press" || c == "move" || c == "release" || c == "click") {
        double x = 0, y = 0;
        if (!point(w, 1, x, y, error)) return fail(error);
        // The glide comes before the event, so a front end's pointer has arrived when the press
        // lands.
        if (beforePointer) beforePointer(x, y);
        // The target's path is read before the handlers run, since they may remove it.
        std::string target;
        // The callback writes to a local variable, so it is taken off again below, before this
        // block returns. A click may report twice, in which case the later target is the one
        // answered.
        stage_.onTarget = [&](Element* t) { target = pathOf(t); };
        TapAssist& pointer = access_.assist();
        // A click is a press and a release at the same point with no tick in between.
        if (c == "press" || c == "click") pointer.press(x, y);
        if (c == "move") pointer.move(x, y);
        if (c == "release" || c == "click") pointer.release(x, y);
        stage_.onTarget = nullptr;
        return okWith({{"target", target.empty() ? json(nullptr) : json(target)}});
    }
    if (c == "key") {
        if (w.size() != 2) return fail("usage: key NAME");
        access_.key(w[1]);
        return okWith(json::object());
    }
    if (c == "activate" || c == "deactivate") {
        if (w.size() != 1) return fail("usage: " + c);
        if (c == "activate")
            stage_.activate();
        else
            stage_.deactivate();
        return okWith(json::object());
    }
    if (c == "find") {
        if (w.size() != 2) return fail("usage: find NAME");
        std::vector<const Element*> found;
        collectNamed(stage_.root(), w[1], found);
        json paths = json::array();
        for (const Element* e : found) {
            // An element outside the shell and the recipe has no path that resolve() could read
            // back, so it is left out.
            const std::string p = pathOf(e);
            if (!p.empty()) paths.push_back(p);
        }
        return okWith({{"paths", paths}});
    }
    if (c == "get") {
        if (w.size() != 2) return fail("usage: get PATH");
        Element* e = resolve(w[1]);
        if (!e) return fail("no element at " + excerpt(w[1]));
        return okWith({{"name", e->name()},
                       {"frame", e->frame()},
                       {"frames", e->frames()},
                       {"label", e->label() ? json(*e->label()) : json(nullptr)},
                       {"playing", e->playing()},
                       {"visible", e->visible()},
                       {"x", e->x()},
                       {"y", e->y()},
                       {"armed", e->armed()},
                       {"receptive", e->receptive()},
                       {"innerTransparent", e->innerTransparent()},
                       {"bounds", boxJson(e->bounds())}});
    }
    if (c == "state") return okWith(state());
    if (c == "events") {
        json list = json::array();
        for (auto& e : log_.events) list.push_back(e);
        // Reading the events empties the log, so a later expect-event sees just what came after.
        log_.events.clear();
        return okWith({{"events", list}});
    }
    if (c == "diag") {
        json list = json::array();
        for (auto& d : stage_.takeDiagnostics()) list.push_back(d);
        return okWith({{"diagnostics", list}});
    }
    if (c == "snapshot") {
        if (w.size() != 2) return fail("usage: snapshot FILE");
        // The hook belongs to the front end; one that sets none still answers the command with an
        // error.
        if (!snapshot) return fail("snapshot is not available here");
        if (!snapshot(w[1], error)) return fail(error);
        return okWith(json::object());
    }
    // Checks for walkthroughs and scenario scripts.
    if (c == "expect") {
        bool holds = false;
        if (!condition(w, 1, w.size(), holds, error)) return fail(error);
        // rest still begins with the space after the command word, so the message needs none of
        // its own.
        if (!holds) return fail("expected" + excerpt(rest));
        return okWith(json::object());
    }
    if (c == "expect-event" || c == "expect-no-event") {
        // The JSON library parses, copies and prints nested values by recursion.
        if (jsonDepthBeyond(rest, kMaxEventDepth) != std::string_view::npos)
            return fail(c + ": the object nests deeper than " + std::to_string(kMaxEventDepth) +
                        " levels");
        // Parsing without exceptions gives a discarded value for malformed text, which is answered
        // with the usage line.
        const json want = json::parse(rest, nullptr, false);
        if (want.is_discarded() || !want.is_object()) return fail("usage: " + c + " {JSON object}");
        int count = 0;
        // The events stay in the log, so several checks can look at the same ones in any order.
        for (const auto& e : log_.events) count += matches(e, want);
        if (c == "expect-event" && count == 0) return fail("no event like " + excerpt(want.dump()));
        if (c == "expect-no-event" && count > 0)
            return fail("unexpected event like " + excerpt(want.dump()));
        return okWith({{"count", count}});
    }
    if (c == "expect-no-diag") {
        // Taking the diagnostics removes them from the stage, so a failure here is not reported
        // again by the next check.
        auto d = stage_.takeDiagnostics();
        if (!d.empty()) return fail("diagnostics: " + json(d).dump());
        return okWith(json::object());
    }
    return fail("unknown command: " + excerpt(c));
}

}  // namespace cg
