// The rows every recipe describes its screens with, and that the kit runs: what a screen does on
// entry, what its drag items and taps do when pressed and released, and what its elements do on
// reaching a frame. A recipe writes only rows, and a short named step where a row cannot say it.
#pragma once

#include <string>
#include <vector>

#include "platform/tween.h"

namespace cg {

// A point in recipe-game coordinates.
struct Point {
    double x, y;
};

// A frame an element is told to show or to play from, or (Advances) its next frame.
enum How { Shows, Plays, Advances };
struct FrameChange {
    const char* name;
    int frame = 0;
    How how = Shows;
    int onlyFrom = 0;  // with a frame, only while the element shows it
};

// The arrow hint's and the instruction panel's frames; 0 leaves either as it is.
struct Hint {
    int arrow = 0, inst = 0;
};

// A counter of the recipe game (`itemCount`, `spCount`) and a value of it. A row with a counter
// acts only while the counter holds that value; without a name, always.
struct Count {
    const char* name = nullptr;
    int value = 0;
};

// An element put at a place (or, keeping its y, at an x).
struct Place {
    const char* name;
    Point at;
    bool keepsY = false;
};

// Where a screen's press and release handlers are: for the whole game, acting only while the
// screen is shown and removed by its last step; on one element (`handlersOn`); one pair for every
// screen from this one on, never removed; or none.
enum class Handlers { PressAndRelease, PressOnly, ReleaseOnly, OnElement, EveryScreen, None };

// A screen's set-up, run once on entering it, in the fields' order.
struct Entry {
    const char* screen;
    bool cover = true;  // the frame's cover transition opens it
    bool opens = true;  // the step panel opens, where the frame opens it on entering a screen
    const char* sound = nullptr;
    const char* step = nullptr;      // a named step of the recipe, before the rest of the set-up
    std::vector<Count> sets;         // counters set on entry
    std::vector<std::string> homes;  // recorded for the return tweens
    std::vector<std::string> hides;
    std::vector<FrameChange> shows;
    std::vector<Place> moves;
    std::vector<std::string> zooms;  // zoom in from nothing
    std::vector<std::string> arms;
    std::vector<std::string> waiting;  // pointer-transparent until their turn
    std::vector<std::string> whole;    // a press anywhere inside counts as a press on it
    Hint hint;
    Handlers handlers = Handlers::PressAndRelease;
    const char* handlersOn = nullptr;  // with Handlers::OnElement
    // Named steps of the recipe that the screen's handlers run on every press, before the rows,
    // and on every release, after them.
    const char* onPress = nullptr;
    const char* onRelease = nullptr;
};

// A condition on the frame an element shows: it shows `frame`, or (`unless`) it does not.
struct FrameIs {
    const char* name = nullptr;  // none: always
    int frame = 0;
    bool unless = false;
};

// What a release away from the drop zone does: the item flies back to the home recorded on
// entering its screen, is put back at a fixed home at once, is parked again off the stage while
// its source rests, or (sticky) stays on the pointer. A sticky item picked up by a tap or a cue
// can drop on the next press instead (`dropsOnPress`).
enum class Miss { Tween, Home, Park, Sticky };
// Where a hit leaves the item: at its recorded home, where it was dropped, at a fixed place, or
// parked off the stage.
enum class Rest { Home, Stays, At, Parked };

// A drag item: picked up by a press on it (or on its source), dropped on its zone. Where the
// release judges the item released on, only the carried item lands, and one left lying with a
// fixed home is sent home; where it judges every item, each available one lands or misses.
struct Drag {
    const char* screen;
    std::string item;
    int carryArrow = 0;  // the arrow that points at the zone; 0 leaves the hint
    int missArrow = 0;   // the arrow that points at the item's (or source's) home again
    Miss miss = Miss::Tween;
    Point home{};  // with Miss::Home
    const char* zone = "hitMc";
    const char* source = nullptr;  // pressed instead of the item, which waits parked
    bool dropsOnPress = false;     // the drop is tested on every press, whatever is pressed
    bool onlyCarried = false;      // judged only while it is carried, whatever its availability
    bool hidesCursor = false;      // the cursor hides while it is carried
    // When it counts, and on the press, in this order:
    Count when;
    FrameIs whenFrame;
    const char* pressSound = nullptr;
    std::vector<Place> zoneAt;  // where the press moves the drop zone
    int held = 2;               // the item's frame while carried; 0 keeps it
    int taken = 0;              // the source's frame while its item is carried; 0 keeps it
    std::vector<FrameChange> carrying;
    // On a miss: the frame the item (or its source) rests on (0 keeps it), and what else changes.
    int resting = 1;
    const char* missSound = nullptr;
    std::vector<FrameChange> missed;
    double seconds = 0;  // a return tween of its own (0: the frame's)
    Ease ease = Ease::StrongOut;
    // On a hit, in this order:
    const char* sound = nullptr;
    Count sets;
    bool hidden = false;       // the item is used up
    int used = 3;              // the item's frame; 0 keeps it
    bool letsThrough = false;  // neither it nor anything inside it catches the pointer any more
    Rest rest = Rest::Home;
    Point at{};  // with Rest::At
    Hint after{1, 0};
    std::vector<std::string> reveals, hides;
    std::vector<Place> moves;
    std::vector<FrameChange> hit;
    std::vector<std::string> arms, receptive, fronts;
    bool last = false;  // the screen's last step: its handlers end
};

// What a tapped element becomes: unavailable, or still armed yet letting every press through,
// or as it was (it can be tapped again).
enum class Spent { Disarmed, LetsThrough, Stays };

// An element tapped: a switch, a shaker, a decoration button.
struct Tap {
    const char* screen;
    const char* name;
    const char* via = nullptr;  // a part that counts as the element itself
    bool onRelease = false;     // it counts on the release, not the press
    bool byName = false;        // it counts whatever its availability
    Count when;
    FrameIs whenFrame;
    // In this order:
    const char* sound = nullptr;
    Count sets;
    Spent spent = Spent::Disarmed;
    const char* drags = nullptr;  // picks it up, showing `dragsShowing`, the cursor hidden
    int dragsShowing = 0;
    std::vector<Place> moves;
    std::vector<std::string> reveals;
    Hint after{1, 0};
    std::vector<std::string> arms;
    std::vector<FrameChange> plays;
    std::vector<std::string> fronts;
    bool last = false;
    const char* next = nullptr;  // the screen it sends the game to
};

// What an element does on reaching a frame of its own, on one screen, in the fields' order.
struct Cue {
    const char* screen;
    std::string path;  // a name path's end: "anim1/a2"
    int frame;
    bool stops = true;
    bool whole = false;  // a press anywhere inside counts as a press on it
    bool showsCursor = false;
    Count sets;
    const char* step = nullptr;
    const char* sound = nullptr;
    std::vector<std::string> arms, receptive, reveals, hides;
    std::vector<Place> moves;
    Hint hint;
    std::vector<FrameChange> changes;
    bool reopens = false;  // the step panel opens again
    bool closes = false;   // the step panel closes onto the next screen
    const char* next = nullptr;
    const char* drags = nullptr;  // starts dragging it, showing `dragsShowing`, the cursor hidden
    int dragsShowing = 0;
    bool last = false;  // the screen's last step: its handlers end
};

// An effect sound that an animation plays on reaching a frame, on one screen.
struct SoundCue {
    const char* screen;
    std::string path;
    int frame;
    const char* sound;
};

// The cues most screens are written with: an element rests on a frame (it stops, and the next
// element becomes available with its hint); an animation moves other elements on without
// stopping; an animation stops and hands the player the next element; a screen's last animation
// sends the game on; a step's last one closes the step panel.
inline Cue rests(const char* screen, const char* path, int frame, Hint hint = {},
                 const char* arms = nullptr) {
    Cue c{.screen = screen, .path = path, .frame = frame, .hint = hint};
    if (arms) c.arms = {arms};
    return c;
}
inline Cue then(const char* screen, const char* path, int frame, std::vector<FrameChange> changes) {
    return {.screen = screen, .path = path, .frame = frame, .stops = false, .changes = changes};
}
inline Cue hands(const char* screen, const char* path, int frame, const char* arms, Hint hint) {
    return {.screen = screen, .path = path, .frame = frame, .arms = {arms}, .hint = hint};
}
inline Cue sends(const char* screen, const char* path, int frame, const char* next) {
    return {.screen = screen, .path = path, .frame = frame, .next = next};
}
inline Cue closes(const char* screen, const char* path, int frame) {
    return {.screen = screen, .path = path, .frame = frame, .closes = true};
}

// A recipe's screens, as rows.
struct Rows {
    std::vector<Entry> entries;
    std::vector<Drag> drags;
    std::vector<Tap> taps;
    std::vector<Cue> cues;
    std::vector<SoundCue> sounds;
};

}  // namespace cg
