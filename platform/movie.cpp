#include "platform/movie.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <string_view>
#include <utility>

#include "platform/number.h"

namespace cg {

using json = nlohmann::json;

// ---- Geometry ----

void Box::add(double x, double y) {
    if (empty) {
        x0 = x1 = x;
        y0 = y1 = y;
        empty = false;
        return;
    }
    x0 = std::min(x0, x);
    y0 = std::min(y0, y);
    x1 = std::max(x1, x);
    y1 = std::max(y1, y);
}

void Box::add(const Box& b) {
    if (b.empty) return;
    add(b.x0, b.y0);
    add(b.x1, b.y1);
}

namespace {

struct Point {
    double x, y;
};

// Curves become this many straight pieces for hit tests and bounds: close enough at game scale.
constexpr int kCurveSegments = 12;

// The subpaths of a path as closed polylines (the closing edge is implied).
std::vector<std::vector<Point>> flatten(const std::vector<PathCmd>& cmds) {
    std::vector<std::vector<Point>> subpaths;
    Point cur{0, 0}, start{0, 0};
    bool open = false;
    auto lineTo = [&](Point p) {
        if (!open) {
            subpaths.push_back({cur});
            open = true;
        }
        subpaths.back().push_back(p);
        cur = p;
    };
    for (const PathCmd& c : cmds) {
        switch (c.op) {
            case 'M':
                cur = start = {c.v[0], c.v[1]};
                subpaths.push_back({cur});
                open = true;
                break;
            case 'L':
                lineTo({c.v[0], c.v[1]});
                break;
            case 'Q': {
                const Point p0 = cur;
                for (int i = 1; i <= kCurveSegments; ++i) {
                    const double t = double(i) / kCurveSegments, u = 1 - t;
                    lineTo({u * u * p0.x + 2 * u * t * c.v[0] + t * t * c.v[2],
                            u * u * p0.y + 2 * u * t * c.v[1] + t * t * c.v[3]});
                }
                break;
            }
            case 'C': {
                const Point p0 = cur;
                for (int i = 1; i <= kCurveSegments; ++i) {
                    const double t = double(i) / kCurveSegments, u = 1 - t;
                    const double a = u * u * u, b = 3 * u * u * t, d = 3 * u * t * t, e = t * t * t;
                    lineTo({a * p0.x + b * c.v[0] + d * c.v[2] + e * c.v[4],
                            a * p0.y + b * c.v[1] + d * c.v[3] + e * c.v[5]});
                }
                break;
            }
            case 'Z':
                // A drawing command after Z starts a new subpath from the closed one's start.
                cur = start;
                open = false;
                break;
            default:
                break;
        }
    }
    return subpaths;
}

bool evenOddContains(const std::vector<std::vector<Point>>& subpaths, double px, double py) {
    bool inside = false;
    for (const auto& poly : subpaths) {
        const size_t n = poly.size();
        for (size_t i = 0, j = n - 1; i < n; j = i++) {
            const Point& a = poly[i];
            const Point& b = poly[j];
            if ((a.y > py) != (b.y > py) && px < (b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x) {
                inside = !inside;
            }
        }
    }
    return inside;
}

}  // namespace

Box Shape::bounds() const {
    Box box;
    if (kind == ShapeKind::Path) {
        for (const auto& poly : flatten(path)) {
            for (const Point& p : poly) box.add(p.x, p.y);
        }
    } else {
        box.add(x, y);
        box.add(x + w, y + h);
    }
    if (stroke && kind != ShapeKind::Text && !box.empty) {
        const double half = strokeWidth / 2;
        box.x0 -= half, box.y0 -= half, box.x1 += half, box.y1 += half;
    }
    return box;
}

bool Shape::contains(double px, double py) const {
    switch (kind) {
        case ShapeKind::Rect:
        case ShapeKind::Text:
            return px >= x && px <= x + w && py >= y && py <= y + h;
        case ShapeKind::Ellipse: {
            if (w <= 0 || h <= 0) return false;
            const double dx = (px - (x + w / 2)) / (w / 2), dy = (py - (y + h / 2)) / (h / 2);
            return dx * dx + dy * dy <= 1;
        }
        case ShapeKind::Path:
            return evenOddContains(flatten(path), px, py);
    }
    return false;
}

Pose ArtItem::poseAt(int frame) const {
    if (keys.empty()) return Pose{};
    if (frame <= keys.front().frame) return keys.front().pose;
    if (frame >= keys.back().frame) return keys.back().pose;
    const auto next = std::upper_bound(keys.begin(), keys.end(), frame,
                                       [](int f, const PoseKey& k) { return f < k.frame; });
    const PoseKey& b = *next;
    const PoseKey& a = *(next - 1);
    const double t = double(frame - a.frame) / double(b.frame - a.frame);
    auto mix = [t](double p, double q) { return p + (q - p) * t; };
    return Pose{mix(a.pose.x, b.pose.x),     mix(a.pose.y, b.pose.y),
                mix(a.pose.sx, b.pose.sx),   mix(a.pose.sy, b.pose.sy),
                mix(a.pose.rot, b.pose.rot), mix(a.pose.alpha, b.pose.alpha)};
}

int Symbol::frameOf(const std::string& label) const {
    for (const auto& [frame, labelName] : labels) {
        if (labelName == label) return frame;
    }
    return 0;
}

const std::string* Symbol::labelAt(int frame) const {
    const std::string* found = nullptr;
    for (const auto& [f, labelName] : labels) {
        if (f > frame) break;
        found = &labelName;
    }
    return found;
}

bool Symbol::stopsAt(int frame) const {
    return std::binary_search(stops.begin(), stops.end(), frame);
}

const Symbol* Movie::symbol(const std::string& name) const {
    const auto it = symbols.find(name);
    return it == symbols.end() ? nullptr : &it->second;
}

// ---- Parsing ----

namespace {

// Where a value stands in the document, as a chain of keys and indices back to the top. Spelled
// out as a dotted JSON path (`symbols.main.children[3]`) only when a fault is reported, so that
// reading a good document builds no strings for it. A Place refers to its parent, which must
// outlive it: callers keep both on their stack.
class Place {
  public:
    Place(const char* key) : key_(key) {}
    Place(const std::string& key) : key_(key) {}
    Place(const Place& parent, std::string_view key) : parent_(&parent), key_(key) {}
    Place(const Place& parent, size_t index) : parent_(&parent), index_(index), isIndex_(true) {}

    std::string str() const {
        std::string out = parent_ ? parent_->str() : std::string();
        if (isIndex_) return out + "[" + std::to_string(index_) + "]";
        if (!out.empty() && !key_.empty()) out += ".";
        return out + std::string(key_);
    }

  private:
    const Place* parent_ = nullptr;
    std::string_view key_;
    size_t index_ = 0;
    bool isIndex_ = false;
};

// A fault in the document: where (a dotted JSON path) and what. Thrown only inside the parser and
// turned into the error message at its edge.
struct Fault {
    std::string place;
    std::string what;
};

[[noreturn]] void fail(const Place& place, std::string what) {
    throw Fault{place.str(), std::move(what)};
}

Place at(const Place& place, std::string_view key) {
    return Place(place, key);
}

Place at(const Place& place, size_t index) {
    return Place(place, index);
}

std::string got(const json& j) {
    return std::string(", got ") + j.type_name();
}

void expectObject(const json& j, const Place& place) {
    if (!j.is_object()) fail(place, "expected an object" + got(j));
}

void expectArray(const json& j, const Place& place) {
    if (!j.is_array()) fail(place, "expected a list" + got(j));
}

// Misspelt keys would otherwise be dropped without a word.
void onlyKeys(const json& obj, const Place& place, std::initializer_list<std::string_view> keys) {
    for (const auto& [key, value] : obj.items()) {
        if (std::find(keys.begin(), keys.end(), key) == keys.end())
            fail(at(place, key), "unknown key");
    }
}

const json* member(const json& obj, const char* key) {
    const auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
}

const json& required(const json& obj, const Place& place, const char* key) {
    const json* j = member(obj, key);
    if (!j) fail(at(place, key), "missing required key");
    return *j;
}

double number(const json& j, const Place& place) {
    if (!j.is_number()) fail(place, "expected a number" + got(j));
    return j.get<double>();
}

int integer(const json& j, const Place& place) {
    if (!j.is_number_integer()) fail(place, "expected an integer" + got(j));
    if (j.is_number_unsigned()) {
        const auto u = j.get<std::uint64_t>();
        if (u > std::uint64_t(std::numeric_limits<int>::max())) fail(place, "integer out of range");
        return int(u);
    }
    const auto v = j.get<std::int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
        fail(place, "integer out of range");
    }
    return int(v);
}

bool boolean(const json& j, const Place& place) {
    if (!j.is_boolean()) fail(place, "expected true or false" + got(j));
    return j.get<bool>();
}

std::string text(const json& j, const Place& place) {
    if (!j.is_string()) fail(place, "expected a string" + got(j));
    return j.get<std::string>();
}

double numberOr(const json& obj, const Place& place, const char* key, double fallback) {
    const json* j = member(obj, key);
    return j ? number(*j, at(place, key)) : fallback;
}

std::vector<double> numbers(const json& j, const Place& place, size_t count, const char* shape) {
    if (!j.is_array() || j.size() != count) fail(place, std::string("expected ") + shape);
    std::vector<double> out;
    for (size_t i = 0; i < count; ++i) out.push_back(number(j[i], at(place, i)));
    return out;
}

void nonNegative(double v, const Place& place) {
    if (v < 0) fail(place, "must not be negative");
}

struct Holder {
    const std::string& name;
    int frames;
};

int frameIn(const json& j, const Place& place, const Holder& h) {
    const int f = integer(j, place);
    if (f < 1 || f > h.frames) {
        fail(place, "frame " + std::to_string(f) + " is outside '" + h.name + "' (1.." +
                        std::to_string(h.frames) + ")");
    }
    return f;
}

std::pair<int, int> rangeIn(const json* j, const Place& place, const Holder& h) {
    if (!j) return {1, h.frames};
    if (!j->is_array() || j->size() != 2) fail(place, "expected [from, to]");
    const int from = frameIn((*j)[0], at(place, 0), h);
    const int to = frameIn((*j)[1], at(place, 1), h);
    if (from > to) fail(place, "range ends before it starts");
    return {from, to};
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

Color colour(const json& j, const Place& place) {
    const std::string s = text(j, place);
    auto bad = [&] { fail(place, "bad colour '" + s + "' (expected #rrggbb or #rrggbbaa)"); };
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') bad();
    double channel[4] = {0, 0, 0, 1};
    for (size_t i = 1, c = 0; i < s.size(); i += 2, ++c) {
        const int hi = hexDigit(s[i]), lo = hexDigit(s[i + 1]);
        if (hi < 0 || lo < 0) bad();
        channel[c] = (hi * 16 + lo) / 255.0;
    }
    return Color{channel[0], channel[1], channel[2], channel[3]};
}

bool isSeparator(char c) {
    return c == ' ' || c == ',' || c == '\t' || c == '\n' || c == '\r';
}

std::vector<PathCmd> pathOf(const std::string& s, const Place& place) {
    auto bad = [&](const std::string& why) { fail(place, "malformed path: " + why); };
    std::vector<PathCmd> cmds;
    size_t i = 0;
    auto skip = [&] {
        while (i < s.size() && isSeparator(s[i])) ++i;
    };
    auto readNumber = [&](char op) {
        skip();
        const size_t start = i;
        if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
        while (i < s.size() &&
               (std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == '.' || s[i] == 'e' ||
                s[i] == 'E' ||
                ((s[i] == '-' || s[i] == '+') && (s[i - 1] == 'e' || s[i - 1] == 'E')))) {
            ++i;
        }
        const size_t first = start + (start < i && s[start] == '+' ? 1 : 0);
        double v = 0;
        if (start == i || !parseNumber(std::string_view(s).substr(first, i - first), v)) {
            bad("expected a number for '" + std::string(1, op) + "' at " + std::to_string(start));
        }
        if (i < s.size() && !isSeparator(s[i]) && !std::isalpha(static_cast<unsigned char>(s[i]))) {
            bad("unexpected '" + std::string(1, s[i]) + "' at " + std::to_string(i));
        }
        return v;
    };
    skip();
    while (i < s.size()) {
        const char op = s[i];
        int count = 0;
        switch (op) {
            case 'M':
            case 'L':
                count = 2;
                break;
            case 'Q':
                count = 4;
                break;
            case 'C':
                count = 6;
                break;
            case 'Z':
                break;
            default:
                bad("unknown command '" + std::string(1, op) + "' at " + std::to_string(i));
        }
        if (cmds.empty() && op != 'M') bad("it must start with M");
        ++i;
        PathCmd cmd;
        cmd.op = op;
        for (int k = 0; k < count; ++k) cmd.v[k] = readNumber(op);
        cmds.push_back(cmd);
        skip();
    }
    if (cmds.empty()) bad("it is empty");
    return cmds;
}

void colours(Shape& shape, const json& j, const Place& place) {
    if (const json* f = member(j, "fill")) shape.fill = colour(*f, at(place, "fill"));
    if (const json* s = member(j, "stroke")) shape.stroke = colour(*s, at(place, "stroke"));
    shape.strokeWidth = numberOr(j, place, "width", 1);
    nonNegative(shape.strokeWidth, at(place, "width"));
    if (!shape.fill && !shape.stroke) shape.fill = Color{};
}

Shape shapeOf(const json& j, const Place& place) {
    expectObject(j, place);
    const char* kinds[] = {"rect", "ellipse", "path", "text"};
    int present = 0;
    for (const char* k : kinds) present += j.contains(k) ? 1 : 0;
    if (present != 1) fail(place, "a shape needs exactly one of rect, ellipse, path, text");
    Shape shape;
    if (const json* r = member(j, "rect")) {
        onlyKeys(j, place, {"rect", "r", "fill", "stroke", "width"});
        const auto v = numbers(*r, at(place, "rect"), 4, "[x, y, w, h]");
        shape.kind = ShapeKind::Rect;
        shape.x = v[0], shape.y = v[1], shape.w = v[2], shape.h = v[3];
        nonNegative(std::min(shape.w, shape.h), at(place, "rect"));
        shape.radius = numberOr(j, place, "r", 0);
        nonNegative(shape.radius, at(place, "r"));
    } else if (const json* e = member(j, "ellipse")) {
        onlyKeys(j, place, {"ellipse", "fill", "stroke", "width"});
        const auto v = numbers(*e, at(place, "ellipse"), 4, "[cx, cy, rx, ry]");
        nonNegative(std::min(v[2], v[3]), at(place, "ellipse"));
        shape.kind = ShapeKind::Ellipse;
        shape.x = v[0] - v[2], shape.y = v[1] - v[3], shape.w = 2 * v[2], shape.h = 2 * v[3];
    } else if (const json* p = member(j, "path")) {
        onlyKeys(j, place, {"path", "fill", "stroke", "width"});
        shape.kind = ShapeKind::Path;
        shape.path = pathOf(text(*p, at(place, "path")), at(place, "path"));
    } else {
        onlyKeys(j, place, {"text", "box", "size", "bold", "align", "fill", "stroke", "width"});
        shape.kind = ShapeKind::Text;
        shape.text = text(*member(j, "text"), at(place, "text"));
        const auto v = numbers(required(j, place, "box"), at(place, "box"), 4, "[x, y, w, h]");
        shape.x = v[0], shape.y = v[1], shape.w = v[2], shape.h = v[3];
        nonNegative(std::min(shape.w, shape.h), at(place, "box"));
        shape.fontSize = numberOr(j, place, "size", 16);
        if (shape.fontSize <= 0) fail(at(place, "size"), "must be positive");
        if (const json* b = member(j, "bold")) shape.bold = boolean(*b, at(place, "bold"));
        if (const json* a = member(j, "align")) {
            shape.align = text(*a, at(place, "align"));
            if (shape.align != "left" && shape.align != "center" && shape.align != "right") {
                fail(at(place, "align"), "expected left, center or right");
            }
        }
    }
    colours(shape, j, place);
    return shape;
}

// The pose keys shared by placements and art keys; what is not given stays at `pose`'s value.
void poseOf(const json& j, const Place& place, Pose& pose) {
    pose.x = numberOr(j, place, "x", pose.x);
    pose.y = numberOr(j, place, "y", pose.y);
    pose.sx = numberOr(j, place, "sx", pose.sx);
    pose.sy = numberOr(j, place, "sy", pose.sy);
    pose.rot = numberOr(j, place, "rot", pose.rot);
    pose.alpha = numberOr(j, place, "alpha", pose.alpha);
}

ArtItem artOf(const json& j, const Place& place, const Holder& h) {
    expectObject(j, place);
    onlyKeys(j, place, {"frames", "shapes", "keys"});
    ArtItem art;
    std::tie(art.from, art.to) = rangeIn(member(j, "frames"), at(place, "frames"), h);
    const Place shapesAt = at(place, "shapes");
    const json& shapes = required(j, place, "shapes");
    expectArray(shapes, shapesAt);
    for (size_t i = 0; i < shapes.size(); ++i)
        art.shapes.push_back(shapeOf(shapes[i], at(shapesAt, i)));
    if (const json* keys = member(j, "keys")) {
        const Place keysAt = at(place, "keys");
        expectArray(*keys, keysAt);
        for (size_t i = 0; i < keys->size(); ++i) {
            const json& k = (*keys)[i];
            const Place keyAt = at(keysAt, i);
            expectObject(k, keyAt);
            onlyKeys(k, keyAt, {"frame", "x", "y", "sx", "sy", "rot", "alpha"});
            PoseKey key;
            key.frame = frameIn(required(k, keyAt, "frame"), at(keyAt, "frame"), h);
            for (const PoseKey& other : art.keys) {
                if (other.frame == key.frame) {
                    fail(at(keyAt, "frame"), "a second key on frame " + std::to_string(key.frame));
                }
            }
            poseOf(k, keyAt, key.pose);
            art.keys.push_back(key);
        }
        std::sort(art.keys.begin(), art.keys.end(),
                  [](const PoseKey& a, const PoseKey& b) { return a.frame < b.frame; });
    }
    return art;
}

Placement placementOf(const json& j, const Place& place, const Holder& h, const json& symbols) {
    expectObject(j, place);
    onlyKeys(j, place,
             {"name", "symbol", "frames", "x", "y", "sx", "sy", "rot", "alpha", "visible"});
    Placement p;
    if (const json* n = member(j, "name")) {
        p.name = text(*n, at(place, "name"));
        // The logic reaches nested elements by '/'-separated name paths.
        if (p.name.find('/') != std::string::npos)
            fail(at(place, "name"), "a name may not contain '/'");
    }
    p.symbol = text(required(j, place, "symbol"), at(place, "symbol"));
    if (!symbols.contains(p.symbol)) fail(at(place, "symbol"), "unknown symbol '" + p.symbol + "'");
    std::tie(p.from, p.to) = rangeIn(member(j, "frames"), at(place, "frames"), h);
    poseOf(j, place, p.pose);
    if (const json* v = member(j, "visible")) p.visible = boolean(*v, at(place, "visible"));
    return p;
}

Symbol symbolOf(const std::string& name, const json& j, const Place& place, const json& symbols) {
    expectObject(j, place);
    onlyKeys(j, place, {"frames", "labels", "stops", "plays", "art", "children"});
    Symbol s;
    s.name = name;
    if (const json* f = member(j, "frames")) {
        s.frames = integer(*f, at(place, "frames"));
        if (s.frames < 1) fail(at(place, "frames"), "a symbol needs at least 1 frame");
    }
    const Holder h{s.name, s.frames};
    if (const json* labels = member(j, "labels")) {
        const Place labelsAt = at(place, "labels");
        expectObject(*labels, labelsAt);
        std::map<int, std::string> byFrame;
        for (const auto& [label, frame] : labels->items()) {
            const int f = frameIn(frame, at(labelsAt, label), h);
            if (byFrame.count(f)) {
                fail(at(labelsAt, label),
                     "frame " + std::to_string(f) + " already has label '" + byFrame[f] + "'");
            }
            byFrame[f] = label;
        }
        s.labels.assign(byFrame.begin(), byFrame.end());
    }
    if (const json* stops = member(j, "stops")) {
        const Place stopsAt = at(place, "stops");
        expectArray(*stops, stopsAt);
        for (size_t i = 0; i < stops->size(); ++i)
            s.stops.push_back(frameIn((*stops)[i], at(stopsAt, i), h));
        std::sort(s.stops.begin(), s.stops.end());
        s.stops.erase(std::unique(s.stops.begin(), s.stops.end()), s.stops.end());
    }
    if (const json* plays = member(j, "plays")) s.plays = boolean(*plays, at(place, "plays"));
    if (const json* art = member(j, "art")) {
        const Place artAt = at(place, "art");
        expectArray(*art, artAt);
        for (size_t i = 0; i < art->size(); ++i) s.art.push_back(artOf((*art)[i], at(artAt, i), h));
    }
    if (const json* children = member(j, "children")) {
        const Place childrenAt = at(place, "children");
        expectArray(*children, childrenAt);
        for (size_t i = 0; i < children->size(); ++i) {
            s.children.push_back(placementOf((*children)[i], at(childrenAt, i), h, symbols));
        }
    }
    return s;
}

// A symbol placed inside itself would grow the display tree without end.
void rejectSelfPlacement(const Movie& movie) {
    enum Mark { Unseen, Open, Done };
    std::map<std::string, Mark> mark;
    struct Visit {
        const Symbol* symbol;
        size_t next;
    };
    for (const auto& [name, first] : movie.symbols) {
        if (mark[name] != Unseen) continue;
        std::vector<Visit> stack{{&first, 0}};
        mark[name] = Open;
        while (!stack.empty()) {
            Visit& top = stack.back();
            if (top.next == top.symbol->children.size()) {
                mark[top.symbol->name] = Done;
                stack.pop_back();
                continue;
            }
            const size_t index = top.next++;
            const Symbol* holder = top.symbol;
            const Symbol* child = movie.symbol(holder->children[index].symbol);
            Mark& m = mark[child->name];
            if (m == Open) {
                std::string chain;
                bool inLoop = false;
                for (const Visit& v : stack) {
                    inLoop = inLoop || v.symbol == child;
                    if (inLoop) chain += v.symbol->name + " > ";
                }
                fail(at(at(at("symbols." + holder->name, "children"), index), "symbol"),
                     "symbol '" + child->name + "' is placed inside itself (" + chain +
                         child->name + ")");
            }
            if (m == Unseen) {
                m = Open;
                stack.push_back({child, 0});
            }
        }
    }
}

std::shared_ptr<Movie> movieOf(const json& doc) {
    expectObject(doc, "document");
    onlyKeys(doc, "", {"format", "stage", "fps", "root", "sounds", "symbols"});
    auto movie = std::make_shared<Movie>();
    if (const json* f = member(doc, "format")) {
        const std::string format = text(*f, "format");
        if (format != "cookgame-movie/1") fail("format", "unknown format '" + format + "'");
    }
    if (const json* stage = member(doc, "stage")) {
        expectObject(*stage, "stage");
        onlyKeys(*stage, "stage", {"width", "height"});
        movie->width = integer(required(*stage, "stage", "width"), "stage.width");
        movie->height = integer(required(*stage, "stage", "height"), "stage.height");
        if (movie->width < 1) fail("stage.width", "must be positive");
        if (movie->height < 1) fail("stage.height", "must be positive");
    }
    movie->fps = numberOr(doc, "", "fps", 30);
    if (movie->fps <= 0) fail("fps", "must be positive");
    if (const json* sounds = member(doc, "sounds")) {
        expectObject(*sounds, "sounds");
        for (const auto& [name, file] : sounds->items())
            movie->sounds[name] = text(file, at("sounds", name));
    }
    const json& symbols = required(doc, "", "symbols");
    expectObject(symbols, "symbols");
    for (const auto& [name, sym] : symbols.items()) {
        movie->symbols[name] = symbolOf(name, sym, at("symbols", name), symbols);
    }
    movie->root = text(required(doc, "", "root"), "root");
    if (!movie->symbol(movie->root)) fail("root", "unknown symbol '" + movie->root + "'");
    rejectSelfPlacement(*movie);
    return movie;
}

// nlohmann's message carries an "[json.exception...] parse error at line L, column C: " prefix; the
// position goes into PLACE, the rest is the fault.
std::string parseFault(const json::parse_error& e, const std::string& text, std::string& place) {
    size_t line = 1, column = 1;
    for (size_t i = 0; i + 1 < e.byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    place = "line " + std::to_string(line) + ", column " + std::to_string(column);
    const std::string what = e.what();
    const size_t cut = what.find(": ", what.find("column"));
    return "not JSON: " + (cut == std::string::npos ? what : what.substr(cut + 2));
}

}  // namespace

std::shared_ptr<const Movie> parseMovie(const std::string& text, const std::string& file,
                                        std::string& error) {
    try {
        json doc;
        try {
            doc = json::parse(text);
        } catch (const json::parse_error& e) {
            std::string place;
            const std::string what = parseFault(e, text, place);
            fail(place, what);
        }
        auto movie = movieOf(doc);
        movie->file = file;
        return movie;
    } catch (const Fault& f) {
        error = file + ": " + f.place + ": " + f.what;
    } catch (const std::exception& e) {
        error = file + ": document: cannot be read (" + e.what() + ")";
    }
    return nullptr;
}

std::shared_ptr<const Movie> loadMovieFile(const std::string& path, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = path + ": no such movie file";
        return nullptr;
    }
    std::ifstream in(path, std::ios::binary);
    std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad() || !in.is_open()) {
        error = path + ": cannot read the movie file";
        return nullptr;
    }
    return parseMovie(content, std::filesystem::path(path).filename().string(), error);
}

}  // namespace cg
