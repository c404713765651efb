// cookgame-po: the texts the player reads, for translators. `extract` lists every text of the
// movies (and those the runtime draws itself) as a PO template; `check` warns of each text a
// language's catalog lacks or leaves empty (it shows in English); `update` adds those texts to the
// catalog with empty translations, for a translator to fill.
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/catalog.h"
#include "platform/movie.h"
#include "platform/overlay.h"

namespace {

// One text and the places it appears in. The set drops repeats, so a text used ten times in one
// movie names that movie once, and it gives the names in sorted order.
struct Text {
    std::string english;
    std::set<std::string> movies;
};

int usage(std::ostream& out, int code) {
    out << "usage: cookgame-po extract [-o FILE] MOVIE...\n"
           "       cookgame-po check CATALOG.po MOVIE...\n"
           "       cookgame-po update CATALOG.po MOVIE...\n";
    return code;
}

std::string base(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Every text in the order first met: movie by movie, symbol by symbol.
bool texts(const std::vector<std::string>& movies, std::vector<Text>& out) {
    // Maps each text to its index in out. The new index is out.size() before the push, so the
    // third new text gets 2 and lands in slot 2; the two must stay in step.
    std::map<std::string, size_t> at;
    auto add = [&](const std::string& s, const std::string& where) {
        if (s.empty()) return;
        auto [it, fresh] = at.try_emplace(s, out.size());
        if (fresh) out.push_back({s, {}});
        out[it->second].movies.insert(where);
    };
    for (const std::string& path : movies) {
        std::string error;
        auto movie = cg::loadMovieFile(path, error);
        // The reason is printed here, so callers only return 1. By then out may already hold the
        // texts of earlier movies.
        if (!movie) {
            std::cerr << "cookgame-po: " << error << "\n";
            return false;
        }
        for (const auto& [name, symbol] : movie->symbols)
            for (const cg::ArtItem& item : symbol.art)
                for (const cg::Shape& shape : item.shapes)
                    if (shape.kind == cg::ShapeKind::Text) add(shape.text, base(path));
    }
    // Added last, so the runtime's own text follows those of the movies; if a movie holds it too,
    // this only adds another origin to the same entry.
    add(cg::kAssistMarker, "the game itself");
    return true;
}

// Makes a PO string literal. The backslash and the quote are escaped along with newline and tab;
// other bytes, UTF-8 among them, pass through unchanged.
std::string quoted(const std::string& s) {
    std::string q = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\')
            q += '\\', q += c;
        else if (c == '\n')
            q += "\\n";
        else if (c == '\t')
            q += "\\t";
        else
            q += c;
    }
    return q + "\"";
}

// The leading newline puts a blank line before each entry, so it can follow the header in extract
// as well as the end of an existing catalog in update.
void entry(std::ostream& out, const Text& t) {
    out << "\n#:";
    for (const std::string& m : t.movies) out << " " << m;
    out << "\nmsgid " << quoted(t.english) << "\nmsgstr \"\"\n";
}

int extract(const std::vector<std::string>& args) {
    std::string outPath;
    std::vector<std::string> movies;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "-o" && i + 1 < args.size())
            outPath = args[++i];
        else
            movies.push_back(args[i]);
    }
    if (movies.empty()) return usage(std::cerr, 2);
    std::vector<Text> list;
    if (!texts(movies, list)) return 1;
    // Built in memory once every movie has loaded, so a movie that fails leaves an earlier
    // template at outPath as it was.
    std::ostringstream out;
    out << "# The texts of cookgame that the player reads, made by cookgame-po extract.\n"
           "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n";
    for (const Text& t : list) entry(out, t);
    if (outPath.empty()) {
        std::cout << out.str();
        return 0;
    }
    std::ofstream file(outPath, std::ios::binary);
    file << out.str();
    if (!file) {
        std::cerr << "cookgame-po: cannot write " << outPath << "\n";
        return 1;
    }
    return 0;
}

int checkOrUpdate(const std::string& command, const std::vector<std::string>& args) {
    if (args.size() < 2) return usage(std::cerr, 2);
    const std::string& po = args[0];
    std::string error;
    auto catalog = cg::Catalog::load(po, error);
    if (!catalog) {
        std::cerr << "cookgame-po: error: " << error << "\n";
        return 1;
    }
    std::vector<Text> list;
    if (!texts({args.begin() + 1, args.end()}, list)) return 1;
    // Points into list, which must not grow or move from here on.
    std::vector<const Text*> missing;
    for (const Text& t : list) {
        const auto& entries = catalog->entries();
        const auto it = entries.find(t.english);
        // A text counts as done only if the catalog has an entry and find yields a translation for
        // it; what remains is absent, fuzzy or empty.
        if (it != entries.end() && catalog->find(t.english)) continue;
        if (command == "check") {
            const int line = it == entries.end() ? 0 : it->second.line;
            const char* why = it == entries.end() ? "no translation of"
                              : it->second.fuzzy  ? "a fuzzy translation of"
                                                  : "an empty translation of";
            std::cerr << po << ":" << line << ": warning: " << why << " " << quoted(t.english)
                      << " (" << *t.movies.begin() << "); it shows in English\n";
        }
        // Only absent texts are appended. An empty or fuzzy entry already stands in the file, and
        // another would repeat its msgid.
        if (it == entries.end()) missing.push_back(&t);
    }
    if (command == "update" && !missing.empty()) {
        // Append mode leaves the translator's existing work in place.
        std::ofstream out(po, std::ios::app | std::ios::binary);
        for (const Text* t : missing) entry(out, *t);
        if (!out) {
            std::cerr << "cookgame-po: cannot write " << po << "\n";
            return 1;
        }
        std::cerr << po << ": " << missing.size() << " texts added to translate\n";
    }
    // Warnings do not change the exit status: check returns 0 even when texts lack a translation.
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage(std::cerr, 2);
    const std::string command = argv[1];
    const std::vector<std::string> args(argv + 2, argv + argc);
    if (command == "--help" || command == "-h") return usage(std::cout, 0);
    if (command == "extract") return extract(args);
    if (command == "check" || command == "update") return checkOrUpdate(command, args);
    return usage(std::cerr, 2);
}
