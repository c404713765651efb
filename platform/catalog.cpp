/*
 * Turns the text of a PO file into a map from English strings to translations, and answers lookups
 * from one catalog held for the whole process. load() reads the bytes and hands them to parse(),
 * which goes line by line and stores an entry once a following entry, a comment or the end of the
 * text shows that it is complete. useCatalog() puts a catalog in use, and localized() falls back
 * to the English text whenever find() returns null.
 */
#include "platform/catalog.h"

#include <fstream>
#include <sstream>
#include <utility>

namespace cg {

namespace {

// Empty until useCatalog() fills it, which localized() takes as English.
std::shared_ptr<const Catalog>& current() {
    static std::shared_ptr<const Catalog> c;
    return c;
}

// A PO string literal: "..." with C escapes. False when it is not one.
bool literal(const std::string& s, size_t at, std::string& out) {
    while (at < s.size() && (s[at] == ' ' || s[at] == '\t')) ++at;
    if (at >= s.size() || s[at] != '"') return false;
    for (++at; at < s.size(); ++at) {
        char c = s[at];
        if (c == '"') {
            // Only blanks may follow the closing quote, so two strings on one line are refused.
            for (++at; at < s.size(); ++at)
                if (s[at] != ' ' && s[at] != '\t' && s[at] != '\r') return false;
            return true;
        }
        if (c == '\\') {
            if (++at >= s.size()) return false;
            switch (s[at]) {
                case 'n':
                    c = '\n';
                    break;
                case 't':
                    c = '\t';
                    break;
                case 'r':
                    c = '\r';
                    break;
                case '"':
                    c = '"';
                    break;
                case '\\':
                    c = '\\';
                    break;
                default:
                    return false;
            }
        }
        out += c;
    }
    return false;
}

}  // namespace

std::shared_ptr<const Catalog> Catalog::parse(const std::string& text, const std::string& file,
                                              std::string& error) {
    auto catalog = std::make_shared<Catalog>();
    std::istringstream in(text);
    // The entry being read: which string the next continuation line extends.
    std::string id, str, *into = nullptr;
    bool haveId = false, haveStr = false, fuzzy = false, plural = false;
    int idLine = 0, lineNo = 0;
    // Stores the finished entry and clears the state for the next. The header can be told only
    // here: its msgid is empty, but so is the first line of a long msgid continued on the lines
    // below. A repeated msgid replaces the earlier entry.
    auto flush = [&] {
        if (haveId && !id.empty() && !plural) catalog->entries_[id] = {str, idLine, fuzzy};
        id.clear(), str.clear(), into = nullptr;
        haveId = haveStr = fuzzy = plural = false;
    };
    auto bad = [&](const std::string& why) {
        error = file + ":" + std::to_string(lineNo) + ": " + why;
        return nullptr;
    };
    for (std::string line; std::getline(in, line);) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos) continue;
        if (line[start] == '#') {
            // A comment after a msgstr belongs to the next entry, so the finished one is stored
            // first; a later flush would wipe the fuzzy mark set below. Between msgid and msgstr
            // nothing is stored and the entry goes on.
            if (haveStr) flush();
            if (line.compare(start, 2, "#,") == 0 && line.find("fuzzy", start) != std::string::npos)
                fuzzy = true;
            continue;
        }
        if (line[start] == '"') {
            if (!into) return bad("a string outside an entry");
            if (!literal(line, start, *into)) return bad("malformed string");
            continue;
        }
        const size_t end = line.find_first_of(" \t", start);
        const std::string keyword = line.substr(start, end - start);
        const size_t rest = end == std::string::npos ? line.size() : end;
        std::string value;
        if (!literal(line, rest, value)) return bad("malformed string after " + keyword);
        if (keyword == "msgctxt") {
            if (haveStr) flush();
        } else if (keyword == "msgid") {
            if (haveStr) flush();
            if (haveId) return bad("msgid without msgstr");
            haveId = true;
            idLine = lineNo;
            id = value;
            into = &id;
            continue;
        } else if (keyword == "msgid_plural") {
            plural = true;
        } else if (keyword == "msgstr" || keyword.rfind("msgstr[", 0) == 0) {
            if (!haveId) return bad("msgstr without msgid");
            if (!haveStr) {
                haveStr = true;
                str = value;
                into = &str;
                continue;
            }
        } else {
            return bad("unknown keyword '" + keyword + "'");
        }
        into = nullptr;
    }
    // At the end of the text no later msgid is left to reveal the missing msgstr.
    if (haveId && !haveStr) return bad("msgid without msgstr");
    flush();
    return catalog;
}

std::shared_ptr<const Catalog> Catalog::load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), path, error);
}

const std::string* Catalog::find(const std::string& english) const {
    const auto it = entries_.find(english);
    if (it == entries_.end() || it->second.text.empty() || it->second.fuzzy) return nullptr;
    return &it->second.text;
}

void useCatalog(std::shared_ptr<const Catalog> catalog) {
    current() = std::move(catalog);
}

// Returns the argument itself or a text inside the catalog in use, so the reference must not
// outlive either: do not pass a temporary and keep the result, nor hold one across useCatalog().
const std::string& localized(const std::string& english) {
    const auto& c = current();
    if (!c) return english;
    const std::string* t = c->find(english);
    return t ? *t : english;
}

}  // namespace cg
