// Renderer: draws a display tree through a Canvas (art at its poses, children back to front, the
// drawing surface on top, transitions and glow), keeping raster copies of static art so that a
// frame costs little more than compositing. The art of a new screen is recorded before its first
// frame is drawn, on several threads when it is given them, so that the frame costs a fraction
// of drawing it straight. The same threads composite a large picture in bands of rows at once.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/canvas.h"
#include "platform/element.h"

namespace cg {

class Stage;
class AheadJob;
struct AheadInbox;

inline constexpr int kStageWidth = 800;
inline constexpr int kStageHeight = 600;

// Stage coordinates to device pixels: a uniform scale, then an offset.
struct View {
    double scale = 1, x = 0, y = 0;
    Matrix matrix() const { return {scale, 0, 0, scale, x, y}; }
};

// The largest view of the stage that fits the pixel area, centred on whole pixels, leaving bars
// on two sides.
View letterbox(int pixelW, int pixelH, int stageW = kStageWidth, int stageH = kStageHeight);

// Recording threads worth giving a renderer on this machine: the cores beside the caller's, at
// most three.
int spareThreads();

class Renderer {
  public:
    explicit Renderer(bool caching = true);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Off also drops what is cached.
    void setCaching(bool on);
    bool caching() const { return caching_; }
    // Off draws the hidden art too: the reference that pictures drawn without it must match.
    void setCulling(bool on) { culling_ = on; }

    // Draws `root` at its own local matrix, and all that it holds, through the view.
    void render(const Element& root, Canvas& canvas, const View& view);
    // The whole picture: black bars, the white stage letterboxed into the canvas and the tree
    // clipped to the stage. Art that an opaque rectangle painted later hides on the whole stage
    // (a recipe's screen over the menu beneath it) is neither recorded nor drawn.
    void renderStage(const Element& root, Canvas& canvas, int stageW = kStageWidth,
                     int stageH = kStageHeight);

    // Drawn over the stage by renderStage, in the stage's clip: what the input adapters show.
    std::function<void(Canvas&, const View&)> overlay;

    // Threads besides the caller's that record new art and draw the stage's bands, shared by
    // every renderer of the process. Only for a back end whose offscreen canvases can be made and
    // drawn on any thread (Cairo's can); 0, the default, does all on the caller's thread.
    void setRecordingThreads(int threads) { threads_ = threads; }

    // Records ahead, callable from any thread (a loader's): `preview` makes, on a thread of its
    // own, a stage whose root shows a screen about to be shown where `at` (stage coordinates)
    // puts it. The first frame that shows much new art takes over what was recorded, waiting for
    // it if need be; what no frame shows within a few seconds is let go. Nothing is recorded
    // before the first frame, whose canvas tells the size.
    std::function<void(std::function<std::unique_ptr<Stage>()> preview, const Matrix& at)>
    aheadPoster() const;
    // A screen recorded ahead may take what the last frame's art leaves of the budget: the art
    // that frame did not show is let go here, before that recording begins (as its movie starts
    // loading), so that the two never hold more than the budget together.
    void makeRoomAhead();
    // Records ahead every recipe screen that `stage` loads: room made as its movie starts
    // loading, the screen posted once it is read.
    void recordAheadFor(Stage& stage);
    // Waits at most `seconds` for the art being recorded ahead; true when none is left to wait
    // for. A front end idling until its next tick gives the recording that time.
    bool settleAhead(double seconds);

    // Recording gives up on what is left once `flag` is set (a screen recorded ahead that a frame
    // no longer waits for); what it recorded is then incomplete and must not be shown.
    void stopWhen(const std::atomic<bool>* flag) { stop_ = flag; }

    // Records what drawing `root` at `m` on a w x h canvas like `like` would show, drawing
    // nothing: all of its new art, as for a new screen, or as much as `budget` bytes hold (0:
    // the budget of a frame of that size).
    void prerecord(const Element& root, const Matrix& m, Canvas& like, int w, int h,
                   std::size_t budget = 0);

    // Records, in a frame's spare time, the art that each game's timeline shows where its art
    // changes next (a screen's next page: its next label, the frame it stops on as it plays, new
    // art coming in) and the elements it makes there, and each timeline's next frame, where the
    // last frame drew them or `next` (the tweens' next poses) puts them, so that the frame that
    // turns to them finds them recorded rather than drawing them straight. Nothing when all of it
    // is recorded already.
    void prepareNextPages(const Element& root,
                          const std::unordered_map<const Element*, Pose>& next = {});

    std::size_t cachedSurfaces() const;
    // Recorded art held, that recorded ahead included, now and at most since the renderer began.
    // Art being recorded ahead counts for all the room it may take.
    std::size_t cachedBytes() const { return bytes_ + aheadBytes(); }
    std::size_t peakCachedBytes() const { return peakBytes_; }
    // True once recorded art has been let go to make room, or new art drawn straight for want of
    // it: art shown again may then be drawn straight where a copy would have been drawn.
    bool crowded() const { return crowded_; }

  private:
    // Static art of one symbol frame, or a keyed item at one pose, as drawn through one linear
    // transform at one sub-pixel offset: a copy is exact only where every edge falls on the same
    // place within its pixel.
    struct Key {
        const Symbol* symbol;
        std::vector<int> items;
        double a, b, c, d, fx, fy;
        bool posed;  // one keyed item, at the pose in the transform
        bool operator<(const Key& o) const {
            return std::tie(symbol, items, a, b, c, d, fx, fy, posed) <
                   std::tie(o.symbol, o.items, o.a, o.b, o.c, o.d, o.fx, o.fy, o.posed);
        }
    };
    // A part of a recorded copy; only the parts that come into view are recorded.
    struct Tile {
        std::unique_ptr<Canvas> surface;
        int x = 0, y = 0, w = 0, h = 0;  // from the whole-pixel part of the offset
        bool pending = false;            // to be recorded before this frame is drawn
    };
    struct Entry {
        std::vector<Tile> tiles;
        bool measured = false;
        bool blank = false;   // nothing visible
        bool direct = false;  // too large to keep
        long used = 0;
        int renders = 0;  // how many renders have shown it
        // A live element of the symbol: while it lives the symbol does, so a new movie's symbol
        // at a freed one's address is never mistaken for it.
        std::weak_ptr<const Element> witness;
        // The movie that holds the symbol: while it lives, a new element of the symbol (the same
        // cover on the next screen) shows this art, whether the witness lives or not.
        std::weak_ptr<const Movie> movie;
    };
    using Cache = std::map<Key, Entry>;
    // An entry as the frame being planned shows it: at a whole-pixel offset on a canvas.
    struct Sighting {
        Entry* entry;
        const Key* key;
        int x, y, canvasW, canvasH;
        bool fresh;  // never sighted before
    };
    struct TileJob {
        const Key* key;
        Tile* tile;
    };

    // Finds the last element, in the order of painting, whose own art covers `area` (device
    // pixels) with opaque rectangles: what is painted before its art does not show.
    void findCover(const Element& e, const Matrix& parent, const Box& area);
    static bool covers(const ArtItem& item, const Pose& pose, const Matrix& m, const Box& area);
    bool holdsCover(const Element& e) const;
    void paint(const Element& root, Canvas& canvas, const View& view);
    // Plans the frame and records the art it shows for the first time; the screens recorded ahead
    // that it took over, to live until the frame is drawn.
    std::vector<std::unique_ptr<AheadJob>> prepare(const Element& root, Canvas& canvas,
                                                   const View& view);

    // `behind`: the walk has not yet reached the cover, so what it meets is hidden. Each walk
    // has its own, as the bands of one frame are drawn at once.
    void drawElement(const Element& e, Canvas& c, const Matrix& parent, double alpha, bool& behind);
    void drawContent(const Element& e, Canvas& c, const Matrix& m, double alpha, bool& behind);
    // As on `frame`, which need not be the element's.
    void drawArt(const Element& e, Canvas& c, const Matrix& m, double alpha, int frame,
                 bool behind);
    // `behind`: the walk has not yet reached the cover, so what it meets is hidden; `moved`: a
    // tween moves the element or one that holds it.
    void planNextPages(const Element& e, const Matrix& parent, Canvas& plan, bool& behind,
                       bool moved);
    // Plans, in spare time, the new art that the tree as it stands shows when much of it comes.
    void planStanding(const Element& root, Canvas& plan);
    void drawStatic(const Element& e, Canvas& c, const Matrix& m, double alpha,
                    const std::vector<int>& items, bool behind);
    bool cacheable(const Element& e, const Matrix& m) const;
    static Key keyOf(const Symbol* s, std::vector<int> items, const Matrix& m, bool posed);
    // Draws the recorded copy of `key` at `m`'s whole-pixel offset; false when it is not all
    // recorded. While planning, notes that the frame shows it.
    bool drawCached(const Element& e, const Key& key, const Matrix& m, Canvas& c, double alpha,
                    bool behind);
    void drawItems(const Symbol& s, const std::vector<int>& items, Canvas& c, const Matrix& m,
                   double alpha);
    void drawItem(const ArtItem& item, const Pose& pose, Canvas& c, const Matrix& m, double alpha);
    void drawGlowing(const Element& e, Canvas& c, const Matrix& m, double alpha, bool& behind);
    void clipTransition(const Element& e, const Transition& t, Canvas& c, const Matrix& m);
    // `e`: the element that shows the art, null for one a next page is to make; `movie`: the
    // movie that holds its symbol; `behind`: hidden by the cover.
    void plan(const Element* e, const std::shared_ptr<const Movie>& movie, const Key& key, int x,
              int y, Canvas& c, bool behind);
    // Plans the art that the element `pl` makes on its holder's `frame` shows on entering its
    // own first frame, and that of the elements its placements make there: a next page's
    // newcomers, before they exist.
    void planNewcomer(const Placement& pl, int frame, const Matrix& parent,
                      const std::shared_ptr<const Movie>& movie, Canvas& c, int depth);
    void planTree(const Element& root, const Matrix& m, Canvas& like, int w, int h);
    bool newTogether() const;
    void recordPlanned(const Canvas& like, bool together);
    // Ahead: the jobs posted, those the frame being planned needs, and their art taken over.
    void collectAhead(Canvas& canvas, const View& view);
    void adopt(Renderer& from);
    std::size_t aheadBytes() const;
    static std::size_t budgetFor(int w, int h);
    void measure(const Key& key, Entry& entry, const Canvas& like);
    void recordTile(const Key& key, Tile& tile);
    static bool shown(const Tile& t, int x, int y, int w, int h);
    static std::size_t bytesOf(const Entry& entry);
    void keepWhatFits(std::vector<TileJob>& jobs) const;
    bool makeRoom(std::size_t bytes);
    // After a frame: lets go of the art kept too long, and notes the most held.
    void sweep();
    // Lets go of one piece of recorded art; the next piece.
    Cache::iterator letGo(Cache::iterator it);

    // What an element's content covers in device pixels as drawn: visible parts only, strokes,
    // text and glows included.
    void contentInk(const Element& e, const Matrix& m, Box& box, Canvas& c);
    // Text is measured on `c`; without one, only its box counts.
    void shapeInk(const Shape& s, const Matrix& m, Box& box, Canvas* c);
    double textHeight(const Shape& s, Canvas& c);

    bool caching_;
    bool culling_ = true;
    const Element* cover_ = nullptr;
    long hiddenNew_ = 0;  // hidden art the frame being planned sees for the first time
    const std::atomic<bool>* stop_ = nullptr;
    const std::unordered_map<const Element*, Pose>* next_ = nullptr;  // while preparing
    std::shared_ptr<AheadInbox> inbox_;
    std::vector<std::unique_ptr<AheadJob>> ahead_;
    std::vector<long> aheadSince_;  // the render each job was taken on
    int likeW_ = 0, likeH_ = 0;
    View likeView_;
    std::size_t peakBytes_ = 0;
    long loadStarted_ = -1;  // the render after which a movie last started loading
    bool crowded_ = false;
    bool planning_ = false;  // walking the tree for art to record, drawing nothing
    int threads_ = 0;
    std::vector<Sighting> sightings_;
    double scale_ = 1;
    long generation_ = 0;
    std::size_t bytes_ = 0;
    std::size_t budget_ = 0;
    Cache cache_;
    std::mutex textMutex_;  // recording threads measure text too
    std::unordered_map<std::string, double> textHeights_;
};

// Ends the recording threads that renderers share (they start again when asked for): before the
// process lets go of what drawing keeps, such as the font caches.
void stopRecordingThreads();

}  // namespace cg
