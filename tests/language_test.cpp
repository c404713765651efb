// Play in your language: the player's language from the command line or the system, the PO
// catalogs as they are read, and every shipped translation holding its text's box.
#include <filesystem>
#include <set>
#include <sstream>

#include "app/core/language.h"
#include "platform/cairo/cairo_canvas.h"
#include "platform/catalog.h"
#include "platform/overlay.h"
#include "support.h"

namespace cg::test {
namespace {

// Each code names a catalog, po/<code>.po under the assets folder, that the box test below loads
// and measures. A translation whose code is not listed here goes unmeasured.
const char* const kLanguages[] = {"de", "fr", "es"};

TEST(Language, FromTheSettingOrTheSystem) {
    struct Case {
        const char* setting;
        const char* code;
    };
    // A region after '_' or '-', an encoding after '.' and a modifier after '@' are dropped, and
    // capitals are lowered: "ES" gives "es". The C and POSIX locales name no language and give "".
    // So does anything that is not a short code, such as "english" or a path with "../", because
    // the code becomes part of a file name.
    for (const Case& c : {Case{"de_DE.UTF-8", "de"}, Case{"fr-CA", "fr"}, Case{"ES", "es"},
                          Case{"C", ""}, Case{"POSIX", ""}, Case{"", ""}, Case{"../x", ""},
                          Case{"de/../../etc", ""}, Case{"english", ""}, Case{"sr@latin", "sr"}})
        EXPECT_EQ(languageOf(c.setting), c.code) << c.setting;
    // The arguments are ranked: the first that holds a value decides, so "fr_FR" wins over
    // "de_DE". Null and "" both count as not set, and when nothing names a language the result is
    // "en".
    EXPECT_EQ(systemLanguage(nullptr, "fr_FR", "de_DE"), "fr");
    EXPECT_EQ(systemLanguage("es_ES.UTF-8", "fr_FR", "de_DE"), "es");
    EXPECT_EQ(systemLanguage("", nullptr, "de_AT"), "de");
    EXPECT_EQ(systemLanguage(nullptr, nullptr, "C.UTF-8"), "en");
    EXPECT_EQ(systemLanguage(nullptr, nullptr, nullptr), "en");
}

TEST(Language, UnknownOrMissingFallsBackToEnglish) {
    std::string warning;
    // The chosen language is state that localized() reads without being told, so the order of the
    // calls matters: each localized() check sees the language of the last useLanguage().
    EXPECT_EQ(useLanguage(COOKGAME_ASSETS_DIR, "de", warning), "de");
    EXPECT_EQ(localized("Play"), "Spielen");
    EXPECT_EQ(localized("a text no movie has"), "a text no movie has");
    // After German was in use, an unknown code must also drop the German texts. Returning "en"
    // while "Play" still read "Spielen" would leave the game half switched, so both are checked.
    EXPECT_EQ(useLanguage(COOKGAME_ASSETS_DIR, "xx", warning), "en");
    EXPECT_NE(warning.find("'xx'"), std::string::npos) << warning;
    EXPECT_EQ(localized("Play"), "Play");
    // A path in place of a code gets its own warning, different from the one for a well-formed
    // code that has no catalog.
    EXPECT_EQ(useLanguage(COOKGAME_ASSETS_DIR, "../../etc/passwd", warning), "en");
    EXPECT_NE(warning.find("not a language code"), std::string::npos) << warning;
}

TEST(Catalog, ReadsEntriesAndLeavesGapsInEnglish) {
    std::string error;
    // The sample holds one entry for each rule: a header with an empty msgid, strings continued
    // over several lines, escaped quotes and newlines, an entry not yet translated, one marked
    // fuzzy, and one with a context.
    auto c = Catalog::parse(R"(# header
msgid ""
msgstr ""
"Language: de\n"

#: a.movie
msgid "Play"
msgstr "Spielen"

msgid ""
"Add the "
"cheese"
msgstr "Käse "
"dazugeben"

msgid "Say \"hi\"\n"
msgstr "Sag \"hallo\"\n"

msgid "Empty"
msgstr ""

#, fuzzy
msgid "Guess"
msgstr "Raten"

msgctxt "menu"
msgid "Chill"
msgstr "Kühlen"
)",
                            "de.po", error);
    ASSERT_TRUE(c) << error;
    ASSERT_TRUE(c->find("Play"));
    EXPECT_EQ(*c->find("Play"), "Spielen");
    ASSERT_TRUE(c->find("Add the cheese"));
    EXPECT_EQ(*c->find("Add the cheese"), "Käse dazugeben");
    ASSERT_TRUE(c->find("Say \"hi\"\n"));
    EXPECT_EQ(*c->find("Say \"hi\"\n"), "Sag \"hallo\"\n");
    // The context "menu" takes no part in the key: the text is found by its msgid alone.
    EXPECT_EQ(*c->find("Chill"), "Kühlen");
    // Null tells the caller to keep the English text. An empty msgstr must not come back as "",
    // which would blank the text on the stage; a fuzzy entry is a guess still to be confirmed; the
    // empty msgid belongs to the header.
    EXPECT_EQ(c->find("Empty"), nullptr);
    EXPECT_EQ(c->find("Guess"), nullptr);
    EXPECT_EQ(c->find(""), nullptr);
    EXPECT_EQ(c->entries().at("Play").line, 7);
}

TEST(Catalog, MalformedFilesNameTheLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    for (const Case& c :
         {Case{"msgid \"a\"\nmsgstr \"b", "x.po:2: malformed string after msgstr"},
          Case{"msgstr \"b\"\n", "x.po:1: msgstr without msgid"},
          Case{"msgid \"a\"\n\n", "x.po:2: msgid without msgstr"},
          Case{"msgid \"a\"\nmsgid \"b\"\n", "x.po:2: msgid without msgstr"},
          Case{"\"stray\"\n", "x.po:1: a string outside an entry"},
          Case{"msgid \"a\\q\"\nmsgstr \"\"\n", "x.po:1: malformed string after msgid"},
          Case{"msgkey \"a\"\n", "x.po:1: unknown keyword 'msgkey'"}}) {
        std::string error;
        EXPECT_FALSE(Catalog::parse(c.text, "x.po", error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

// The pieces of a text that a line never breaks: words, and the parts of a compound after
// each hyphen ("BBQ-Fleischbällchen" wraps after "BBQ-").
std::vector<std::string> unbroken(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream words(text);
    for (std::string w; words >> w;)
        for (std::size_t from = 0; from < w.size();) {
            // For "BBQ-Fleischbällchen" the hyphen is at 3, so the first piece is [0, 4), "BBQ-",
            // with its hyphen kept. The next search starts at 4, finds none and takes the rest. As
            // the end lies past the start each time, a double or trailing hyphen cannot stall the
            // loop.
            const std::size_t hyphen = w.find('-', from);
            const std::size_t to = hyphen == std::string::npos ? w.size() : hyphen + 1;
            out.push_back(w.substr(from, to - from));
            from = to;
        }
    return out;
}

// Each piece is measured twice: at the box's width and at 1e5, wide enough to keep it on one line.
// If the first is higher, the piece was split inside the word. The margin of 0.5 keeps rounding
// from counting as a line.
bool breaksAWord(CairoCanvas& canvas, const std::string& text, double width,
                 const TextStyle& style) {
    for (const std::string& w : unbroken(text))
        if (canvas.textHeight(w, width, style) > canvas.textHeight(w, 1e5, style) + 0.5)
            return true;
    return false;
}

// A translation never needs more height than its box, or than the English text already needs,
// so it neither runs out of its box nor over what lies below it.
TEST(Catalog, EveryTranslationHoldsItsBox) {
    // The canvas is used just to measure, and textHeight is given the width to wrap at, so 8 by 8
    // is enough.
    CairoCanvas canvas(8, 8);
    // Faults are gathered over all languages and reported at the end, so one run shows them
    // together. The set merges equal messages, which arise when a symbol repeats a text.
    std::set<std::string> overflows;
    int measured = 0;
    for (const char* lang : kLanguages) {
        std::string error;
        auto catalog =
            Catalog::load(std::string(COOKGAME_ASSETS_DIR) + "/po/" + lang + ".po", error);
        ASSERT_TRUE(catalog) << error;
        for (const auto& f : std::filesystem::directory_iterator(COOKGAME_ASSETS_DIR)) {
            if (f.path().extension() != ".movie") continue;
            auto movie = loadMovieFile(f.path().string(), error);
            ASSERT_TRUE(movie) << error;
            for (const auto& [name, symbol] : movie->symbols)
                for (const ArtItem& item : symbol.art)
                    for (const Shape& s : item.shapes) {
                        if (s.kind != ShapeKind::Text) continue;
                        const std::string* t = catalog->find(s.text);
                        // A text with no translation is shown in English, so there is nothing to
                        // compare.
                        if (!t) continue;
                        const TextStyle style{s.fontSize, s.bold, TextAlign::Center};
                        const double english = canvas.textHeight(s.text, s.w, style);
                        const double h = canvas.textHeight(*t, s.w, style);
                        ++measured;
                        // With a box 24 high and English that needs 30, a translation may need up
                        // to 30.5; if English needs 20, the limit is 24.5.
                        if (h > std::max(s.h, english) + 0.5)
                            overflows.insert(std::string(lang) + ": \"" + *t + "\" needs " +
                                             std::to_string(h) + " of " + std::to_string(s.h) +
                                             " (" + name + ")");
                        // A word wider than the box is broken, however tall the box.
                        if (breaksAWord(canvas, *t, s.w, style) &&
                            !breaksAWord(canvas, s.text, s.w, style))
                            overflows.insert(std::string(lang) + ": \"" + *t +
                                             "\" wider than its box (" + name + ")");
                    }
        }
        // The tap assist's marker, drawn by the game itself.
        const std::string* marker = catalog->find(kAssistMarker);
        // A missing marker stops the test here, since its text does not come from a movie and the
        // loop above would not notice the gap.
        ASSERT_TRUE(marker) << lang;
        const TextStyle style{kAssistMarkerSize, true, TextAlign::Center};
        // The marker must fit its own box outright: there is no allowance for a taller English
        // text and no rounding margin.
        if (canvas.textHeight(*marker, kAssistMarkerText.w, style) > kAssistMarkerText.h)
            overflows.insert(std::string(lang) + ": \"" + *marker + "\" (the assist's marker)");
    }
    // Without this floor the test would pass if no movie or no translated text were found. It
    // counts the texts of the three languages together.
    EXPECT_GT(measured, 900);
    for (const std::string& o : overflows) ADD_FAILURE() << o;
}

}  // namespace
}  // namespace cg::test
