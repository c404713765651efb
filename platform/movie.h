// A movie: the symbols (framed art with named child placements) that one recipe game or the
// shell is drawn from, as read from a `.movie` JSON file. Immutable once loaded.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace cg {

struct Color {
    double r = 0, g = 0, b = 0, a = 1;
};

// An affine placement of art or of a child: translate, rotate (degrees), scale, alpha.
struct Pose {
    double x = 0, y = 0, sx = 1, sy = 1, rot = 0, alpha = 1;
};

struct PoseKey {
    int frame = 1;
    Pose pose;
};

struct Box {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty = true;
    void add(double x, double y);
    void add(const Box& b);
    bool contains(double x, double y) const {
        return !empty && x >= x0 && x <= x1 && y >= y0 && y <= y1;
    }
    // Boxes that only touch do not overlap.
    bool overlaps(const Box& b) const {
        return !empty && !b.empty && x0 < b.x1 && b.x0 < x1 && y0 < b.y1 && b.y0 < y1;
    }
};

struct PathCmd {
    char op = 'M';  // M, L, C (cubic: 3 points), Q (quadratic: 2 points), Z
    double v[6] = {0, 0, 0, 0, 0, 0};
};

enum class ShapeKind { Rect, Ellipse, Path, Text };

struct Shape {
    ShapeKind kind = ShapeKind::Rect;
    double x = 0, y = 0, w = 0, h = 0;  // rect, ellipse bounds, text box
    double radius = 0;                  // rounded rect corners
    std::vector<PathCmd> path;
    std::optional<Color> fill;
    std::optional<Color> stroke;
    double strokeWidth = 1;
    std::string text;
    double fontSize = 16;
    bool bold = false;
    std::string align = "center";  // left, center, right within the text box
    Box bounds() const;
    bool contains(double px, double py) const;
};

// Shapes shown over a frame range, optionally moved by keyframed poses (linear between keys).
struct ArtItem {
    int from = 1, to = 1;
    std::vector<Shape> shapes;
    std::vector<PoseKey> keys;
    Pose poseAt(int frame) const;
};

// A named child instance of another symbol over a frame range of its holder.
struct Placement {
    std::string name;
    std::string symbol;
    int from = 1, to = 1;
    Pose pose;
    bool visible = true;
    bool covers(int frame) const { return frame >= from && frame <= to; }
};

struct Symbol {
    std::string name;
    int frames = 1;
    std::vector<std::pair<int, std::string>> labels;  // sorted by frame
    std::vector<int> stops;                           // frames on which it stops by itself
    bool plays = false;                               // plays by itself from frame 1 when created
    std::vector<ArtItem> art;
    std::vector<Placement> children;  // stacking order, back to front

    int frameOf(const std::string& label) const;  // 0 when the symbol has no such label
    const std::string* labelAt(int frame) const;  // label in effect, or null
    bool stopsAt(int frame) const;
};

struct Movie {
    std::string file;
    int width = 800, height = 600;
    double fps = 30;
    std::string root;
    std::map<std::string, Symbol> symbols;
    // Sound name to file, relative to the assets folder.
    std::map<std::string, std::string> sounds;

    const Symbol* symbol(const std::string& name) const;
    const Symbol& rootSymbol() const { return *symbol(root); }
};

// The most that a movie file may hold, far beyond any real movie (docs/movie-format.md lists the
// shipped movies' largest values beside them), so that a broken or hostile file is refused before
// it can cost much time, memory or stack. Nesting is bounded here because running a movie walks
// its symbols' nesting recursively.
struct MovieLimits {
    static constexpr size_t fileBytes = 16 << 20;
    static constexpr int jsonDepth = 32;     // brackets inside brackets
    static constexpr int nesting = 32;       // symbols placed inside symbols, the outermost counted
    static constexpr int pictureDepth = 16;  // pictures drawn inside pictures
    static constexpr size_t symbols = 10000;
    static constexpr size_t entries = 100000;        // in any one list or object
    static constexpr size_t shapes = 500000;         // in the movie, a picture's counted per use
    static constexpr size_t pathCommands = 2000000;  // likewise
    static constexpr int frames = 100000;            // of one symbol
    static constexpr size_t nameBytes = 256;         // names of symbols, pictures, labels, sounds
    static constexpr size_t textBytes = 4096;        // a text shape's text, a sound's file
    static constexpr size_t pathBytes = 65536;       // a path's text
    static constexpr double fps = 1000;
    static constexpr int stageSide = 16384;
    static constexpr double coordinate = 1e6;  // any number the document holds, unless below
    static constexpr double scale = 1000;
    static constexpr double rotation = 1e5;  // degrees
    static constexpr double strokeWidth = 1000;
    static constexpr double fontSize = 1000;
};

// Parses and validates a movie document. On failure returns null and sets `error` to a message
// naming the file, the place in the document and the fault.
std::shared_ptr<const Movie> parseMovie(const std::string& text, const std::string& file,
                                        std::string& error);
std::shared_ptr<const Movie> loadMovieFile(const std::string& path, std::string& error);

}  // namespace cg
