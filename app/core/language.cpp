/*
 * Chooses the language of the texts and loads its catalog. startLanguage() takes the code asked
 * for or the one systemLanguage() derives from the environment, and useLanguage() puts it in use.
 * The catalog is state shared by the whole program, and English is what remains when no catalog is
 * set.
 */
#include "app/core/language.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "platform/catalog.h"

namespace cg {

std::string languageOf(const std::string& setting) {
    std::string code = setting.substr(0, setting.find_first_of("_-.@"));
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    // all_of also holds for an empty code, which the length test below turns away; "POSIX" fails
    // there too, with five letters.
    const bool letters =
        std::all_of(code.begin(), code.end(), [](unsigned char c) { return c >= 'a' && c <= 'z'; });
    // Only letters ever reach a file name.
    if (!letters || code.size() < 2 || code.size() > 3) return {};
    return code;
}

std::string systemLanguage(const char* lcAll, const char* lcMessages, const char* lang) {
    for (const char* s : {lcAll, lcMessages, lang}) {
        if (!s || !*s) continue;
        // The first setting that is given decides, as the C library's lookup does.
        const std::string code = languageOf(s);
        // A setting such as "C" means English here; the settings after it are not consulted.
        return code.empty() ? "en" : code;
    }
    return "en";
}

std::string useLanguage(const std::string& assetsDir, const std::string& code,
                        std::string& warning) {
    warning.clear();
    // Dropping the old catalog first means that each early return below leaves English in use,
    // even after another language was loaded.
    useCatalog(nullptr);
    const std::string lang = languageOf(code);
    if (lang.empty()) {
        warning = "'" + code + "' is not a language code (two or three letters); using English";
        return "en";
    }
    if (lang == "en") return lang;
    std::string error;
    auto catalog = Catalog::load(assetsDir + "/po/" + lang + ".po", error);
    if (!catalog) {
        warning = "no texts for language '" + lang + "' (" + error + "); using English";
        return "en";
    }
    useCatalog(std::move(catalog));
    return lang;
}

std::string startLanguage(const std::string& assetsDir, const std::string& asked,
                          std::string& warning) {
    const std::string code =
        asked.empty()
            ? systemLanguage(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"))
            : asked;
    const std::string used = useLanguage(assetsDir, code, warning);
    if (asked.empty()) warning.clear();
    return used;
}

}  // namespace cg
