/*
 * Checks how movie documents become symbols, poses and shapes, and how those shapes answer
 * questions of geometry. The loading tests parse a small fixture, or edited copies of it, and
 * compare either the filled structures or the error, which must name the file, the place in the
 * document and the fault. Further tests hold the loader to its limits on size and nesting, and
 * show that shorthand notations give the same shapes and poses as their written-out forms. The
 * geometry tests build shapes by hand or through the parser and probe their bounds and the points
 * they contain. Tests share no changing state: each loads or builds what it needs.
 */
#include "platform/movie.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>

namespace cg {
namespace {

using json = nlohmann::json;

// The trailing slash lets a file name be appended directly. One test also passes the bare folder
// as if it were a movie.
const std::string kFixtures = COOKGAME_SOURCE_DIR "/tests/fixtures/movies/";

// Binary mode hands the parser the bytes as they are on disk. A file that cannot be opened gives
// an empty string and no failure here; it shows later, when the text is parsed.
std::string readFixture(const std::string& name) {
    std::ifstream in(kFixtures + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A helper that returns a value cannot use ASSERT, which needs a void function, so a failed load
// is recorded and null is returned. Callers therefore assert the result before using it.
std::shared_ptr<const Movie> loadSmall() {
    std::string error;
    auto movie = loadMovieFile(kFixtures + "small.movie", error);
    EXPECT_TRUE(movie) << error;
    return movie;
}

TEST(MovieLoad, SmallDocumentFillsTheStructures) {
    auto movie = loadSmall();
    ASSERT_TRUE(movie);
    EXPECT_EQ(movie->file, "small.movie");
    EXPECT_EQ(movie->root, "main");
    EXPECT_EQ(movie->sounds.at("bg"), "sounds/bg.wav");
    // An unknown name gives null and no error, so code that looks up a symbol can test for it.
    EXPECT_EQ(movie->symbol("nothing"), nullptr);

    const Symbol& main = movie->rootSymbol();
    EXPECT_EQ(main.name, "main");
    EXPECT_EQ(main.frames, 4);
    // Labels are kept as pairs of frame and name in frame order, and the comparison covers that
    // order as well as the contents.
    const std::vector<std::pair<int, std::string>> labels{{2, "title"}, {3, "pour"}};
    EXPECT_EQ(main.labels, labels);
    EXPECT_EQ(main.stops, (std::vector<int>{2, 4}));
    EXPECT_FALSE(main.plays);

    // The sizes are asserted before the elements are indexed; a plain EXPECT would go on and read
    // past the end.
    ASSERT_EQ(main.children.size(), 2u);
    const Placement& pan = main.children[0];
    EXPECT_EQ(pan.name, "pan_mc");
    EXPECT_EQ(pan.symbol, "pan");
    EXPECT_EQ(pan.from, 2);
    EXPECT_EQ(pan.to, 4);
    EXPECT_EQ(pan.pose.x, 400);
    EXPECT_EQ(pan.pose.y, 300);
    EXPECT_EQ(pan.pose.alpha, 0.5);
    EXPECT_EQ(pan.pose.sx, 1);
    EXPECT_TRUE(pan.visible);
    // This placement covers the full length of its holder, frames 1 to 4, while the pan above is
    // there from frame 2 on.
    const Placement& hit = main.children[1];
    EXPECT_EQ(hit.from, 1);
    EXPECT_EQ(hit.to, 4);
    EXPECT_FALSE(hit.visible);

    const Symbol& panSym = *movie->symbol("pan");
    EXPECT_TRUE(panSym.plays);
    ASSERT_EQ(panSym.art.size(), 2u);
    const ArtItem& bowl = panSym.art[0];
    EXPECT_EQ(bowl.from, 1);
    EXPECT_EQ(bowl.to, 10);
    ASSERT_EQ(bowl.keys.size(), 2u);
    // In the fixture the key on frame 1 stands second in the list, which the case "two keys on a
    // frame" below depends on. Finding it first here shows that loading sorts the keys by frame.
    EXPECT_EQ(bowl.keys[0].frame, 1);
    const Shape& ellipse = bowl.shapes[0];
    EXPECT_EQ(ellipse.kind, ShapeKind::Ellipse);
    EXPECT_EQ(ellipse.x, -50);
    EXPECT_EQ(ellipse.y, -20);
    EXPECT_EQ(ellipse.w, 100);
    EXPECT_EQ(ellipse.h, 40);
    ASSERT_TRUE(ellipse.fill && ellipse.stroke);
    // Colour bytes are scaled to 0..1: 0x66 is 102, and 102 / 255 is 0.4. A colour can carry its
    // own alpha, as the stroke does with 0xcc, or 0.8.
    EXPECT_DOUBLE_EQ(ellipse.fill->g, 0x66 / 255.0);
    EXPECT_DOUBLE_EQ(ellipse.fill->a, 1);
    EXPECT_DOUBLE_EQ(ellipse.stroke->a, 0xcc / 255.0);
    EXPECT_EQ(ellipse.strokeWidth, 4);

    const ArtItem& marks = panSym.art[1];
    EXPECT_EQ(marks.from, 3);
    EXPECT_EQ(marks.to, 6);
    const Shape& path = marks.shapes[0];
    ASSERT_EQ(path.path.size(), 5u);
    // Starting from a std::string makes each + append a character; adding the op characters to
    // each other would sum their codes.
    EXPECT_EQ(std::string(1, path.path[2].op) + path.path[3].op + path.path[4].op, "QCZ");
    EXPECT_EQ(path.path[3].v[5], 0);
    EXPECT_EQ(path.path[3].v[0], -2);
    ASSERT_TRUE(path.fill);  // neither fill nor stroke: filled black
    EXPECT_EQ(path.fill->r + path.fill->g + path.fill->b, 0);
    EXPECT_EQ(path.fill->a, 1);
    const Shape& label = marks.shapes[1];
    EXPECT_EQ(label.kind, ShapeKind::Text);
    EXPECT_EQ(label.text, "Stir");
    EXPECT_EQ(label.fontSize, 12);
    EXPECT_TRUE(label.bold);
    EXPECT_EQ(label.align, "left");
    EXPECT_DOUBLE_EQ(label.fill->b, 1);

    const Shape& spot = movie->symbol("hotspot")->art[0].shapes[0];
    // A fully transparent fill still counts as a fill. It must not be taken for a missing one,
    // which would be replaced by the default black seen above.
    EXPECT_EQ(spot.radius, 5);
    EXPECT_EQ(spot.fill->a, 0);
    EXPECT_FALSE(spot.stroke);
}

TEST(MovieLoad, PosesInterpolateBetweenKeysAndHoldOutside) {
    auto movie = loadSmall();
    ASSERT_TRUE(movie);
    const ArtItem& bowl = movie->symbol("pan")->art[0];
    // The keys lie on frames 1 and 5, so frame 3 is halfway, (3 - 1) / (5 - 1) = 0.5: x goes from
    // 0 to 10 and gives 5, and the rotation from 0 to 90 gives 45.
    const Pose mid = bowl.poseAt(3);
    EXPECT_DOUBLE_EQ(mid.x, 5);
    EXPECT_DOUBLE_EQ(mid.rot, 45);
    EXPECT_DOUBLE_EQ(mid.alpha, 0.5);
    EXPECT_DOUBLE_EQ(mid.sx, 1);
    EXPECT_DOUBLE_EQ(bowl.poseAt(1).x, 0);
    // Before the first key and after the last the nearest key holds. Nothing is extrapolated: at
    // the pace between the keys, frame 9 would have turned by 180 degrees, not 90.
    EXPECT_DOUBLE_EQ(bowl.poseAt(0).x, 0);
    EXPECT_DOUBLE_EQ(bowl.poseAt(5).x, 10);
    EXPECT_DOUBLE_EQ(bowl.poseAt(9).rot, 90);

    // With a single key there is no pair to interpolate between, so it holds before, on and after
    // its own frame. The fourth value of the pose is sy, here 3.
    ArtItem held;
    held.keys = {{4, Pose{7, 8, 2, 3, 30, 0.25}}};
    for (int f : {1, 4, 9}) EXPECT_DOUBLE_EQ(held.poseAt(f).sy, 3) << f;
    // Art without keys gets the neutral pose: no offset or turn, and scales and alpha of 1, so it
    // is drawn as written.
    const Pose still = ArtItem{}.poseAt(6);
    EXPECT_EQ(still.x + still.y + still.rot, 0);
    EXPECT_EQ(still.sx * still.sy * still.alpha, 1);
}

TEST(MovieLoad, LabelsAndStopsByFrame) {
    auto movie = loadSmall();
    ASSERT_TRUE(movie);
    const Symbol& main = movie->rootSymbol();
    // A label stays in effect until the next one begins. Frame 1 comes before the first label and
    // has none, while frame 4 carries no label of its own and is still "pour".
    EXPECT_EQ(main.labelAt(1), nullptr);
    const std::vector<std::pair<int, const char*>> inEffect{{2, "title"}, {3, "pour"}, {4, "pour"}};
    for (const auto& [frame, label] : inEffect) {
        ASSERT_NE(main.labelAt(frame), nullptr) << frame;
        EXPECT_EQ(*main.labelAt(frame), label) << frame;
    }
    EXPECT_EQ(main.frameOf("pour"), 3);
    // Frames count from 1, so 0 can stand for a label that does not exist.
    EXPECT_EQ(main.frameOf("outro"), 0);
    EXPECT_TRUE(main.stopsAt(2));
    EXPECT_FALSE(main.stopsAt(3));
    EXPECT_TRUE(main.stopsAt(4));
}

TEST(MovieLoad, MissingFileIsNamed) {
    std::string error;
    EXPECT_FALSE(loadMovieFile(kFixtures + "absent.movie", error));
    EXPECT_NE(error.find("absent.movie"), std::string::npos) << error;
    // Cleared so that the next check cannot pass on the message left by the missing file. A folder
    // exists but cannot be read as a movie, and that must give an error too.
    error.clear();
    EXPECT_FALSE(loadMovieFile(kFixtures, error));
    EXPECT_FALSE(error.empty());
}

// One way to spoil a valid document: the edit to make, the path of the element that the error must
// name, and a part of its message.
struct Broken {
    const char* what;
    std::function<void(json&)> change;
    const char* place;
    const char* fault;
};

// Returns a reference into the document so that the cases can edit it in place. On a json object,
// [] adds a missing key with a null value, so a mistyped symbol name would create a new symbol and
// not fail here.
json& sym(json& doc, const char* name) {
    return doc["symbols"][name];
}

TEST(MovieLoad, MalformedDocumentsNameThePlaceAndTheFault) {
    const json base = json::parse(readFixture("small.movie"));
    // Each case breaks one thing in a document that loads, so the error can have no other cause.
    // Places are written as paths with list indexes from 0, while frames count from 1.
    const std::vector<Broken> cases = {
        {"unknown child symbol", [](json& d) { sym(d, "main")["children"][1]["symbol"] = "pot"; },
         "symbols.main.children[1].symbol", "unknown symbol 'pot'"},
        {"unknown root", [](json& d) { d["root"] = "menu"; }, "root", "unknown symbol 'menu'"},
        {"missing root", [](json& d) { d.erase("root"); }, "root", "missing"},
        {"missing symbols", [](json& d) { d.erase("symbols"); }, "symbols", "missing"},
        {"missing child symbol", [](json& d) { sym(d, "main")["children"][0].erase("symbol"); },
         "symbols.main.children[0].symbol", "missing"},
        {"label past the end", [](json& d) { sym(d, "main")["labels"]["end"] = 5; },
         "symbols.main.labels.end", "frame 5 is outside 'main' (1..4)"},
        {"label on frame 0", [](json& d) { sym(d, "main")["labels"]["end"] = 0; },
         "symbols.main.labels.end", "outside 'main'"},
        {"two labels on a frame", [](json& d) { sym(d, "main")["labels"]["wait"] = 3; },
         "symbols.main.labels.wait", "already has label 'pour'"},
        {"stop outside", [](json& d) { sym(d, "main")["stops"][1] = 0; }, "symbols.main.stops[1]",
         "outside 'main'"},
        {"key outside", [](json& d) { sym(d, "pan")["art"][0]["keys"][0]["frame"] = 11; },
         "symbols.pan.art[0].keys[0].frame", "frame 11 is outside 'pan' (1..10)"},
        {"two keys on a frame", [](json& d) { sym(d, "pan")["art"][0]["keys"][0]["frame"] = 1; },
         "symbols.pan.art[0].keys[1].frame", "second key on frame 1"},
        {"placement past the holder",
         [](json& d) {
             // The holder has 4 frames, so 2 is valid and 5 is not: the error names the second
             // number of the range, index 1.
             sym(d, "main")["children"][0]["frames"] = {2, 5};
         },
         "symbols.main.children[0].frames[1]", "outside 'main'"},
        {"reversed placement",
         [](json& d) {
             // Both numbers lie within the holder and only their order is wrong, so the error
             // names the range as a whole and neither of its ends.
             sym(d, "main")["children"][0]["frames"] = {3, 2};
         },
         "symbols.main.children[0].frames", "ends before it starts"},
        {"art range outside",
         [](json& d) {
             sym(d, "pan")["art"][1]["frames"] = {0, 3};
         },
         "symbols.pan.art[1].frames[0]", "outside 'pan'"},
        {"short colour", [](json& d) { sym(d, "pan")["art"][0]["shapes"][0]["fill"] = "#33669"; },
         "symbols.pan.art[0].shapes[0].fill", "bad colour '#33669'"},
        {"colour without #",
         [](json& d) { sym(d, "pan")["art"][0]["shapes"][0]["stroke"] = "336699"; },
         "symbols.pan.art[0].shapes[0].stroke", "bad colour"},
        {"colour not hex",
         [](json& d) { sym(d, "pan")["art"][0]["shapes"][0]["fill"] = "#33g699"; },
         "symbols.pan.art[0].shapes[0].fill", "bad colour"},
        {"unknown path command",
         [](json& d) { sym(d, "pan")["art"][1]["shapes"][0]["path"] = "M 0 0 H 10"; },
         "symbols.pan.art[1].shapes[0].path", "malformed path"},
        {"path missing a number",
         [](json& d) { sym(d, "pan")["art"][1]["shapes"][0]["path"] = "M 0 0 L 10 Z"; },
         "symbols.pan.art[1].shapes[0].path", "malformed path"},
        {"path numbers run together",
         [](json& d) { sym(d, "pan")["art"][1]["shapes"][0]["path"] = "M 0 0 L 10-5"; },
         "symbols.pan.art[1].shapes[0].path", "malformed path"},
        {"path without M", [](json& d) { sym(d, "pan")["art"][1]["shapes"][0]["path"] = "L 1 1"; },
         "symbols.pan.art[1].shapes[0].path", "malformed path"},
        {"empty path", [](json& d) { sym(d, "pan")["art"][1]["shapes"][0]["path"] = " "; },
         "symbols.pan.art[1].shapes[0].path", "malformed path"},
        {"path number too large",
         [](json& d) { sym(d, "pan")["art"][1]["shapes"][0]["path"] = "M 0 1e999"; },
         "symbols.pan.art[1].shapes[0].path", "malformed path"},
        {"frames as a string", [](json& d) { sym(d, "main")["frames"] = "4"; },
         "symbols.main.frames", "expected an integer, got string"},
        {"fractional frame", [](json& d) { sym(d, "main")["labels"]["title"] = 2.5; },
         "symbols.main.labels.title", "expected an integer"},
        {"no frames", [](json& d) { sym(d, "main")["frames"] = 0; }, "symbols.main.frames",
         "at least 1 frame"},
        {"position as a string", [](json& d) { sym(d, "main")["children"][0]["x"] = "400"; },
         "symbols.main.children[0].x", "expected a number"},
        {"plays as a number", [](json& d) { sym(d, "pan")["plays"] = 1; }, "symbols.pan.plays",
         "expected true or false"},
        {"shapes as an object", [](json& d) { sym(d, "pan")["art"][0]["shapes"] = json::object(); },
         "symbols.pan.art[0].shapes", "expected a list"},
        {"rect of three numbers",
         [](json& d) {
             // A braced list of plain numbers becomes a JSON array, here one number short of the
             // four a rectangle needs.
             sym(d, "hotspot")["art"][0]["shapes"][0]["rect"] = {0, 0, 60};
         },
         "symbols.hotspot.art[0].shapes[0].rect", "expected [x, y, w, h]"},
        {"shape of two kinds",
         [](json& d) {
             // The shape keeps its rect, so it now has two kinds and the loader cannot tell which
             // to draw. The place named is the shape, since neither key is wrong alone.
             sym(d, "hotspot")["art"][0]["shapes"][0]["ellipse"] = {0, 0, 1, 1};
         },
         "symbols.hotspot.art[0].shapes[0]", "exactly one of"},
        {"misspelt key",
         [](json& d) { sym(d, "hotspot")["art"][0]["shapes"][0]["fil"] = "#000000"; },
         "symbols.hotspot.art[0].shapes[0].fil", "unknown key"},
        {"text without a box", [](json& d) { sym(d, "pan")["art"][1]["shapes"][1].erase("box"); },
         "symbols.pan.art[1].shapes[1].box", "missing"},
        {"name with a slash", [](json& d) { sym(d, "main")["children"][0]["name"] = "a/b"; },
         "symbols.main.children[0].name", "'/'"},
        {"other format", [](json& d) { d["format"] = "cookgame-movie/2"; }, "format",
         "unknown format"},
        {"document not an object", [](json& d) { d = json::array({1}); }, "document",
         "expected an object"},
        {"placed inside itself",
         [](json& d) {
             // The braces matter: the innermost pair becomes a key and its value, the next an
             // object, and the outer a list with that one object.
             sym(d, "pan")["children"] = {{{"symbol", "pan"}}};
         },
         "symbols.pan.children[0].symbol", "symbol 'pan' is placed inside itself (pan > pan)"},
        {"placed inside itself through another",
         [](json& d) {
             // main already places the hotspot, so placing main inside the hotspot closes a loop.
             // The error names the placement in main where the loop comes back to the hotspot, not
             // the one added here, and lists the whole chain.
             sym(d, "hotspot")["children"] = {{{"symbol", "main"}}};
         },
         "symbols.main.children[1].symbol",
         "symbol 'hotspot' is placed inside itself (hotspot > main > hotspot)"},
    };
    for (const Broken& c : cases) {
        // The edit works on a copy, so each case starts from the unspoilt document.
        json doc = base;
        c.change(doc);
        std::string error;
        EXPECT_FALSE(parseMovie(doc.dump(), "small.movie", error)) << c.what;
        const std::string prefix = std::string("small.movie: ") + c.place + ": ";
        // rfind with position 0 tests whether the message starts with the prefix, without
        // searching the rest. The ": " after the place makes the match exact: a longer path below
        // the expected one would fail.
        EXPECT_EQ(error.rfind(prefix, 0), 0u) << c.what << ": " << error;
        EXPECT_NE(error.find(c.fault), std::string::npos) << c.what << ": " << error;
    }
}

TEST(MovieLoad, TextThatIsNotJsonIsRejectedWithItsPosition) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "small.movie: line 1, column 1: not JSON"},
        {"{\n  \"root\": main\n}", "small.movie: line 2, column 11: not JSON"},
        {"{\"root\": \"main\", \"symbols\": {}", "small.movie: line 1, column 31: not JSON"},
    };
    for (const auto& [text, start] : cases) {
        std::string error;
        EXPECT_FALSE(parseMovie(text, "small.movie", error)) << text;
        EXPECT_EQ(error.rfind(start, 0), 0u) << error;
    }
}

// A chain of `depth` symbols, each placing the next; the last draws a square.
std::string nestedSymbols(int depth) {
    // For a depth of 2, "s0" places "s1" and "s1" holds the square. The last symbol is written
    // without a comma after it, since JSON allows none there.
    std::string symbols;
    for (int i = 0; i < depth; ++i) {
        symbols += "\"s" + std::to_string(i) + "\":{";
        symbols += i + 1 < depth ? "\"children\":[{\"symbol\":\"s" + std::to_string(i + 1) + "\"}]"
                                 : std::string(R"("art":[{"shapes":[{"rect":[0,0,1,1]}]}])");
        symbols += i + 1 < depth ? "}," : "}";
    }
    return R"({"root":"s0","symbols":{)" + symbols + "}}";
}

// A picture table where each picture draws the one before it twice.
std::string doublingPictures(int levels) {
    // The text grows by one short entry per level while the number of shapes doubles: level n
    // stands for 2^n squares. Thirty levels take less than a kilobyte and would expand to more
    // than a billion shapes, so the loader has to count before it expands.
    std::string pictures = R"("p0":[{"rect":[0,0,1,1]}])";
    for (int i = 1; i <= levels; ++i) {
        const std::string below = "\"p" + std::to_string(i - 1) + "\"";
        pictures += ",\"p" + std::to_string(i) + "\":[" + below + "," + below + "]";
    }
    return R"({"root":"m","pictures":{)" + pictures + R"(},"symbols":{"m":{"art":[{"shapes":["p)" +
           std::to_string(levels) + R"("]}]}}})";
}

TEST(MovieLoad, HostileDocumentsAreRefusedWithShortMessages) {
    // Both strings are far beyond the 256 bytes a name may have: huge is 10 * 2^20 bytes and long_
    // is 100,000.
    const std::string huge(10 << 20, 'x'), long_(100000, 'x');
    const json base = json::parse(readFixture("small.movie"));
    // Edits a copy of the small fixture and returns it as text, so that the document passes
    // through the whole parser like one read from a file.
    auto changed = [&](const std::function<void(json&)>& change) {
        json doc = base;
        change(doc);
        return doc.dump();
    };
    // The first three cases meet different limits: 50,000 symbols are too many before their
    // nesting matters, 5,000 are within the count but nest too deep, and 33 are one level past the
    // limit. Many places are given just in part, because the full path depends on where the loader
    // stops or on a name it cuts short.
    const std::vector<std::tuple<const char*, std::string, const char*, const char*>> cases = {
        {"symbols nested 50,000 deep", nestedSymbols(50000), "symbols",
         "beyond the limit of 10000"},
        {"symbols nested 5,000 deep", nestedSymbols(5000), "symbols.", "nest deeper than 32"},
        {"symbols nested 33 deep", nestedSymbols(33), "symbols.s0.children[0].symbol",
         "nest deeper than 32"},
        {"brackets nested 50,000 deep",
         R"({"root":"m","symbols":{"m":{}},"x":)" + std::string(50000, '[') +
             std::string(50000, ']') + "}",
         "line 1, column ", "nested deeper than 32 levels"},
        {"a 10 MB label", changed([&](json& d) { sym(d, "main")["labels"][huge] = 3; }),
         "symbols.main.labels.xxxx", "longer than the limit of 256 bytes"},
        {"a 10 MB symbol name",
         changed([&](json& d) { sym(d, "main")["children"][0]["symbol"] = long_; }),
         "symbols.main.children[0].symbol", "longer than the limit"},
        {"a 10 MB colour",
         changed([&](json& d) { sym(d, "pan")["art"][0]["shapes"][0]["fill"] = "#" + long_; }),
         "symbols.pan.art[0].shapes[0].fill", "longer than the limit"},
        {"a 10 MB misspelt key", changed([&](json& d) { sym(d, "pan")[long_] = 1; }),
         "symbols.pan.xxx", "unknown key"},
        {"a 10 MB string that never ends", R"({"root": ")" + long_, "line 1, column ", "not JSON"},
        {"fps 1e300", changed([](json& d) { d["fps"] = 1e300; }), "fps",
         "beyond the limit of 1000"},
        {"2^31 - 1 frames", changed([](json& d) { sym(d, "main")["frames"] = 2147483647; }),
         "symbols.main.frames", "beyond the limit of 100000"},
        {"2^31 frames", changed([](json& d) { sym(d, "main")["frames"] = 2147483648u; }),
         "symbols.main.frames", "out of range"},
        {"a 10^9 x 10^9 stage", changed([](json& d) {
             d["stage"] = {{"width", 1000000000}, {"height", 1000000000}};
         }),
         "stage.width", "beyond the limit of 16384"},
        {"scale 1e308", changed([](json& d) { sym(d, "main")["children"][0]["sx"] = 1e308; }),
         "symbols.main.children[0].sx", "beyond the limit of 1000"},
        {"a key turning 1e300 degrees",
         changed([](json& d) { sym(d, "pan")["art"][0]["keys"][0]["rot"] = 1e300; }),
         "symbols.pan.art[0].keys[0].rot", "beyond the limit"},
        {"a rectangle of 1e300", changed([](json& d) {
             // The first two numbers are valid, so the place carries index 2, the width, the first
             // value past the limit.
             sym(d, "hotspot")["art"][0]["shapes"][0]["rect"] = {0, 0, 1e300, 1e300};
         }),
         "symbols.hotspot.art[0].shapes[0].rect[2]", "beyond the limit of 1e+06"},
        {"a path point at 1e300",
         changed([](json& d) { sym(d, "pan")["art"][1]["shapes"][0]["path"] = "M 0 1e300"; }),
         "symbols.pan.art[1].shapes[0].path", "malformed path"},
        {"a stroke 1e300 wide",
         changed([](json& d) { sym(d, "pan")["art"][0]["shapes"][0]["width"] = 1e300; }),
         "symbols.pan.art[0].shapes[0].width", "beyond the limit"},
        {"a symbol given twice", R"({"root":"m","symbols":{"m":{},"m":{"frames":2}}})", "symbols.m",
         "given twice"},
        {"a label given twice",
         R"({"root":"m","symbols":{"m":{"frames":3,"labels":{"a":1,"a":2}}}})",
         "symbols.m.labels.a", "given twice"},
        {"pictures doubling 30 times", doublingPictures(30), "pictures.p", "shapes in the movie"},
        {"a picture drawn inside itself",
         R"({"root":"m","pictures":{"a":["b"],"b":["a 1 2"]},"symbols":{"m":{}}})", "pictures.",
         "is drawn inside itself"},
        {"an unknown picture", R"({"root":"m","symbols":{"m":{"art":[{"shapes":["nope 3 0"]}]}}})",
         "symbols.m.art[0].shapes[0]", "unknown picture 'nope'"},
        {"a picture moved by a word",
         R"({"root":"m","pictures":{"a":[{"rect":[0,0,1,1]}]},"symbols":{"m":{"art":[{"shapes":["a 3 y"]}]}}})",
         "symbols.m.art[0].shapes[0]", "expected a picture as"},
        {"a picture turned by a word",
         R"({"root":"m","pictures":{"a":[{"rect":[0,0,1,1]}]},"symbols":{"m":{"art":[{"shapes":["a 3 4 x"]}]}}})",
         "symbols.m.art[0].shapes[0]", "expected a picture as"},
        {"a picture used with seven words",
         R"({"root":"m","pictures":{"a":[{"rect":[0,0,1,1]}]},"symbols":{"m":{"art":[{"shapes":["a 1 2 3 4 5 6"]}]}}})",
         "symbols.m.art[0].shapes[0]", "expected a picture as"},
        {"a picture scaled 1e300 times",
         R"({"root":"m","pictures":{"a":[{"rect":[0,0,1,1]}]},"symbols":{"m":{"art":[{"shapes":["a 0 0 0 1e300"]}]}}})",
         "symbols.m.art[0].shapes[0]", "expected a picture as"},
        {"pictures scaled a thousand times inside each other",
         R"({"root":"m","pictures":{"a":[{"rect":[0,0,2000,1]}],"b":["a 0 0 0 1000"]},"symbols":{"m":{}}})",
         "pictures.b[0]", "beyond the limits of a shape"},
        {"a stroke scaled past its limit",
         R"({"root":"m","pictures":{"a":[{"rect":[0,0,1,1],"stroke":"#000000","width":10}]},"symbols":{"m":{"art":[{"shapes":["a 0 0 0 999"]}]}}})",
         "symbols.m.art[0].shapes[0]", "beyond the limits of a shape"},
        {"a text scaled to nothing",
         R"({"root":"m","pictures":{"a":[{"text":"x","box":[0,0,9,9]}]},"symbols":{"m":{"art":[{"shapes":["a 0 0 0 0"]}]}}})",
         "symbols.m.art[0].shapes[0]", "beyond the limits of a shape"},
        {"a picture moved by 1e300",
         R"({"root":"m","pictures":{"a":[{"rect":[0,0,1,1]}]},"symbols":{"m":{"art":[{"shapes":["a 1e300 0"]}]}}})",
         "symbols.m.art[0].shapes[0]", "expected a picture as"},
    };
    for (const auto& [what, text, place, fault] : cases) {
        std::string error;
        EXPECT_FALSE(parseMovie(text, "bad.movie", error)) << what;
        // The start of the message is compared without a closing colon, which lets a case give the
        // beginning of a longer path.
        EXPECT_EQ(error.rfind(std::string("bad.movie: ") + place, 0), 0u)
            << what << ": " << error.substr(0, 300);
        EXPECT_NE(error.find(fault), std::string::npos) << what << ": " << error.substr(0, 300);
        // The message must stay short even when the offending name is megabytes long, so the
        // loader cannot quote the input in full. For the same reason the failure texts above are
        // cut at 300 characters.
        EXPECT_LT(error.size(), 300u) << what;
    }
    std::string error;
    // The accepted side of the limits: 32 levels load where 33 were refused, and 16 doublings,
    // 65,536 squares, are still within the number of shapes allowed.
    EXPECT_TRUE(parseMovie(nestedSymbols(32), "deep.movie", error)) << error;
    EXPECT_TRUE(parseMovie(doublingPictures(16), "wide.movie", error)) << error;
}

// Shared pictures, relative path commands and key tracks are shorthands: they load as the shapes
// and keys they stand for.
TEST(MovieLoad, PicturesAndTracksLoadAsWrittenOut) {
    // "two" draws the dot and a second one 100 to the right, and the art moves both by (0.5, -20).
    // So the rectangle at (1, 2) lands at (1.5, -18) and (101.5, -18). The lower-case path
    // commands count from the pen: "l10 -5" from the origin reaches (10, -5), and after "z" the
    // pen is back at the start, so "l1 1" goes to (1, 1).
    const std::string shorthand = R"({"root":"m","pictures":{
        "dot":[{"rect":[1,2,3,4],"fill":"#ff0000"},{"path":"M0 0l10 -5Q1 2 3 4c-2 -2 0 0 2 2zl1 1"}],
        "two":["dot","dot 100 0"]},
      "symbols":{"m":{"frames":6,"art":[{"shapes":[{"text":"hi","box":[0,0,9,9]},
        "two 0.5 -20"],
        "keys":[{"frame":6,"rot":90},{"from":2,"x":[1,2,3],"alpha":[0,0.5,1]}]}]}}})";
    // The track from frame 2 with three values becomes keys on 2, 3 and 4. Frame 4 is written
    // without alpha because its value, 1, is the default.
    const std::string longhand = R"({"root":"m","symbols":{"m":{"frames":6,"art":[{"shapes":[
        {"text":"hi","box":[0,0,9,9]},
        {"rect":[1.5,-18,3,4],"fill":"#ff0000"},{"path":"M0.5 -20L10.5 -25Q1.5 -18 3.5 -16C1.5 -18 3.5 -16 5.5 -14Z L1.5 -19"},
        {"rect":[101.5,-18,3,4],"fill":"#ff0000"},{"path":"M100.5 -20L110.5 -25Q101.5 -18 103.5 -16C101.5 -18 103.5 -16 105.5 -14Z L101.5 -19"}],
        "keys":[{"frame":2,"x":1,"alpha":0},{"frame":3,"x":2,"alpha":0.5},{"frame":4,"x":3},
        {"frame":6,"rot":90}]}]}}})";
    std::string error;
    auto a = parseMovie(shorthand, "a.movie", error);
    ASSERT_TRUE(a) << error;
    auto b = parseMovie(longhand, "b.movie", error);
    ASSERT_TRUE(b) << error;
    const ArtItem& x = a->rootSymbol().art[0];
    const ArtItem& y = b->rootSymbol().art[0];
    // Both sides must hold five shapes, the text and two dots of two shapes each, before the loop
    // indexes them in parallel.
    ASSERT_EQ(x.shapes.size(), y.shapes.size());
    for (size_t i = 0; i < x.shapes.size(); ++i) {
        const Shape &p = x.shapes[i], &q = y.shapes[i];
        EXPECT_EQ(p.kind, q.kind) << i;
        EXPECT_DOUBLE_EQ(p.x, q.x) << i;
        EXPECT_DOUBLE_EQ(p.y, q.y) << i;
        EXPECT_EQ(p.w, q.w) << i;
        EXPECT_EQ(p.fill.has_value(), q.fill.has_value()) << i;
        ASSERT_EQ(p.path.size(), q.path.size()) << i;
        for (size_t c = 0; c < p.path.size(); ++c) {
            EXPECT_EQ(p.path[c].op, q.path[c].op);
            // All six number slots are compared whatever the command, so the slots a shorter
            // command does not use must agree as well.
            for (int k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(p.path[c].v[k], q.path[c].v[k]) << i;
        }
    }
    ASSERT_EQ(x.keys.size(), 4u);
    // Comparing poses frame by frame also covers the frames without a key: frame 1, held from the
    // key on 2, and frame 5, halfway between 4 and 6.
    for (int f = 1; f <= 6; ++f) {
        const Pose p = x.poseAt(f), q = y.poseAt(f);
        EXPECT_DOUBLE_EQ(p.x, q.x) << f;
        EXPECT_DOUBLE_EQ(p.alpha, q.alpha) << f;
        EXPECT_DOUBLE_EQ(p.rot, q.rot) << f;
    }

    // A track takes one frame per value. From 5, three values would need frames 5 to 7 of a symbol
    // that has 6; in the last case the track's second value falls on frame 3, which already has a
    // key of its own.
    const std::vector<std::pair<std::string, const char*>> broken = {
        {R"([{"from":5,"x":[1,2,3]}])", "runs past frame 6"},
        {R"([{"from":2,"x":[1,2],"y":[1]}])", "differ in length"},
        {R"([{"from":2}])", "needs values"},
        {R"([{"frame":3},{"from":2,"x":[1,2]}])", "second key on frame 3"},
    };
    for (const auto& [keys, fault] : broken) {
        const std::string doc =
            R"({"root":"m","symbols":{"m":{"frames":6,"art":[{"shapes":[{"rect":[0,0,1,1]}],"keys":)" +
            keys + "}]}}}";
        EXPECT_FALSE(parseMovie(doc, "k.movie", error)) << keys;
        EXPECT_NE(error.find(fault), std::string::npos) << keys << ": " << error;
    }
}

// A picture used turned or scaled loads as the art tools draw it: turned-drawn.movie is what
// `python3 tools/art/compact.py turned.movie` writes out, every picture drawn in place.
TEST(MovieLoad, TurnedAndScaledPicturesLoadAsTheArtToolsDrawThem) {
    std::string error;
    auto used = parseMovie(readFixture("turned.movie"), "turned.movie", error);
    ASSERT_TRUE(used) << error;
    auto drawn = parseMovie(readFixture("turned-drawn.movie"), "turned-drawn.movie", error);
    ASSERT_TRUE(drawn) << error;
    const std::vector<Shape>& a = used->rootSymbol().art.at(0).shapes;
    const std::vector<Shape>& b = drawn->rootSymbol().art.at(0).shapes;
    // Written as a sum to show how the 32 shapes come about; the unsigned 4u keeps the comparison
    // with size() free of mixed signs.
    ASSERT_EQ(a.size(), 4u * 5 + 2 * 6);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        const Shape &p = a[i], &q = b[i];
        EXPECT_EQ(p.kind, q.kind) << i;
        const std::initializer_list<std::pair<double, double>> numbers = {
            {p.x, q.x}, {p.y, q.y},           {p.w, q.w},
            {p.h, q.h}, {p.radius, q.radius}, {p.fontSize, q.fontSize}};
        // The two sides reach their numbers by separate calculations, and turning and scaling
        // round differently in each, so they are compared within 1e-9 and not exactly.
        for (const auto& [u, v] : numbers) EXPECT_NEAR(u, v, 1e-9) << i;
        // The width of a stroke that is not drawn has no effect and is left out. Whether both
        // sides have a stroke is compared below.
        if (p.stroke) {
            EXPECT_NEAR(p.strokeWidth, q.strokeWidth, 1e-9) << i;
        }
        EXPECT_EQ(p.fill.has_value(), q.fill.has_value()) << i;
        EXPECT_EQ(p.stroke.has_value(), q.stroke.has_value()) << i;
        ASSERT_EQ(p.path.size(), q.path.size()) << i;
        for (size_t c = 0; c < p.path.size(); ++c) {
            EXPECT_EQ(p.path[c].op, q.path[c].op) << i;
            for (int k = 0; k < 6; ++k) EXPECT_NEAR(p.path[c].v[k], q.path[c].v[k], 1e-9) << i;
        }
    }
    // What the renderer relies on: a turned rectangle is a path, a text box stays upright.
    EXPECT_EQ(a[0].kind, ShapeKind::Path);
    EXPECT_EQ(a[4].kind, ShapeKind::Text);
    EXPECT_DOUBLE_EQ(a[4].w, 20);
    EXPECT_DOUBLE_EQ(a[4].fontSize, 24);
}

TEST(Geometry, BoxGrowsAndOverlapsOnlyWithArea) {
    // A new box is empty, which differs from a box of no size at the origin: it does not contain
    // (0, 0), and adding it to another must not pull that one towards the origin.
    Box a;
    EXPECT_FALSE(a.contains(0, 0));
    a.add(Box{});
    EXPECT_TRUE(a.empty);
    // Corners may be added in any order; each point widens the box as needed, here to x 0..10 and
    // y 20..30.
    a.add(10, 20);
    a.add(0, 30);
    EXPECT_FALSE(a.empty);
    EXPECT_EQ(a.x0, 0);
    EXPECT_EQ(a.y0, 20);
    EXPECT_EQ(a.x1, 10);
    EXPECT_EQ(a.y1, 30);

    // This box shares the edge x = 10 with the first but no area, so neither overlaps the other.
    // The crossing box below reaches in by 0.5 by 1, which is enough.
    Box touching;
    touching.add(10, 20);
    touching.add(20, 30);
    EXPECT_FALSE(a.overlaps(touching));
    EXPECT_FALSE(touching.overlaps(a));
    Box crossing;
    crossing.add(9.5, 29);
    crossing.add(15, 40);
    EXPECT_TRUE(a.overlaps(crossing));
    EXPECT_TRUE(crossing.overlaps(a));

    const Box none;
    EXPECT_FALSE(a.overlaps(none));
    EXPECT_FALSE(none.overlaps(a));
    EXPECT_FALSE(none.overlaps(none));

    // Adding to an empty box takes over the other's extent, and the second box then widens it to x
    // 0..15 and y 20..40.
    Box merged = none;
    merged.add(a);
    merged.add(crossing);
    EXPECT_EQ(merged.x1, 15);
    EXPECT_EQ(merged.y1, 40);
    EXPECT_EQ(merged.x0, 0);
}

// The other fields keep their defaults, so there is no stroke and the shape counts as a rectangle
// until a test sets another kind.
Shape rect(double x, double y, double w, double h) {
    Shape s;
    s.x = x, s.y = y, s.w = w, s.h = h;
    return s;
}

// Goes through the parser so that the geometry is tested on paths as a movie delivers them. The
// path is pasted into JSON text and must not contain quotes or backslashes. If parsing fails, an
// empty shape is returned and the caller has nothing null to follow.
Shape pathFrom(const std::string& d) {
    std::string error;
    const std::string doc =
        R"({"root":"s","symbols":{"s":{"art":[{"shapes":[{"path":")" + d + R"("}]}]}}})";
    auto movie = parseMovie(doc, "path.movie", error);
    EXPECT_TRUE(movie) << error;
    return movie ? movie->symbol("s")->art[0].shapes[0] : Shape{};
}

TEST(Geometry, ShapesContainPointsByKind) {
    struct Probe {
        double x, y;
        bool inside;
    };
    // The radius is ignored by the hit test: (1, 1) would lie outside a corner rounded by 20 and
    // still counts as inside. The edge itself, as at (100, 50), belongs to the box.
    Shape rounded = rect(0, 0, 100, 50);
    rounded.radius = 20;
    Shape ellipse = rect(0, 0, 100, 50);
    ellipse.kind = ShapeKind::Ellipse;
    Shape text = rect(-20, -10, 40, 20);
    text.kind = ShapeKind::Text;
    // An L shape: its notch is outside though inside the bounds.
    const Shape ell = pathFrom("M 0 0 L 20 0 L 20 10 L 10 10 L 10 20 L 0 20 Z");
    // A square with a square hole, as two subpaths: even-odd leaves the hole empty.
    const Shape ring = pathFrom("M0,0 L30,0 L30,30 L0,30 Z M10,10 L20,10 L20,20 L10,20 Z");
    // A quadratic bulge above the baseline from (0,0) to (20,0) through its control (10,-20).
    const Shape dome = pathFrom("M 0 0 Q 10 -20 20 0 Z");
    // The path is left open: for the test a straight line joins its end to its start. The curve's
    // top is at y -15, so (10, -10) is inside and (10, 1), below that line, is not.
    const Shape wave = pathFrom("M 0 0 C 0 -20 20 -20 20 0");
    // After Z the pen is back at (0,0), so the second triangle hangs off the origin.
    const Shape twice = pathFrom("M 0 0 L 10 0 L 10 10 Z L 0 10 L -10 10 Z");

    // Each outside point is chosen to lie within or near the bounds, where a plain box test would
    // go wrong. For the ellipse, (5, 5) gives 0.9² + 0.8² = 1.45, more than 1. The dome is 3.6
    // high at x 2, so (2, -8) is outside it.
    const std::vector<std::tuple<const char*, const Shape*, std::vector<Probe>>> cases = {
        {"rounded rect as its box", &rounded, {{1, 1, true}, {100, 50, true}, {101, 25, false}}},
        {"ellipse", &ellipse, {{50, 25, true}, {99, 25, true}, {5, 5, false}, {50, 51, false}}},
        {"text by its box", &text, {{-19, 9, true}, {21, 0, false}}},
        {"concave path", &ell, {{5, 15, true}, {15, 5, true}, {15, 15, false}}},
        {"path with a hole", &ring, {{5, 5, true}, {15, 15, false}, {25, 25, true}}},
        {"quadratic curve", &dome, {{10, -5, true}, {10, -11, false}, {2, -8, false}}},
        {"open cubic closes for the test", &wave, {{10, -10, true}, {10, 1, false}}},
        {"drawing on after Z", &twice, {{8, 2, true}, {-2, 8, true}, {-8, 2, false}}},
    };
    for (const auto& [what, shape, probes] : cases) {
        for (const Probe& p : probes) {
            EXPECT_EQ(shape->contains(p.x, p.y), p.inside) << what << " at " << p.x << "," << p.y;
        }
    }
    // An ellipse without width contains nothing, not even a point on its own line. The usual
    // formula would divide by a half width of 0 here.
    Shape flat = rect(0, 0, 0, 10);
    flat.kind = ShapeKind::Ellipse;
    EXPECT_FALSE(flat.contains(0, 5));
}

TEST(Geometry, BoundsWidenByHalfTheStroke) {
    Shape plain = rect(10, 20, 30, 40);
    Box b = plain.bounds();
    EXPECT_EQ(b.x0, 10);
    EXPECT_EQ(b.y1, 60);

    // Half of the 4 wide stroke lies outside the outline, so each side moves out by 2: x 10..40
    // becomes 8..42 and y 20..60 becomes 18..62.
    Shape stroked = plain;
    stroked.stroke = Color{};
    stroked.strokeWidth = 4;
    b = stroked.bounds();
    EXPECT_EQ(b.x0, 8);
    EXPECT_EQ(b.y0, 18);
    EXPECT_EQ(b.x1, 42);
    EXPECT_EQ(b.y1, 62);

    // The copy still carries its stroke, but the bounds of a text are those of its box and do not
    // grow.
    Shape text = stroked;
    text.kind = ShapeKind::Text;
    EXPECT_EQ(text.bounds().x0, 10);

    Shape dome = pathFrom("M 0 0 Q 10 -20 20 0 Z");
    b = dome.bounds();
    EXPECT_EQ(b.x0, 0);
    EXPECT_EQ(b.x1, 20);
    EXPECT_DOUBLE_EQ(b.y0, -10);  // the curve's peak, not its control point
    EXPECT_EQ(b.y1, 0);
    dome.stroke = Color{};
    dome.strokeWidth = 2;
    // The peak at -10 and half of the 2 wide stroke together give -11.
    EXPECT_DOUBLE_EQ(dome.bounds().y0, -11);
    // A path without commands has no points, so its bounds are the empty box and not one at the
    // origin.
    Shape nothing;
    nothing.kind = ShapeKind::Path;
    EXPECT_TRUE(nothing.bounds().empty);
}

}  // namespace
}  // namespace cg
