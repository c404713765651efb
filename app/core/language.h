// The player's language: asked for with `--lang CODE` (or `?lang=CODE` on the web), else the
// system's (LC_ALL, LC_MESSAGES, LANG), else English; its catalog is `<assets>/po/CODE.po`.
#pragma once

#include <string>

namespace cg {

// The language code a setting names: "de_DE.UTF-8" and "de-AT" give "de"; "", "C" and "POSIX"
// give "". A code is two or three letters; anything else gives "".
std::string languageOf(const std::string& setting);
// The first of the settings that names a language, or "en".
std::string systemLanguage(const char* lcAll, const char* lcMessages, const char* lang);

// Draws texts in the language from now on and returns the code in use: the language's own when
// its catalog loads, else "en" with the reason in `warning`.
std::string useLanguage(const std::string& assetsDir, const std::string& code,
                        std::string& warning);

// What a front end starts with: the language asked for, or else the system's, in use. Only a
// language asked for and not available is worth a warning; the system's falls back silently.
std::string startLanguage(const std::string& assetsDir, const std::string& asked,
                          std::string& warning);

}  // namespace cg
