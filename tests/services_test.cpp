// Links and settings: which addresses may be opened, the web-portal address built from its parts,
// and the bundled settings file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/services.h"

namespace cg {
namespace {

TEST(Links, OnlyAbsoluteWebAddressesMayBeOpened) {
    const std::pair<const char*, bool> cases[] = {
        {"https://apps.example.com/developer/x", true},
        {"http://example.com", true},
        {"HTTPS://Example.com:8080/a?b=c#d", true},
        {"https://[::1]/", true},
        {"", false},
        {"example.com", false},
        {"ftp://example.com/", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https:///path", false},
        {"https://user@evil.example/", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--new-window", false},
        {"--help", false},
        {"https://exa`mple.com/", false},
        {"https://example.com/\"quoted\"", false},
    };
    for (auto [url, ok] : cases) EXPECT_EQ(isWebUrl(url), ok) << url;
}

TEST(Links, ThePortalAddressIsBuiltNotConcatenated) {
    // A vector of pairs keeps the parameters in the order given, which the expected text relies
    // on. The last value holds a space, & and =, which must become %20, %26 and %3D; left raw,
    // "more" would read as a fifth parameter.
    const std::vector<std::pair<std::string, std::string>> query = {
        {"utm_medium", "brandedgames_external"},
        {"utm_campaign", "chickencordonbleu"},
        {"utm_source", "host"},
        {"utm_content", "in game&more=1"},
    };
    const std::string expected =
        "https://games.example.com/?utm_medium=brandedgames_external&utm_campaign=chickencordonbleu"
        "&utm_source=host&utm_content=in%20game%26more%3D1";
    EXPECT_EQ(webUrlWithQuery("https://games.example.com", query), expected);
    EXPECT_EQ(webUrlWithQuery("https://games.example.com/old/path?x=1#top", query), expected)
        << "the path becomes / and the setting's own query goes";
    // A base that is not a web address gives an empty string, not a partial address.
    EXPECT_EQ(webUrlWithQuery("games.example.com", query), "");
    EXPECT_EQ(webUrlWithQuery("javascript:alert(1)//", query), "");
    EXPECT_EQ(percentEncode("a-z_0.9~ /?&=%"), "a-z_0.9~%20%2F%3F%26%3D%25");
}

TEST(Settings, ReadFromTheBundledFileWithClearMessages) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "cookgame-settings-test";
    fs::create_directories(dir);
    // Each temporary stream closes at the end of its statement, so the text is written out before
    // loadSettings reads it.
    std::ofstream(dir / "good.json")
        << R"({"storeLink": "https://s.example/", "portal": "https://p.example", "adUnit": "u1"})";
    std::ofstream(dir / "bad.json") << R"({"storeLink": 5})";
    std::ofstream(dir / "broken.json") << "{";
    std::ofstream(dir / "badlink.json")
        << R"({"storeLink": "javascript:)" << std::string(10000, 'x')
        << R"(", "portal": "https://p.example", "adUnit": "u"})";
    std::ofstream(dir / "deep.json") << std::string(10000, '[') << std::string(10000, ']');

    std::string error;
    Settings s = loadSettings((dir / "good.json").string(), error);
    EXPECT_TRUE(error.empty()) << error;
    EXPECT_EQ(s.storeLink, "https://s.example/");
    EXPECT_EQ(s.portal, "https://p.example");
    EXPECT_EQ(s.adUnit, "u1");

    // Each file is paired with a part of the message it must give. missing.json is never written,
    // and deep.json must be reported for its depth rather than for being an array.
    const std::pair<const char*, const char*> faults[] = {
        {"bad.json", "storeLink"},
        {"broken.json", "not a JSON object"},
        {"missing.json", "cannot read"},
        {"badlink.json", "storeLink: not an http or https address: 'javascript:xxx"},
        {"deep.json", "nested deeper than"},
    };
    for (auto [file, fault] : faults) {
        // The string is reused, so a message left by the previous file must not satisfy the
        // search.
        error.clear();
        loadSettings((dir / file).string(), error);
        EXPECT_NE(error.find(fault), std::string::npos) << file << ": " << error.substr(0, 300);
        // badlink.json holds a value of over 10000 characters, so its message stays below 300 only
        // if it quotes just the start.
        EXPECT_LT(error.size(), 300u) << file;
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace cg
