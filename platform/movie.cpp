/*
 * Turns the JSON text of a movie into a `Movie` and answers geometry and timeline questions about
 * the result. `loadMovieFile` reads the bytes for `parseMovie`, which checks size and nesting
 * before a parser runs and then lets `movieOf` walk the document through `Value` handles, with
 * `Place` chains saying where it stands. One `Reader` is shared by the walk: symbol and picture
 * names go into it before symbols are read, because placements and picture uses are checked
 * against them. A fault is thrown as `Fault` and becomes the error string in `parseMovie`, which
 * then returns null.
 */
#include "platform/movie.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#if COOKGAME_SIMDJSON
#include <simdjson.h>
#endif

#include "platform/json_depth.h"
#include "platform/number.h"
#include "platform/quote.h"

namespace cg {

// ---- Geometry ----

void Box::add(double x, double y) {
    // The first point replaces the corners instead of being merged with them: adding (5, 5) to an
    // empty box gives 5..5, whatever the fields held before.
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
    // An empty box has no real corners, so merging it would stretch this one to whatever its
    // fields happen to hold.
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
    // Opens a subpath at the current point when none is open, which is the case after Z. It moves
    // `cur` with each piece, so the curve cases copy their start into p0 before they loop.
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
                // M opens its polyline at once, even if nothing is drawn from it. A polyline of
                // one point counts for the bounds but is not crossed in a hit test, as its one
                // edge runs from the point to itself.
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
                    // The loop starts at 1 because the start point is already in the polyline. At
                    // i = 12, t is 1 and u is 0, so the last piece ends exactly on the curve's end
                    // point.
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
                    // The weights of the start, the two control points and the end; they sum to 1.
                    // At t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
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

// Follows a ray to the right of the point and flips the answer at each edge it crosses. The flag
// is shared by the subpaths, so a second outline inside the first cuts a hole, whichever way it
// winds.
bool evenOddContains(const std::vector<std::vector<Point>>& subpaths, double px, double py) {
    bool inside = false;
    for (const auto& poly : subpaths) {
        const size_t n = poly.size();
        // j trails i by one and starts at the last point, which supplies the implied closing edge.
        for (size_t i = 0, j = n - 1; i < n; j = i++) {
            const Point& a = poly[i];
            const Point& b = poly[j];
            // A point exactly at py counts as not above it, so an outline passing through a vertex
            // there is crossed once. The first test also rules out horizontal edges, which would
            // divide by zero. For an edge from (0, 0) to (10, 10) and py = 4, the crossing lies at
            // x = 4.
            if ((a.y > py) != (b.y > py) && px < (b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x) {
                inside = !inside;
            }
        }
    }
    return inside;
}

}  // namespace

// The box is in the shape's own coordinates, before a pose is applied. A path is measured by its
// flattened points, so control points off the curve do not widen the box, and a curve may bulge
// slightly past it.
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
    // Half of the stroke is taken to fall outside the outline: a width of 4 grows the box by 2 on
    // each side. A path without points stays empty.
    if (stroke && kind != ShapeKind::Text && !box.empty) {
        const double half = strokeWidth / 2;
        box.x0 -= half, box.y0 -= half, box.x1 += half, box.y1 += half;
    }
    return box;
}

// Tests the area the outline encloses, edges of a box included. Fill, stroke width and corner
// radius are not consulted, so a shape with just a stroke is hit over its whole inside. A path is
// flattened anew on each call.
bool Shape::contains(double px, double py) const {
    switch (kind) {
        case ShapeKind::Rect:
        case ShapeKind::Text:
            return px >= x && px <= x + w && py >= y && py <= y + h;
        case ShapeKind::Ellipse: {
            // A flat ellipse would divide by zero below.
            if (w <= 0 || h <= 0) return false;
            // Distances are scaled so that the ellipse becomes a unit circle: with x = 0 and w =
            // 20, px = 15 gives dx = (15 - 10) / 10 = 0.5.
            const double dx = (px - (x + w / 2)) / (w / 2), dy = (py - (y + h / 2)) / (h / 2);
            return dx * dx + dy * dy <= 1;
        }
        case ShapeKind::Path:
            return evenOddContains(flatten(path), px, py);
    }
    return false;
}

// Holds the first pose before the first key and the last pose after the last key, and mixes
// linearly between neighbours. The keys must be sorted by frame, as `artOf` leaves them. Without
// keys the result is the default pose.
Pose ArtItem::poseAt(int frame) const {
    if (keys.empty()) return Pose{};
    if (frame <= keys.front().frame) return keys.front().pose;
    if (frame >= keys.back().frame) return keys.back().pose;
    // The returns above leave a frame strictly between the first and last key, so `next` and the
    // key before it both exist and their frames differ. With keys on 1 and 5, frame 2 gives t = 1
    // / 4.
    const auto next = std::upper_bound(keys.begin(), keys.end(), frame,
                                       [](int f, const PoseKey& k) { return f < k.frame; });
    const PoseKey& b = *next;
    const PoseKey& a = *(next - 1);
    const double t = double(frame - a.frame) / double(b.frame - a.frame);
    // Angles are mixed as plain numbers: halfway from 350 to 10 is 180, not 0, so a turn through 0
    // has to be keyed as 350 to 370.
    auto mix = [t](double p, double q) { return p + (q - p) * t; };
    return Pose{mix(a.pose.x, b.pose.x),     mix(a.pose.y, b.pose.y),
                mix(a.pose.sx, b.pose.sx),   mix(a.pose.sy, b.pose.sy),
                mix(a.pose.rot, b.pose.rot), mix(a.pose.alpha, b.pose.alpha)};
}

// Returns 0 for an unknown label. That cannot be mistaken for a frame, because `frameIn` accepts
// labels from frame 1 on.
int Symbol::frameOf(const std::string& label) const {
    for (const auto& [frame, labelName] : labels) {
        if (labelName == label) return frame;
    }
    return 0;
}

// Finds the last label at or before the frame, or null when the first label comes later: with
// labels on 1 and 10, frame 7 gives the one on 1. Stopping early needs the labels in frame order,
// which `symbolOf` provides. The pointer refers into this symbol's list.
const std::string* Symbol::labelAt(int frame) const {
    const std::string* found = nullptr;
    for (const auto& [f, labelName] : labels) {
        if (f > frame) break;
        found = &labelName;
    }
    return found;
}

// The binary search needs `stops` in ascending order; `symbolOf` sorts them.
bool Symbol::stopsAt(int frame) const {
    return std::binary_search(stops.begin(), stops.end(), frame);
}

// Null for an unknown name. The pointer refers to the movie's own entry, so the movie must be kept
// alive while it is used.
const Symbol* Movie::symbol(const std::string& name) const {
    const auto it = symbols.find(name);
    return it == symbols.end() ? nullptr : &it->second;
}

// ---- Parsing ----

namespace {

using Limits = MovieLimits;

#if COOKGAME_SIMDJSON
// A value of the parsed document: a handle into simdjson's DOM (which its parser owns), asked only
// what the reader needs to know.
class Value {
  public:
    using Type = simdjson::dom::element_type;
    // Implicit, so that the entries of a list or an object read as values.
    Value(simdjson::dom::element e) : e_(e) {}

    bool isObject() const { return e_.type() == Type::OBJECT; }
    bool isArray() const { return e_.type() == Type::ARRAY; }
    bool isString() const { return e_.type() == Type::STRING; }
    bool isBoolean() const { return e_.type() == Type::BOOL; }
    // simdjson reports UINT64 just for integers too large for int64, so a small positive number
    // answers false here and true in the nlohmann build. `integer` gives the same result either
    // way.
    bool isUnsigned() const { return e_.type() == Type::UINT64; }
    bool isInteger() const { return e_.type() == Type::INT64 || isUnsigned(); }
    bool isNumber() const { return isInteger() || e_.type() == Type::DOUBLE; }
    const char* typeName() const {
        switch (e_.type()) {
            case Type::OBJECT:
                return "object";
            case Type::ARRAY:
                return "array";
            case Type::STRING:
                return "string";
            case Type::BOOL:
                return "boolean";
            case Type::NULL_VALUE:
                return "null";
            default:
                return "number";
        }
    }
    // Entries of a list or an object.
    size_t size() const {
        // `value_unsafe` does no checking of its own, so the type is tested before it.
        if (isArray()) return e_.get_array().value_unsafe().size();
        if (isObject()) return e_.get_object().value_unsafe().size();
        return 0;
    }
    std::optional<Value> find(std::string_view key) const {
        simdjson::dom::element v;
        // `get` returns an error code that converts to true on failure, so a missing key and a
        // value that is no object both come back as nothing.
        if (!isObject() || e_.get_object().value_unsafe().at_key(key).get(v)) return std::nullopt;
        return Value(v);
    }
    // The i-th entry of a list, counted from its start: for short lists only.
    Value operator[](size_t i) const {
        // There is no bounds or type check here; `fourNumbers` and `rangeIn` test for a list of
        // the exact length before they index.
        return Value(e_.get_array().value_unsafe().at(i).value_unsafe());
    }
    simdjson::dom::array list() const { return e_.get_array().value_unsafe(); }
    simdjson::dom::object object() const { return e_.get_object().value_unsafe(); }
    // The `as...` readers do not check the type, so call them after the matching `is...` test.
    // This one also converts integers, which is why `isNumber` may let them through.
    double asDouble() const { return e_.get_double().value_unsafe(); }
    std::int64_t asInt64() const { return e_.get_int64().value_unsafe(); }
    std::uint64_t asUint64() const { return e_.get_uint64().value_unsafe(); }
    bool asBool() const { return e_.get_bool().value_unsafe(); }
    std::string_view asString() const { return e_.get_string().value_unsafe(); }

  private:
    simdjson::dom::element e_;
};
#else
// A value of the parsed document, held by the document's root, asked only what the reader needs to
// know: the same questions as of the faster reader where that one is not built.
class Value {
  public:
    // Implicit, so that the entries of a list or an object read as values.
    Value(const nlohmann::json& j) : j_(&j) {}

    bool isObject() const { return j_->is_object(); }
    bool isArray() const { return j_->is_array(); }
    bool isString() const { return j_->is_string(); }
    bool isBoolean() const { return j_->is_boolean(); }
    bool isUnsigned() const { return j_->is_number_unsigned(); }
    // nlohmann counts unsigned numbers as integers too, so `isInteger` includes `isUnsigned`, as
    // it does in the simdjson class.
    bool isInteger() const { return j_->is_number_integer(); }
    bool isNumber() const { return j_->is_number(); }
    const char* typeName() const { return j_->is_discarded() ? "null" : j_->type_name(); }
    // Entries of a list or an object.
    size_t size() const { return isArray() || isObject() ? j_->size() : 0; }
    std::optional<Value> find(std::string_view key) const {
        if (!isObject()) return std::nullopt;
        const auto it = j_->find(key);
        if (it == j_->end()) return std::nullopt;
        return Value(*it);
    }
    Value operator[](size_t i) const { return Value((*j_)[i]); }
    const nlohmann::json& list() const { return *j_; }
    // `items` yields keys with their values, so callers can unpack entries with the same
    // structured binding in both builds.
    auto object() const { return j_->items(); }
    double asDouble() const { return j_->get<double>(); }
    std::int64_t asInt64() const { return j_->get<std::int64_t>(); }
    std::uint64_t asUint64() const { return j_->get<std::uint64_t>(); }
    bool asBool() const { return j_->get<bool>(); }
    // The reference leads to the string inside the document, so the view lasts as long as the
    // document. A copy taken here would be gone as soon as the function returned.
    std::string_view asString() const { return j_->get_ref<const std::string&>(); }

  private:
    // Not owned: the document must stay alive and in place while the handle is used.
    const nlohmann::json* j_;
};
#endif

using Member = std::optional<Value>;

// Where a value stands in the document, as a chain of keys and indices back to the top. Spelled
// out as a dotted JSON path (`symbols.main.children[3]`) only when a fault is reported, so that
// reading a good document builds no strings for it. A Place refers to its parent, which must
// outlive it: callers keep both on their stack.
class Place {
  public:
    // The constructors from one string are implicit, so a caller can pass a literal such as
    // "stage.width" as a place. The key is viewed, not copied.
    Place(const char* key) : key_(key) {}
    // A temporary string may be passed as well, as long as the place is used within the same full
    // expression, as in `fail(position(text, deep), ...)`.
    Place(const std::string& key) : key_(key) {}
    Place(const Place& parent, std::string_view key) : parent_(&parent), key_(key) {}
    Place(const Place& parent, size_t index) : parent_(&parent), index_(index), isIndex_(true) {}

    // Writes the parent first, then its own part: an index in brackets, a key after a dot. An
    // empty parent adds no dot, so `at("", "symbols")` reads `symbols`.
    std::string str() const {
        std::string out = parent_ ? parent_->str() : std::string();
        if (isIndex_) return out + "[" + std::to_string(index_) + "]";
        if (!out.empty() && !key_.empty()) out += ".";
        return out + clip(key_);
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

// The place is spelled out before the throw, while its parents are still on the stack; unwinding
// destroys them, so `Fault` carries a finished string.
[[noreturn]] void fail(const Place& place, std::string what) {
    throw Fault{place.str(), std::move(what)};
}

// The result keeps the address of `place`. A named parent must stay in scope, and a temporary
// parent lasts just to the end of the full expression.
Place at(const Place& place, std::string_view key) {
    return Place(place, key);
}

Place at(const Place& place, size_t index) {
    return Place(place, index);
}

// simdjson keeps repeated keys of an object, so a walk over it meets both entries. nlohmann merges
// them while parsing, so its build does not get here.
[[noreturn]] void twice(const Place& place) {
    fail(place, "given twice");
}

// Ends a type fault with what was found, as in "expected a number, got string".
std::string got(const Value& j) {
    return std::string(", got ") + j.typeName();
}

// Sets an upper bound, whatever the name suggests: exactly `max` entries pass, one more fails.
void fewest(const Value& j, const Place& place, size_t max) {
    if (j.size() > max) {
        fail(place,
             std::to_string(j.size()) + " entries, beyond the limit of " + std::to_string(max));
    }
}

// The type is tested first, because `size` reads 0 for a value that is neither list nor object.
// Once this returns, `object` and `find` may be used on the value.
void expectObject(const Value& j, const Place& place) {
    if (!j.isObject()) fail(place, "expected an object" + got(j));
    fewest(j, place, Limits::entries);
}

void expectArray(const Value& j, const Place& place) {
    if (!j.isArray()) fail(place, "expected a list" + got(j));
    fewest(j, place, Limits::entries);
}

// Misspelt keys would otherwise be dropped without a word.
void onlyKeys(const Value& obj, const Place& place, std::initializer_list<std::string_view> keys) {
    for (const auto& [key, value] : obj.object()) {
        if (std::find(keys.begin(), keys.end(), key) == keys.end())
            fail(at(place, key), "unknown key");
    }
}

// Empty when the key is absent. A key given as null is present, so it goes on to the type check of
// whoever reads it and fails there.
Member member(const Value& obj, const char* key) {
    return obj.find(key);
}

// The fault names the place where the key should have been, such as `symbols.main.art[0].shapes`,
// not just the object that lacks it.
Value required(const Value& obj, const Place& place, const char* key) {
    const Member j = member(obj, key);
    if (!j) fail(at(place, key), "missing required key");
    return *j;
}

// `%g` keeps six significant digits, so 1000000 reads 1e+06 and the buffer has room for the
// longest result.
std::string shown(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// Every number is bounded, so that no absurd value reaches the drawing or the arithmetic.
double number(const Value& j, const Place& place, double limit = Limits::coordinate) {
    if (!j.isNumber()) fail(place, "expected a number" + got(j));
    const double v = j.asDouble();
    // Written as a negated `<=` so that a NaN, for which comparisons are false, would fail as
    // well. The limit itself is allowed.
    if (!(std::abs(v) <= limit)) fail(place, shown(v) + " is beyond the limit of " + shown(limit));
    return v;
}

// Accepts numbers written as integers: 3 passes, 3.0 does not. The result is bounded to the range
// of int.
int integer(const Value& j, const Place& place) {
    if (!j.isInteger()) fail(place, "expected an integer" + got(j));
    // Values above the int64 range exist only as unsigned, so they are compared as unsigned and do
    // not reach `asInt64`. With a 32-bit int, 2147483647 passes and 2147483648 fails.
    if (j.isUnsigned()) {
        const auto u = j.asUint64();
        if (u > std::uint64_t(std::numeric_limits<int>::max())) fail(place, "integer out of range");
        return int(u);
    }
    const auto v = j.asInt64();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
        fail(place, "integer out of range");
    }
    return int(v);
}

bool boolean(const Value& j, const Place& place) {
    if (!j.isBoolean()) fail(place, "expected true or false" + got(j));
    return j.asBool();
}

// Counts bytes, not characters: a letter that takes two bytes in UTF-8 uses up two.
void longest(std::string_view s, const Place& place, size_t max) {
    if (s.size() > max) {
        fail(place,
             "'" + clip(s) + "' is longer than the limit of " + std::to_string(max) + " bytes");
    }
}

// The view points into the parsed document, so whoever keeps the text beyond the parse must copy
// it.
std::string_view text(const Value& j, const Place& place, size_t max = Limits::nameBytes) {
    if (!j.isString()) fail(place, "expected a string" + got(j));
    const std::string_view s = j.asString();
    longest(s, place, max);
    return s;
}

// The limit applies to a value given in the document; the fallback is returned unchecked.
double numberOr(const Value& obj, const Place& place, const char* key, double fallback,
                double limit = Limits::coordinate) {
    const Member j = member(obj, key);
    return j ? number(*j, at(place, key), limit) : fallback;
}

// Type and length are tested before the indexing below, which has no check of its own. `shape` is
// the layout quoted in the message, such as "[x, y, w, h]".
std::array<double, 4> fourNumbers(const Value& j, const Place& place, const char* shape) {
    if (!j.isArray() || j.size() != 4) fail(place, std::string("expected ") + shape);
    std::array<double, 4> out;
    for (size_t i = 0; i < 4; ++i) out[i] = number(j[i], at(place, i));
    return out;
}

// For a pair of sizes, callers pass the smaller one, so a single test covers both.
void nonNegative(double v, const Place& place) {
    if (v < 0) fail(place, "must not be negative");
}

// The symbol whose timeline the frame numbers refer to. The name is a reference, so the string it
// was made from must outlive the holder.
struct Holder {
    const std::string& name;
    int frames;
};

// Frames count from 1, and the last frame is included: in a symbol of 20 frames, 1 and 20 pass
// while 0 and 21 fail.
int frameIn(const Value& j, const Place& place, const Holder& h) {
    const int f = integer(j, place);
    if (f < 1 || f > h.frames) {
        fail(place, "frame " + std::to_string(f) + " is outside '" + clip(h.name) + "' (1.." +
                        std::to_string(h.frames) + ")");
    }
    return f;
}

// Both ends belong to the range. Leaving it out means the whole timeline, so 20 frames give 1..20,
// and [5, 5] is a valid range of one frame.
std::pair<int, int> rangeIn(const Member& j, const Place& place, const Holder& h) {
    if (!j) return {1, h.frames};
    if (!j->isArray() || j->size() != 2) fail(place, "expected [from, to]");
    const int from = frameIn((*j)[0], at(place, 0), h);
    const int to = frameIn((*j)[1], at(place, 1), h);
    if (from > to) fail(place, "range ends before it starts");
    return {from, to};
}

// Returns -1 for other characters instead of failing, so that `colour` can quote the whole string
// in its message.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads two hex digits a channel and maps 0..255 to 0..1. `#ff8000` gives 1, 128 / 255 (about
// 0.502) and 0, with alpha left at 1.
Color colour(const Value& j, const Place& place) {
    const std::string_view s = text(j, place);
    auto bad = [&] { fail(place, "bad colour '" + clip(s) + "' (expected #rrggbb or #rrggbbaa)"); };
    // The length is tested before s[0] is read. Both lengths are one more than an even number, so
    // s[i + 1] in the loop stays inside the string.
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') bad();
    double channel[4] = {0, 0, 0, 1};
    for (size_t i = 1, c = 0; i < s.size(); i += 2, ++c) {
        const int hi = hexDigit(s[i]), lo = hexDigit(s[i + 1]);
        if (hi < 0 || lo < 0) bad();
        channel[c] = (hi * 16 + lo) / 255.0;
    }
    return Color{channel[0], channel[1], channel[2], channel[3]};
}

// Commas and white space are equal, and a run of them counts as one gap, so "1, 2" and "1 2" read
// the same.
bool isSeparator(char c) {
    return c == ' ' || c == ',' || c == '\t' || c == '\n' || c == '\r';
}

// Reads the path text from left to right into commands with absolute points, failing at the first
// problem with its offset. Each command needs its own letter: in "M0 0 10 0" the 10 is met where a
// command should stand and is refused.
std::vector<PathCmd> pathOf(std::string_view s, const Place& place) {
    auto bad = [&](const std::string& why) { fail(place, "malformed path: " + why); };
    std::vector<PathCmd> cmds;
    size_t i = 0;
    auto skip = [&] {
        while (i < s.size() && isSeparator(s[i])) ++i;
    };
    // Takes the longest run of characters that could belong to a number, lets `parseNumber` judge
    // it, and then checks the character after it.
    auto readNumber = [&](char op) {
        skip();
        const size_t start = i;
        if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
        // A sign inside the run is accepted just after an e, so "1e-3" is one number. Looking back
        // at s[i - 1] is in range, because a sign at `start` was taken before the loop.
        while (i < s.size() &&
               (std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == '.' || s[i] == 'e' ||
                s[i] == 'E' ||
                ((s[i] == '-' || s[i] == '+') && (s[i - 1] == 'e' || s[i - 1] == 'E')))) {
            ++i;
        }
        // A leading plus is cut off, so `parseNumber` receives "5" for "+5".
        const size_t first = start + (start < i && s[start] == '+' ? 1 : 0);
        double v = 0;
        if (start == i || !parseNumber(std::string_view(s).substr(first, i - first), v) ||
            !(std::abs(v) <= Limits::coordinate)) {
            bad("expected a number for '" + std::string(1, op) + "' at " + std::to_string(start));
        }
        // A number must end at a separator, a letter or the end of the text. "10-5" is therefore
        // refused, not split into 10 and -5, while the L in "10L" may begin the next command.
        if (i < s.size() && !isSeparator(s[i]) && !std::isalpha(static_cast<unsigned char>(s[i]))) {
            bad("unexpected '" + std::string(1, s[i]) + "' at " + std::to_string(i));
        }
        return v;
    };
    skip();
    double curX = 0, curY = 0, startX = 0, startY = 0;
    while (i < s.size()) {
        // A lower-case command gives its points relative to the current point.
        const bool relative = s[i] >= 'a' && s[i] <= 'z';
        // The stored letter is upper case, so `flatten`, `pointsOf` and the other users of `op`
        // need no lower-case cases.
        const char op = relative ? char(s[i] - 'a' + 'A') : s[i];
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
                bad("unknown command '" + std::string(1, s[i]) + "' at " + std::to_string(i));
        }
        // Starting with M gives the commands after it a defined current point and subpath start.
        if (cmds.empty() && op != 'M') bad("it must start with M");
        ++i;
        PathCmd cmd;
        cmd.op = op;
        for (int k = 0; k < count; ++k) {
            cmd.v[k] = readNumber(op);
            // Even slots are x and odd ones y. The current point changes after the whole command,
            // so the points of a relative curve are measured from its start: after "M10 10", "q5 0
            // 10 10" has its control at (15, 10) and its end at (20, 20).
            if (relative) cmd.v[k] += k % 2 ? curY : curX;
        }
        // Z has no values, so `count - 2` would index before the array; the current point returns
        // to the subpath's start instead. For the other commands the last pair is the new current
        // point.
        if (op == 'Z') {
            curX = startX, curY = startY;
        } else {
            curX = cmd.v[count - 2], curY = cmd.v[count - 1];
            if (op == 'M') startX = curX, startY = curY;
        }
        cmds.push_back(cmd);
        skip();
    }
    if (cmds.empty()) bad("it is empty");
    return cmds;
}

// The keys a shape may have, each with the kinds that take it (bits of ShapeKind), looked up in one
// pass over the shape.
struct ShapeKey {
    const char* name;
    unsigned kinds;
};

// The bits follow the order of the first four entries of `kShapeKeys`, because `shapeOf` tests a
// key with `1u << kind`.
constexpr unsigned kRectBit = 1, kEllipseBit = 2, kPathBit = 4, kTextBit = 8, kAnyBit = 15;
// The order is fixed: `shapeOf` addresses the slots by number, 0 to 3 for the kinds, 4 fill, 5
// stroke, 6 width, 7 r, 8 box, 9 size, 10 bold and 11 align. Add a new key at the end, or adjust
// those numbers too.
constexpr ShapeKey kShapeKeys[] = {
    {"rect", kRectBit}, {"ellipse", kEllipseBit}, {"path", kPathBit}, {"text", kTextBit},
    {"fill", kAnyBit},  {"stroke", kAnyBit},      {"width", kAnyBit}, {"r", kRectBit},
    {"box", kTextBit},  {"size", kTextBit},       {"bold", kTextBit}, {"align", kTextBit},
};
constexpr size_t kShapeKeyCount = std::size(kShapeKeys);

// One pass sorts the members into slots; the checks come afterwards. The first unknown key is
// merely remembered, so a shape without exactly one kind is reported for that first. An entry
// without fill and stroke ends up with a default fill.
Shape shapeOf(const Value& j, const Place& place) {
    Member value[kShapeKeyCount];
    std::optional<std::string_view> unknown;
    for (const auto& [key, v] : j.object()) {
        size_t k = 0;
        while (k < kShapeKeyCount && key != kShapeKeys[k].name) ++k;
        if (k < kShapeKeyCount)
            value[k] = Value(v);
        else if (!unknown)
            unknown = key;
    }
    const int present =
        value[0].has_value() + value[1].has_value() + value[2].has_value() + value[3].has_value();
    if (present != 1) fail(place, "a shape needs exactly one of rect, ellipse, path, text");
    const size_t kind = value[0] ? 0 : value[1] ? 1 : value[2] ? 2 : 3;
    if (unknown) fail(at(place, *unknown), "unknown key");
    for (size_t k = 4; k < kShapeKeyCount; ++k) {
        // For example, `r` on an ellipse: its bits are 1, the ellipse's bit is 1 << 1 = 2, and 1 &
        // 2 is 0, so the key is refused.
        if (value[k] && !(kShapeKeys[k].kinds & (1u << kind)))
            fail(at(place, kShapeKeys[k].name), "unknown key");
    }
    auto numberAt = [&](size_t k, double fallback, double limit = Limits::coordinate) {
        return value[k] ? number(*value[k], at(place, kShapeKeys[k].name), limit) : fallback;
    };
    Shape shape;
    switch (kind) {
        case 0: {
            const auto v = fourNumbers(*value[0], at(place, "rect"), "[x, y, w, h]");
            shape.kind = ShapeKind::Rect;
            shape.x = v[0], shape.y = v[1], shape.w = v[2], shape.h = v[3];
            nonNegative(std::min(shape.w, shape.h), at(place, "rect"));
            shape.radius = numberAt(7, 0);
            nonNegative(shape.radius, at(place, "r"));
            break;
        }
        case 1: {
            const auto v = fourNumbers(*value[1], at(place, "ellipse"), "[cx, cy, rx, ry]");
            nonNegative(std::min(v[2], v[3]), at(place, "ellipse"));
            shape.kind = ShapeKind::Ellipse;
            // An ellipse is written as centre and radii but kept as its surrounding box: [10, 10,
            // 4, 2] becomes x = 6, y = 8, w = 8, h = 4.
            shape.x = v[0] - v[2], shape.y = v[1] - v[3], shape.w = 2 * v[2], shape.h = 2 * v[3];
            break;
        }
        case 2:
            shape.kind = ShapeKind::Path;
            shape.path =
                pathOf(text(*value[2], at(place, "path"), Limits::pathBytes), at(place, "path"));
            break;
        default: {
            shape.kind = ShapeKind::Text;
            shape.text = text(*value[3], at(place, "text"), Limits::textBytes);
            if (!value[8]) fail(at(place, "box"), "missing required key");
            const auto v = fourNumbers(*value[8], at(place, "box"), "[x, y, w, h]");
            shape.x = v[0], shape.y = v[1], shape.w = v[2], shape.h = v[3];
            nonNegative(std::min(shape.w, shape.h), at(place, "box"));
            shape.fontSize = numberAt(9, 16, Limits::fontSize);
            // The limit bounds the magnitude, so zero and negative sizes get past `numberAt` and
            // are caught here.
            if (shape.fontSize <= 0) fail(at(place, "size"), "must be positive");
            if (value[10]) shape.bold = boolean(*value[10], at(place, "bold"));
            if (value[11]) {
                shape.align = text(*value[11], at(place, "align"));
                if (shape.align != "left" && shape.align != "center" && shape.align != "right") {
                    fail(at(place, "align"), "expected left, center or right");
                }
            }
        }
    }
    if (value[4]) shape.fill = colour(*value[4], at(place, "fill"));
    if (value[5]) shape.stroke = colour(*value[5], at(place, "stroke"));
    // The width is read and checked even when the shape has no stroke, so a bad one is still
    // reported.
    shape.strokeWidth = numberAt(6, 1, Limits::strokeWidth);
    nonNegative(shape.strokeWidth, at(place, "width"));
    if (!shape.fill && !shape.stroke) shape.fill = Color{};
    return shape;
}

// How a picture is drawn where it is used: scaled by (sx, sy) about its origin, turned `rot`
// degrees clockwise, then moved by (x, y).
struct Use {
    double x = 0, y = 0, rot = 0, sx = 1, sy = 1;
    // Exact comparison works here, as 0 and 1 are held exactly. It lets `shapesInto` take the
    // plain shift of `moveShape`, with no sines and cosines to round.
    bool movesOnly() const { return rot == 0 && sx == 1 && sy == 1; }
};

// The points of a rectangle's or an ellipse's outline as a path, for a picture that turns; the
// curves are the art tools' own (tools/art/artlib/shapes.py), so that a turned picture draws what
// they drew.
constexpr double kQuarterCurve = 0.5523;

std::vector<PathCmd> rectPath(double x, double y, double w, double h, double r) {
    // The radius is capped at half the shorter side, so neighbouring corners meet at most: a 40 by
    // 10 rectangle with r = 8 uses 5.
    r = std::min({r, w / 2, h / 2});
    if (r <= 0) {
        return {{'M', {x, y}}, {'L', {x + w, y}}, {'L', {x + w, y + h}}, {'L', {x, y + h}}, {'Z'}};
    }
    // k is the distance from a corner to the control points beside it. With r = 10 it is 4.477,
    // which puts each control point 5.523 from the end of its arc.
    const double k = r * (1 - kQuarterCurve);
    return {{'M', {x + r, y}},
            {'L', {x + w - r, y}},
            {'C', {x + w - k, y, x + w, y + k, x + w, y + r}},
            {'L', {x + w, y + h - r}},
            {'C', {x + w, y + h - k, x + w - k, y + h, x + w - r, y + h}},
            {'L', {x + r, y + h}},
            {'C', {x + k, y + h, x, y + h - k, x, y + h - r}},
            {'L', {x, y + r}},
            {'C', {x, y + k, x + k, y, x + r, y}},
            {'Z'}};
}

// Four cubic pieces, a quarter each, start at the rightmost point and return to it. The control
// points lie kx or ky from the ends of the arcs: rx = 10 gives kx = 5.523.
std::vector<PathCmd> ellipsePath(double cx, double cy, double rx, double ry) {
    const double kx = rx * kQuarterCurve, ky = ry * kQuarterCurve;
    return {{'M', {cx + rx, cy}},
            {'C', {cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry}},
            {'C', {cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy}},
            {'C', {cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry}},
            {'C', {cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy}},
            {'Z'}};
}

// How many (x, y) pairs of `v` the command uses. Loops over a path stop there, so the unused slots
// are neither moved nor checked. M and L fall into the last case.
int pointsOf(const PathCmd& c) {
    return c.op == 'C' ? 3 : c.op == 'Q' ? 2 : c.op == 'Z' ? 0 : 1;
}

// A shift leaves sizes, radius and stroke width as they are. A path is placed by its points, so
// those move instead of x and y.
void moveShape(Shape& s, double dx, double dy) {
    if (s.kind != ShapeKind::Path) {
        s.x += dx, s.y += dy;
        return;
    }
    for (PathCmd& c : s.path) {
        for (int k = 0; k < pointsOf(c); ++k) c.v[2 * k] += dx, c.v[2 * k + 1] += dy;
    }
}

// A picture's shape where a use draws it. Rectangles and ellipses that turn become paths; a text
// box moves and scales but stays upright. The arithmetic is the art tools' step for step.
void turnShape(Shape& s, const Use& u) {
    const double turn = u.rot * (M_PI / 180.0);
    const double c = std::cos(turn), sn = std::sin(turn);
    // Scales, turns and then moves; in another order the offset would be scaled or turned too.
    // With rot = 90 and a move of (100, 0), the point (10, 0) lands at about (100, 10). The scaled
    // values are stored first, since px is overwritten before py is computed.
    auto pt = [&](double& px, double& py) {
        const double qx = px * u.sx, qy = py * u.sy;
        px = u.x + qx * c - qy * sn;
        py = u.y + qx * sn + qy * c;
    };
    // Stroke and text have a single size, so an uneven scale is reduced to its geometric mean: 4
    // by 1 gives 2.
    const double k = std::sqrt(std::abs(u.sx * u.sy));
    if (s.stroke) s.strokeWidth *= k;
    if (s.kind == ShapeKind::Rect || s.kind == ShapeKind::Ellipse) {
        // True for whole turns such as 0, 360 or -720, where the sides stay parallel to the axes
        // and the shape can keep its kind.
        if (std::fmod(u.rot, 360) == 0) {
            if (s.kind == ShapeKind::Rect) {
                // A negative scale swaps the corners, so they are put in order again: a side from
                // 0 to 10 with sx = -1 runs from -10 to 0. The single radius takes the smaller of
                // the two scales.
                double ax = s.x, ay = s.y, bx = s.x + s.w, by = s.y + s.h;
                pt(ax, ay);
                pt(bx, by);
                s.x = std::min(ax, bx), s.y = std::min(ay, by);
                s.w = std::abs(bx - ax), s.h = std::abs(by - ay);
                s.radius *= std::min(std::abs(u.sx), std::abs(u.sy));
            } else {
                // The centre goes through the full mapping, while the radii take just the size of
                // the scale, so mirroring cannot make them negative.
                double cx = s.x + s.w / 2, cy = s.y + s.h / 2;
                const double rx = s.w / 2 * std::abs(u.sx), ry = s.h / 2 * std::abs(u.sy);
                pt(cx, cy);
                s.x = cx - rx, s.y = cy - ry, s.w = 2 * rx, s.h = 2 * ry;
            }
            return;
        }
        s.path = s.kind == ShapeKind::Rect
                     ? rectPath(s.x, s.y, s.w, s.h, s.radius)
                     : ellipsePath(s.x + s.w / 2, s.y + s.h / 2, s.w / 2, s.h / 2);
        s.kind = ShapeKind::Path;
        // The box fields have been used to build the path. They are cleared so that `checkDrawn`
        // measures the points and not stale values, and the block below then maps those points.
        s.x = s.y = s.w = s.h = s.radius = 0;
    }
    if (s.kind == ShapeKind::Path) {
        for (PathCmd& cmd : s.path) {
            for (int i = 0; i < pointsOf(cmd); ++i) pt(cmd.v[2 * i], cmd.v[2 * i + 1]);
        }
        return;
    }
    // The centre is mapped, not a corner, so the upright box ends up centred where the turned one
    // would be. Its sides take their own scales; the font size takes the mean k.
    double cx = s.x + s.w / 2, cy = s.y + s.h / 2;
    pt(cx, cy);
    s.w *= std::abs(u.sx), s.h *= std::abs(u.sy);
    s.x = cx - s.w / 2, s.y = cy - s.h / 2;
    s.fontSize *= k;
}

// A turned or scaled picture may not carry its shapes beyond what a shape written out could hold.
void checkDrawn(const Shape& s, const Place& place) {
    // Shapes written out are bounded as their numbers are read, but a use multiplies and adds to
    // them afterwards. A scale of 0 is refused for text, since its font size would become 0.
    auto within = [](double v, double limit) { return std::abs(v) <= limit; };
    bool fits = within(s.x, Limits::coordinate) && within(s.y, Limits::coordinate) &&
                within(s.w, Limits::coordinate) && within(s.h, Limits::coordinate) &&
                within(s.radius, Limits::coordinate) &&
                within(s.strokeWidth, Limits::strokeWidth) &&
                (s.kind != ShapeKind::Text || (s.fontSize > 0 && s.fontSize <= Limits::fontSize));
    for (const PathCmd& cmd : s.path) {
        for (int i = 0; i < 2 * pointsOf(cmd); ++i)
            fits = fits && within(cmd.v[i], Limits::coordinate);
    }
    if (!fits) fail(place, "the picture drawn so goes beyond the limits of a shape");
}

// What reading one document needs beyond the value at hand: the symbols (to check that a placed
// symbol exists), the pictures, and what the movie has drawn so far, kept within the limits.
struct Reader {
    std::unordered_set<std::string_view> symbols;          // the names of the movie's symbols
    std::unordered_map<std::string_view, Value> pictures;  // by name
    // Names here view the document, as the pictures' do.
    std::unordered_map<std::string_view, std::vector<Shape>> drawn;  // pictures read so far
    // The chain of pictures now open, from the outermost to the innermost; `picture` finds loops
    // with it.
    std::unordered_set<std::string_view> reading;                    // pictures being read
    size_t shapes = 0, pathCommands = 0;

    // Adds one shape to the totals of the whole movie, with pictures expanded. A picture of 50
    // shapes costs 50 when it is read and 50 more at each use, so small documents cannot grow
    // without bound.
    void count(const Shape& s, const Place& place) {
        if (++shapes > Limits::shapes) {
            fail(place, "more than " + std::to_string(Limits::shapes) + " shapes in the movie");
        }
        pathCommands += s.path.size();
        if (pathCommands > Limits::pathCommands) {
            fail(place, "more than " + std::to_string(Limits::pathCommands) +
                            " path commands in the movie");
        }
    }
    void shapesInto(const Value& list, const Place& place, int depth, std::vector<Shape>& out);
    const std::vector<Shape>& picture(std::string_view name, const Place& use, int depth);
};

// A use of a picture: "NAME", "NAME X Y", or with a turn and a scale, "NAME X Y ROT", "NAME X Y
// ROT S", "NAME X Y ROT SX SY". False when it is none of these or a number is beyond its limit.
bool useOf(std::string_view text, std::string_view& name, Use& use) {
    std::string_view words[6];
    size_t n = 0;
    while (!text.empty()) {
        // Refuses a seventh word before it would be written past the array.
        if (n == std::size(words)) return false;
        const size_t space = text.find(' ');
        words[n++] = text.substr(0, space);
        text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
        // A leading space or two spaces in a row leave an empty word, which is refused.
        if (words[n - 1].empty()) return false;
    }
    // One word is a bare name; two would give X without Y.
    if (n == 0 || n == 2) return false;
    name = words[0];
    // Fields in the order of the words after the name. `limit` below runs in parallel, so the two
    // must change together.
    double* const value[] = {&use.x, &use.y, &use.rot, &use.sx, &use.sy};
    const double limit[] = {Limits::coordinate, Limits::coordinate, Limits::rotation, Limits::scale,
                            Limits::scale};
    for (size_t i = 1; i < n; ++i) {
        if (!parseNumber(words[i], *value[i - 1]) || !(std::abs(*value[i - 1]) <= limit[i - 1]))
            return false;
    }
    // A single scale serves both axes: "NAME 0 0 0 2" sets sx and sy to 2.
    if (n == 5) use.sy = use.sx;
    return true;
}

// A list of shapes; an entry that is a string is a use of a picture (`useOf`), which draws the
// picture's shapes there.
void Reader::shapesInto(const Value& list, const Place& place, int depth, std::vector<Shape>& out) {
    expectArray(list, place);
    // Makes room for one shape an entry; a use of a picture may add more, and the list then grows
    // by itself.
    out.reserve(out.size() + list.size());
    size_t i = 0;
    for (const Value j : list.list()) {
        const Place entry = at(place, i++);
        if (!j.isString()) {
            expectObject(j, entry);
            out.push_back(shapeOf(j, entry));
            count(out.back(), entry);
            continue;
        }
        // The qualification is needed: the local `text` is already in scope in its own initializer
        // and hides the function.
        const std::string_view text = cg::text(j, entry);
        std::string_view name;
        Use use;
        if (!useOf(text, name, use)) {
            fail(entry, "expected a picture as \"NAME X Y\" or \"NAME X Y ROT SX SY\", got '" +
                            clip(text) + "'");
        }
        // The shapes are copied before they are moved, so the stored picture stays as it was for
        // the next use. The loop body adds nothing to `drawn`, and the reference holds throughout.
        for (const Shape& s : picture(name, entry, depth + 1)) {
            out.push_back(s);
            if (use.movesOnly()) {
                moveShape(out.back(), use.x, use.y);
            } else {
                turnShape(out.back(), use);
                checkDrawn(out.back(), entry);
            }
            count(out.back(), entry);
        }
    }
}

// Reads a picture on first need and keeps its expanded shapes, so later uses reuse them and
// pictures may refer to one another in whatever order they are written. The returned reference
// survives later insertions, since an unordered_map does not move its elements.
const std::vector<Shape>& Reader::picture(std::string_view name, const Place& use, int depth) {
    if (const auto it = drawn.find(name); it != drawn.end()) return it->second;
    const auto found = pictures.find(name);
    if (found == pictures.end()) fail(use, "unknown picture '" + clip(name) + "'");
    // A name still in `reading` has led back to itself, as in a > b > a. Finished pictures were
    // returned above and are not part of an open chain.
    if (reading.find(name) != reading.end())
        fail(use, "picture '" + clip(name) + "' is drawn inside itself");
    // This also bounds the recursion between `picture` and `shapesInto`.
    if (depth > Limits::pictureDepth) {
        fail(use, "pictures drawn inside pictures deeper than " +
                      std::to_string(Limits::pictureDepth) + " levels");
    }
    const std::string_view key = found->first;
    reading.insert(key);
    std::vector<Shape> list;
    // Both temporary places live until the call returns, which is as long as the places made below
    // it need them.
    shapesInto(found->second, at(Place("pictures"), name), depth, list);
    // A fault thrown above skips this line; that ends the whole reading, so the leftover entry
    // does not matter.
    reading.erase(key);
    return drawn.emplace(key, std::move(list)).first->second;
}

// Ties a JSON key to the `Pose` member it sets, through a pointer to member, and to its limit.
// Single keys, placements and tracks go through the same table.
struct PoseField {
    const char* key;
    double Pose::*value;
    double limit;
};

constexpr PoseField kPoseFields[] = {
    {"x", &Pose::x, Limits::coordinate},   {"y", &Pose::y, Limits::coordinate},
    {"sx", &Pose::sx, Limits::scale},      {"sy", &Pose::sy, Limits::scale},
    {"rot", &Pose::rot, Limits::rotation}, {"alpha", &Pose::alpha, Limits::coordinate},
};

// The pose keys shared by placements and art keys; what is not given stays at `pose`'s value.
void poseOf(const Value& j, const Place& place, Pose& pose) {
    for (const PoseField& f : kPoseFields)
        pose.*f.value = numberOr(j, place, f.key, pose.*f.value, f.limit);
}

// A key track `{"from": F, "x": [...], ...}`: keys on the frames from F on, one a value.
void trackInto(const Value& k, const Place& place, const Holder& h, std::vector<PoseKey>& keys) {
    onlyKeys(k, place, {"from", "x", "y", "sx", "sy", "rot", "alpha"});
    // `artOf` calls this for entries that have `from`, so the member is known to be present.
    const int from = frameIn(*member(k, "from"), at(place, "from"), h);
    // The first pass checks the lists and settles their common length, where 0 means that none has
    // been seen. Keys are created after that, and a second pass fills them field by field.
    size_t count = 0;
    for (const PoseField& f : kPoseFields) {
        const Member values = member(k, f.key);
        if (!values) continue;
        const Place valuesAt = at(place, f.key);
        expectArray(*values, valuesAt);
        if (values->size() == 0) fail(valuesAt, "a track needs at least one value");
        if (count && values->size() != count) fail(valuesAt, "tracks of one key differ in length");
        count = values->size();
    }
    if (!count) fail(place, "a track needs values");
    // The keys occupy from to from + count - 1. In 10 frames, from = 5 leaves 10 - 5 + 1 = 6
    // places. `frameIn` has bounded `from`, so the difference is not negative.
    if (count > size_t(h.frames - from + 1)) {
        fail(place,
             "track runs past frame " + std::to_string(h.frames) + " of '" + clip(h.name) + "'");
    }
    const size_t first = keys.size();
    // New keys begin with the default pose, so a field without a list in this track keeps its
    // default on these frames.
    keys.resize(first + count);
    for (size_t i = 0; i < count; ++i) keys[first + i].frame = from + int(i);
    for (const PoseField& f : kPoseFields) {
        const Member values = member(k, f.key);
        if (!values) continue;
        const Place valuesAt = at(place, f.key);
        size_t i = 0;
        for (const Value v : values->list()) {
            keys[first + i].pose.*f.value = number(v, at(valuesAt, i), f.limit);
            ++i;
        }
    }
}

// Reads one art item: its frame range, its shapes with pictures expanded, and its keys. The keys
// may be written in any order but leave here sorted, at most one a frame, as `poseAt` expects.
ArtItem artOf(const Value& j, const Place& place, const Holder& h, Reader& r) {
    expectObject(j, place);
    onlyKeys(j, place, {"frames", "shapes", "keys"});
    ArtItem art;
    std::tie(art.from, art.to) = rangeIn(member(j, "frames"), at(place, "frames"), h);
    r.shapesInto(required(j, place, "shapes"), at(place, "shapes"), 0, art.shapes);
    // The pictures drawn in it grew the list by doubling; a movie is kept for as long as its
    // game runs, so it holds no room for more.
    art.shapes.shrink_to_fit();
    if (const Member keys = member(j, "keys")) {
        const Place keysAt = at(place, "keys");
        expectArray(*keys, keysAt);
        std::vector<size_t> entryOf;  // the entry of keys that each key came from
        std::vector<bool> isTrack;    // whether each entry is a track
        size_t i = 0;
        for (const Value k : keys->list()) {
            const Place keyAt = at(keysAt, i);
            expectObject(k, keyAt);
            isTrack.push_back(member(k, "from").has_value());
            if (isTrack.back()) {
                trackInto(k, keyAt, h, art.keys);
            } else {
                onlyKeys(k, keyAt, {"frame", "x", "y", "sx", "sy", "rot", "alpha"});
                PoseKey key;
                key.frame = frameIn(required(k, keyAt, "frame"), at(keyAt, "frame"), h);
                poseOf(k, keyAt, key.pose);
                art.keys.push_back(key);
            }
            // Fills the slots of the keys just added with this entry's index: a track of three
            // values followed by a single key gives 0, 0, 0, 1.
            entryOf.resize(art.keys.size(), i);
            ++i;
        }
        // Positions are sorted instead of the keys, so `entryOf` still tells where each key was
        // written.
        std::vector<size_t> order(art.keys.size());
        for (size_t n = 0; n < order.size(); ++n) order[n] = n;
        std::stable_sort(order.begin(), order.end(),
                         [&](size_t a, size_t b) { return art.keys[a].frame < art.keys[b].frame; });
        // After sorting, two keys on one frame are neighbours, so comparing each with the one
        // before it finds them.
        for (size_t n = 1; n < order.size(); ++n) {
            const PoseKey& k = art.keys[order[n]];
            if (k.frame != art.keys[order[n - 1]].frame) continue;
            // Of the two, the entry written later is reported as the repeat, at the key that set
            // its frame.
            const size_t entry = std::max(entryOf[order[n]], entryOf[order[n - 1]]);
            const Place entryAt = at(keysAt, entry);
            fail(at(entryAt, isTrack[entry] ? "from" : "frame"),
                 "a second key on frame " + std::to_string(k.frame));
        }
        std::vector<PoseKey> sorted;
        sorted.reserve(order.size());
        for (size_t n : order) sorted.push_back(art.keys[n]);
        art.keys = std::move(sorted);
    }
    return art;
}

// Reads one child of a symbol. The set of symbol names is complete by now, so a child may name a
// symbol that is defined further down. Whether placements form a loop is left to `checkNesting`.
Placement placementOf(const Value& j, const Place& place, const Holder& h, const Reader& r) {
    expectObject(j, place);
    onlyKeys(j, place,
             {"name", "symbol", "frames", "x", "y", "sx", "sy", "rot", "alpha", "visible"});
    Placement p;
    if (const Member n = member(j, "name")) {
        p.name = text(*n, at(place, "name"));
        // The logic reaches nested elements by '/'-separated name paths.
        if (p.name.find('/') != std::string::npos)
            fail(at(place, "name"), "a name may not contain '/'");
    }
    p.symbol = text(required(j, place, "symbol"), at(place, "symbol"));
    if (!r.symbols.count(p.symbol))
        fail(at(place, "symbol"), "unknown symbol '" + clip(p.symbol) + "'");
    std::tie(p.from, p.to) = rangeIn(member(j, "frames"), at(place, "frames"), h);
    poseOf(j, place, p.pose);
    if (const Member v = member(j, "visible")) p.visible = boolean(*v, at(place, "visible"));
    return p;
}

Symbol symbolOf(std::string_view name, const Value& j, const Place& place, Reader& r) {
    expectObject(j, place);
    onlyKeys(j, place, {"frames", "labels", "stops", "plays", "art", "children"});
    Symbol s;
    s.name = name;
    if (const Member f = member(j, "frames")) {
        s.frames = integer(*f, at(place, "frames"));
        if (s.frames < 1) fail(at(place, "frames"), "a symbol needs at least 1 frame");
        if (s.frames > Limits::frames) {
            fail(at(place, "frames"), std::to_string(s.frames) + " frames, beyond the limit of " +
                                          std::to_string(Limits::frames));
        }
    }
    // Made after `frames` is settled, because labels, stops, art and children check their frame
    // numbers against it.
    const Holder h{s.name, s.frames};
    if (const Member labels = member(j, "labels")) {
        const Place labelsAt = at(place, "labels");
        expectObject(*labels, labelsAt);
        // Keyed by frame, so the labels come out in the order `labelAt` needs and a second label
        // on a frame is noticed.
        std::map<int, std::string> byFrame;
        std::set<std::string_view> names;
        for (const auto& [label, frame] : labels->object()) {
            longest(label, at(labelsAt, label), Limits::nameBytes);
            if (!names.insert(label).second) twice(at(labelsAt, label));
            const int f = frameIn(frame, at(labelsAt, label), h);
            if (byFrame.count(f)) {
                fail(at(labelsAt, label), "frame " + std::to_string(f) + " already has label '" +
                                              clip(byFrame[f]) + "'");
            }
            byFrame[f] = std::string(label);
        }
        s.labels.assign(byFrame.begin(), byFrame.end());
    }
    if (const Member stops = member(j, "stops")) {
        const Place stopsAt = at(place, "stops");
        expectArray(*stops, stopsAt);
        size_t i = 0;
        for (const Value stop : stops->list())
            s.stops.push_back(frameIn(stop, at(stopsAt, i++), h));
        // Sorted for the binary search in `stopsAt`. Repeats are dropped without a fault: [5, 2,
        // 5] becomes [2, 5].
        std::sort(s.stops.begin(), s.stops.end());
        s.stops.erase(std::unique(s.stops.begin(), s.stops.end()), s.stops.end());
    }
    if (const Member plays = member(j, "plays")) s.plays = boolean(*plays, at(place, "plays"));
    if (const Member art = member(j, "art")) {
        const Place artAt = at(place, "art");
        expectArray(*art, artAt);
        s.art.reserve(art->size());
        size_t i = 0;
        for (const Value item : art->list()) s.art.push_back(artOf(item, at(artAt, i++), h, r));
    }
    if (const Member children = member(j, "children")) {
        const Place childrenAt = at(place, "children");
        expectArray(*children, childrenAt);
        s.children.reserve(children->size());
        size_t i = 0;
        for (const Value child : children->list()) {
            s.children.push_back(placementOf(child, at(childrenAt, i++), h, r));
        }
    }
    return s;
}

// A symbol placed inside itself would grow the display tree without end, and one nested too deep
// would take the stack of the runtime, which walks the nesting recursively.
void checkNesting(const Movie& movie) {
    // Open means the symbol is on the current chain, Done that its depth is known. The walk goes
    // depth first on a stack of its own, so it does not recurse over the nesting it is there to
    // limit.
    enum Mark { Unseen, Open, Done };
    std::map<std::string, Mark, std::less<>> mark;
    std::map<std::string, int, std::less<>> depth;  // levels from a symbol down, itself counted
    struct Visit {
        const Symbol* symbol;
        // The child to look at when the walk comes back to this symbol.
        size_t next;
    };
    for (const auto& [name, first] : movie.symbols) {
        if (mark[name] != Unseen) continue;
        std::vector<Visit> stack{{&first, 0}};
        mark[name] = Open;
        while (!stack.empty()) {
            Visit& top = stack.back();
            if (top.next == top.symbol->children.size()) {
                // The children are done at this point, so their depths are known. A symbol without
                // children has 1 level; if a holds b and b holds c, then c has 1, b has 2 and a
                // has 3.
                int levels = 1;
                const auto& children = top.symbol->children;
                for (size_t i = 0; i < children.size(); ++i) {
                    const int below = depth[children[i].symbol];
                    levels = std::max(levels, below + 1);
                    if (levels > Limits::nesting) {
                        fail(at(at(at(at(Place("symbols"), top.symbol->name), "children"), i),
                                "symbol"),
                             "symbols nest deeper than " + std::to_string(Limits::nesting) +
                                 " levels from here");
                    }
                }
                depth[top.symbol->name] = levels;
                mark[top.symbol->name] = Done;
                stack.pop_back();
                continue;
            }
            // Advanced before the child is pushed, since growing the stack may move its entries
            // and leave `top` dangling.
            const size_t index = top.next++;
            const Symbol* holder = top.symbol;
            // Not null: `placementOf` has checked the name against the movie's symbols, which are
            // complete by now.
            const Symbol* child = movie.symbol(holder->children[index].symbol);
            Mark& m = mark[child->name];
            if (m == Open) {
                std::string chain;
                bool inLoop = false;
                // The stack runs from the outermost symbol, and names before the loop are left
                // out: with main, a and b open and b placing a, the chain reads `a > b > a`.
                for (const Visit& v : stack) {
                    inLoop = inLoop || v.symbol == child;
                    if (inLoop) chain += v.symbol->name + " > ";
                }
                fail(at(at(at(at(Place("symbols"), holder->name), "children"), index), "symbol"),
                     "symbol '" + clip(child->name) + "' is placed inside itself (" +
                         clip(chain + child->name, 200) + ")");
            }
            if (m == Unseen) {
                m = Open;
                stack.push_back({child, 0});
            }
        }
    }
}

// Reads the top level in an order that matters: names of symbols, then pictures, then the symbols
// themselves, and last the root and the nesting, which need the finished table. It throws `Fault`
// at the first problem.
std::shared_ptr<Movie> movieOf(const Value& doc) {
    expectObject(doc, "document");
    onlyKeys(doc, "", {"format", "stage", "fps", "root", "sounds", "pictures", "symbols"});
    auto movie = std::make_shared<Movie>();
    if (const Member f = member(doc, "format")) {
        const std::string_view format = text(*f, "format");
        // The key may be left out, but if it is given it must match exactly.
        if (format != "cookgame-movie/1") fail("format", "unknown format '" + clip(format) + "'");
    }
    if (const Member stage = member(doc, "stage")) {
        expectObject(*stage, "stage");
        onlyKeys(*stage, "stage", {"width", "height"});
        movie->width = integer(required(*stage, "stage", "width"), "stage.width");
        movie->height = integer(required(*stage, "stage", "height"), "stage.height");
        for (auto [side, place] :
             {std::pair{movie->width, "stage.width"}, std::pair{movie->height, "stage.height"}}) {
            if (side < 1) fail(place, "must be positive");
            if (side > Limits::stageSide) {
                fail(place, std::to_string(side) + " is beyond the limit of " +
                                std::to_string(Limits::stageSide));
            }
        }
    }
    movie->fps = numberOr(doc, "", "fps", 30, Limits::fps);
    // The limit above bounds the magnitude, so zero and negative rates are caught here. Without
    // the key the rate is 30.
    if (movie->fps <= 0) fail("fps", "must be positive");
    if (const Member sounds = member(doc, "sounds")) {
        expectObject(*sounds, "sounds");
        for (const auto& [name, file] : sounds->object()) {
            longest(name, at("sounds", name), Limits::nameBytes);
            const std::string_view path = text(file, at("sounds", name), Limits::textBytes);
            // `emplace` leaves an existing entry alone and reports false, which marks a repeated
            // name.
            if (!movie->sounds.emplace(name, path).second) twice(at("sounds", name));
        }
    }
    const Value symbols = required(doc, "", "symbols");
    expectObject(symbols, "symbols");
    // `expectObject` has applied the general limit on entries; symbols have one of their own as
    // well.
    fewest(symbols, "symbols", Limits::symbols);
    Reader reader;
    for (const auto& [name, sym] : symbols.object()) {
        longest(name, at("symbols", name), Limits::nameBytes);
        if (!reader.symbols.insert(name).second) twice(at("symbols", name));
    }
    if (const Member pictures = member(doc, "pictures")) {
        expectObject(*pictures, "pictures");
        // The names are registered before the first picture is read, because a picture may use one
        // that is written after it.
        for (const auto& [name, list] : pictures->object()) {
            longest(name, at("pictures", name), Limits::nameBytes);
            if (!reader.pictures.emplace(name, list).second) twice(at("pictures", name));
        }
        // Every picture is checked, drawn or not.
        for (const auto& [name, list] : pictures->object())
            reader.picture(name, at("pictures", name), 1);
    }
    for (const auto& [name, sym] : symbols.object()) {
        movie->symbols.emplace(name, symbolOf(name, sym, at("symbols", name), reader));
    }
    movie->root = text(required(doc, "", "root"), "root");
    if (!movie->symbol(movie->root)) fail("root", "unknown symbol '" + clip(movie->root) + "'");
    checkNesting(*movie);
    return movie;
}

// The position of a byte of the text, for PLACE.
std::string position(const std::string& text, size_t byte) {
    size_t line = 1, column = 1;
    for (size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// nlohmann's message (asked only when simdjson has refused the text, to learn where) carries an
// "[json.exception...] parse error at line L, column C: " prefix; the position goes into PLACE, the
// rest is the fault (whose quote of the text is clipped).
std::string parseFault(const nlohmann::json::parse_error& e, const std::string& text,
                       std::string& place) {
    // nlohmann counts bytes from 1, so one is taken off to get an offset; 0 is kept from wrapping
    // around.
    place = position(text, e.byte ? e.byte - 1 : 0);
    const std::string what = e.what();
    // The search starts at "column", so a colon earlier in the prefix is not taken for the end of
    // the position. If either part is not found, the whole message is used.
    const size_t cut = what.find(": ", what.find("column"));
    return "not JSON: " + clip(cut == std::string::npos ? what : what.substr(cut + 2), 160);
}

}  // namespace

// On failure returns null and sets `error` to "file: place: fault", such as "a.json: fps: must be
// positive"; on success `error` is left alone. `file` is used for messages and stored in the
// movie, not opened.
std::shared_ptr<const Movie> parseMovie(const std::string& text, const std::string& file,
                                        std::string& error) {
    try {
        if (text.size() > MovieLimits::fileBytes) {
            fail("document", std::to_string(text.size()) + " bytes, beyond the limit of " +
                                 std::to_string(MovieLimits::fileBytes));
        }
        // Runs on the raw text, since both the parser and the readers after it come too late to
        // limit the nesting.
        const size_t deep = jsonDepthBeyond(text, MovieLimits::jsonDepth);
        if (deep != std::string::npos) {
            fail(position(text, deep),
                 "nested deeper than " + std::to_string(MovieLimits::jsonDepth) + " levels");
        }
#if COOKGAME_SIMDJSON
        // Owns the tree that `doc` and the `Value` handles point into, so it has to live until
        // `movieOf` has returned.
        simdjson::dom::parser parser;
        simdjson::dom::element doc;
        if (const auto code = parser.parse(text).get(doc)) {
            try {
                // Parsed a second time just to learn the position of the fault. Should nlohmann
                // accept the text, simdjson's own message is used below, without a position.
                const auto where = nlohmann::json::parse(text);
            } catch (const nlohmann::json::parse_error& e) {
                std::string place;
                const std::string what = parseFault(e, text, place);
                fail(place, what);
            }
            fail("document", std::string("not JSON: ") + simdjson::error_message(code));
        }
#else
        nlohmann::json doc;
        try {
            doc = nlohmann::json::parse(text);
        } catch (const nlohmann::json::parse_error& e) {
            std::string place;
            const std::string what = parseFault(e, text, place);
            fail(place, what);
        }
#endif
        auto movie = movieOf(Value(doc));
        movie->file = file;
        return movie;
    } catch (const Fault& f) {
        error = file + ": " + f.place + ": " + f.what;
    } catch (const std::exception& e) {
        // Takes in what the parsers and the standard library throw, such as a failed allocation,
        // so the caller gets null and a message here too.
        error = file + ": document: cannot be read (" + clip(e.what(), 160) + ")";
    }
    return nullptr;
}

// Returns null with `error` set when the file cannot be read. The filesystem queries take an error
// code, so they report failure through it and not by throwing.
std::shared_ptr<const Movie> loadMovieFile(const std::string& path, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = path + ": no such movie file";
        return nullptr;
    }
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        error = path + ": cannot read the movie file";
        return nullptr;
    }
    // Checked before the buffer is allocated. `parseMovie` tests the size again, as it can be
    // called with text from elsewhere.
    if (size > MovieLimits::fileBytes) {
        error = path + ": " + std::to_string(size) + " bytes, beyond the limit of " +
                std::to_string(MovieLimits::fileBytes) + " for a movie file";
        return nullptr;
    }
    std::ifstream in(path, std::ios::binary);
    // Read in one go: the size is known, and the stream stops early if the file shrank meanwhile.
    std::string content(size, '\0');
    in.read(content.data(), std::streamsize(content.size()));
    // Cuts the buffer to the bytes really read; otherwise the zeros it was filled with would
    // follow the text into the parser.
    content.resize(size_t(in.gcount()));
    // A short read sets the stream's fail and end flags but not `bad`, so a file that shrank goes
    // on to the parser with what was read.
    if (in.bad() || !in.is_open()) {
        error = path + ": cannot read the movie file";
        return nullptr;
    }
    // The parser gets the bare file name, so its messages and the movie's `file` carry no
    // directory, whereas the messages above show the path as given.
    return parseMovie(content, std::filesystem::path(path).filename().string(), error);
}

}  // namespace cg
