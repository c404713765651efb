// Catalog: the texts of one language, read from a gettext PO file (msgid: the English text as the
// movies hold it; msgstr: the same text in the language). The renderer looks every text up in the
// catalog in use when it draws it; a text the catalog lacks, or leaves empty, shows in English.
#pragma once

#include <map>
#include <memory>
#include <string>

namespace cg {

class Catalog {
  public:
    // Parses a PO file's text; null, with a message naming the file and line, when malformed.
    // The header (the empty msgid) and plural entries are left out.
    static std::shared_ptr<const Catalog> parse(const std::string& text, const std::string& file,
                                                std::string& error);
    static std::shared_ptr<const Catalog> load(const std::string& path, std::string& error);

    // The translation of an English text, or null when it is missing, empty or marked fuzzy.
    const std::string* find(const std::string& english) const;
    // Every entry read, empty translations included, with the line of its msgid.
    struct Entry {
        std::string text;
        int line = 0;
        bool fuzzy = false;
    };
    const std::map<std::string, Entry>& entries() const { return entries_; }

  private:
    std::map<std::string, Entry> entries_;
};

// The catalog the renderer draws texts from; null for English.
void useCatalog(std::shared_ptr<const Catalog> catalog);
// The text as the player reads it in the language in use.
const std::string& localized(const std::string& english);

}  // namespace cg
