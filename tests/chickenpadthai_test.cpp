// Chicken pad thai on its real movie: what the scripts cannot read. Where the one drop zone
// stands after each kind of drop, where idle drag items wait, that the stoves' switches never
// lie under the zone while it waits over the pan, and that an instruction names what it arms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "tests/support.h"

namespace cg::test {
namespace {

// Puts each screen of the recipe in a chosen state and checks what the movie does there. A test
// enters a screen, often sets a stove, bowl or pan straight to a frame with el(...).show instead
// of playing the steps before it, then checks what that frame arms, moves or says. Strings given
// to app(...) press, move, release or assert, while el, zone and drop reach the elements
// themselves. Tests that loop over screens share one app, so they rely on enter to set each screen
// up again.
struct PadThai : RecipeRun {
    PadThai() : RecipeRun("chicken") {}
    // The tests here tell elements what to show, through the same handle the logic uses.
    Ref el(const std::string& path) const {
        // A missing path is recorded as a failure that names it, and the handle is returned all
        // the same. Where an element may rightly be absent, the tests call game().find themselves.
        Ref r = game().find(path);
        EXPECT_TRUE(r) << path;
        return r;
    }
    // Gives the element's own x and y, not the middle of its bounds, so expected values compare
    // directly with the position the zone was moved to.
    Point zone() const {
        Ref z = el("hitMC1_mc");
        return {z.x(), z.y()};
    }
    // Carries a source's drag item onto the zone.
    void drop(const std::string& source) {
        (*this)("press game/" + source);
        (*this)("move game/hitMC1_mc");
        (*this)("release game/hitMC1_mc");
    }
};

const char* const kSteps[] = {"f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9"};

// Builds a drag item's name by putting a 0 before the first digit of its source's name: itemb13_mc
// gives itemb013_mc. A name without a digit comes back unchanged, which the idle item test takes
// to mean that it has no partner.
std::string dragItem(const std::string& source) {
    // isdigit is undefined for negative values, hence the cast to unsigned char.
    for (std::size_t i = 0; i < source.size(); ++i)
        if (std::isdigit(static_cast<unsigned char>(source[i])))
            return source.substr(0, i) + "0" + source.substr(i);
    return source;
}

// Every word an element shows now, its children's included, in lower case.
std::string wording(const Element& e) {
    std::string out;
    // An element without a symbol adds no text of its own, but its children are still visited. Art
    // counts from its first to its last frame, both included, so the result depends on the frame
    // shown at the time of the call. The space after each text keeps neighbouring texts from
    // running into one word.
    if (const Symbol* s = e.symbol())
        for (const ArtItem& a : s->art)
            if (e.frame() >= a.from && e.frame() <= a.to)
                for (const Shape& shape : a.shapes)
                    if (shape.kind == ShapeKind::Text) out += shape.text + " ";
    for (const auto& child : e.children()) out += wording(*child);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

TEST(ChickenPadThai, AnInstructionNamesTheSourceItArms) {
    struct Step {
        const char *screen, *holder;
        int frame;
        const char* source;
        // Set by hand before the holder's frame, because the source's own wording is read from the
        // frame it shows.
        int rest;  // the frame the source waits on by then
        // Must be in lower case, as wording() lowers all it collects. It has to occur both in the
        // instruction and in the source's own text.
        const char* word;
    };
    const Step steps[] = {
        {"f1", "yellowbowlMC_mc", 3, "item12_mc", 3, "jug"},
        {"f2", "yellowbowlMC1_mc", 3, "itemd12_mc", 1, "jug"},
        {"f3", "yellowbowlMC2_mc", 5, "itema13_mc", 1, "oyster"},
        {"f4", "stove1_mc", 4, "itemb12_mc", 1, "water"},
        {"f7", "stove4_mc", 5, "itemf13_mc", 1, "chicken"},
        {"f7", "stove4_mc", 7, "itemf14_mc", 1, "sauce"},
        {"f7", "stove4_mc", 11, "itemf16_mc", 1, "oyster"},
        {"f8", "stove5_mc", 10, "itemg15_mc", 1, "sauce"},
        {"f9", "panMc_mc", 5, "itemh13_mc", 1, "chicken"},
        {"f9", "panMc_mc", 7, "itemh16_mc", 1, "sauce"},
    };
    PadThai app;
    // A screen with several rows, such as f7, is entered anew for each, so no row builds on the
    // one before.
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.screen) + " " + s.source);
        app.enter(s.screen);
        app.el(s.source).show(s.rest);
        app.el(s.holder).show(s.frame);
        app("expect armed game/" + std::string(s.source));
        EXPECT_NE(wording(*app.el("inst").get()).find(s.word), std::string::npos);
        EXPECT_NE(wording(*app.el(s.source).get()).find(s.word), std::string::npos);
    }
}

TEST(ChickenPadThai, TheZoneStandsWhereTheLastDropLeftIt) {
    PadThai app;
    app.enter("f2");
    app("expect armed game/itemd1_mc");
    // The press alone brings the zone to this item's target at 180, 510; the drop then sends it to
    // 390, 390.
    app("press game/itemd1_mc");
    EXPECT_EQ(app.zone().x, 180);
    EXPECT_EQ(app.zone().y, 510);
    app("move game/hitMC1_mc");
    app("release game/hitMC1_mc");
    app("expect frame game/itemd11_mc 2");
    EXPECT_EQ(app.zone().x, 390) << "back at the bowl at once";
    EXPECT_EQ(app.zone().y, 390);

    app.enter("f4");
    // Frame 6 of the stove arms itemb13_mc, and the drop moves the stove on to 7. This time the
    // zone goes off to x = -1000 instead of back over a target, while the drag item itemb013_mc is
    // put away on the other side, at x = 1000.
    app.el("stove1_mc").show(6);
    app("expect armed game/itemb13_mc");
    app.el("itemb13_mc").show(3);
    app.drop("itemb13_mc");
    app("expect frame game/stove1_mc 7");
    EXPECT_EQ(app.zone().x, -1000) << "no later drop can land";
    app("expect frame game/itemb013_mc 1");
    EXPECT_EQ(app.el("itemb013_mc").x(), 1000);
}

TEST(ChickenPadThai, ThePanBecomesTheHotSpotWhereverTheZoneWas) {
    PadThai app;
    for (const char* screen : {"f5", "f6"}) {
        SCOPED_TRACE(screen);
        app.enter(screen);
        EXPECT_EQ(app.zone().x, -1000) << "parked on entry";
        // The screen is a const char*, so it is made a string first: == on the bare pointer would
        // compare addresses, not text.
        const std::string stove = std::string(screen) == "f5" ? "stove2_mc" : "stove3_mc";
        // Frame 10 alone must bring the zone in from -1000 and arm it; the click then moves the
        // stove to 11.
        app.el(stove).show(10);
        EXPECT_EQ(app.zone().x, 415);
        EXPECT_EQ(app.zone().y, 390);
        app("expect visible game/hitMC1_mc");
        app("expect armed game/hitMC1_mc");
        app("click game/hitMC1_mc");
        app("expect frame game/" + stove + " 11");
    }
}

TEST(ChickenPadThai, IdleDragItemsWaitOffTheStageRightOfEveryZone) {
    PadThai app;
    for (const char* screen : kSteps) {
        SCOPED_TRACE(screen);
        app.enter(screen);
        const Box zone = app.el("hitMC1_mc").bounds();
        // The zone's positions lie within x = 115 to 600.
        const double zoneRight = 600 + (zone.x1 - zone.x0) / 2;
        // Counts the pairs checked, so that a screen where the name rule finds nothing fails
        // instead of passing with an empty loop.
        int pairs = 0;
        for (const auto& child : app.game().root().children()) {
            const std::string& name = child->name();
            if (name.empty() || dragItem(name) == name) continue;
            Ref item = app.game().find(dragItem(name));
            // A digit in the name does not make a source. The drag items themselves come by here
            // too: itemb013_mc would need an itemb0013_mc, and is skipped when there is none.
            if (!item) continue;
            ++pairs;
            EXPECT_EQ(item.x(), 1000) << name;
            // The position alone is not enough, as art can reach left of it. The limit is the
            // larger of 800 and the zone's furthest right edge: a zone 300 wide reaches 750, so
            // 800 counts, while one 500 wide reaches 850, so 850 does.
            EXPECT_GT(item.bounds().x0, std::max(800.0, zoneRight)) << name;
        }
        EXPECT_GE(pairs, 4);
    }
}

TEST(ChickenPadThai, SwitchesLieClearOfTheZoneOverThePan) {
    PadThai app;
    const std::vector<std::pair<const char*, const char*>> stoves = {{"f4", "stove1_mc"},
                                                                     {"f5", "stove2_mc"},
                                                                     {"f6", "stove3_mc"},
                                                                     {"f7", "stove4_mc"},
                                                                     {"f8", "stove5_mc"}};
    for (const auto& [screen, stove] : stoves) {
        SCOPED_TRACE(screen);
        app.enter(screen);
        Ref zone = app.el("hitMC1_mc");
        // The same place the zone takes on frame 10 in f5 and f6, set by hand so that every stove
        // is tried against it from its first frame on.
        zone.moveTo(415, 390);
        Ref s = app.el(stove);
        for (int f = 1; f <= s.get()->frames(); ++f) {
            s.show(f);
            for (const char* part : {"hiton1_mc", "hitoff1_mc"}) {
                Ref p = app.game().find(std::string(stove) + "/" + part);
                // A switch need not exist on every frame of its stove; frames without it have
                // nothing to check.
                if (!p) continue;
                const Box b = p.bounds();
                EXPECT_FALSE(b.overlaps(zone.bounds())) << part << " on frame " << f;
                const std::string path = "game/" + std::string(stove) + "/" + part;
                // Clear bounds are not the whole proof: the press must also report the switch
                // itself as its target. With no target the value is empty and the check fails.
                EXPECT_EQ(app("press " + path).value("target", ""), path) << "on frame " << f;
                // Releases at the middle of the bounds taken before the press, since the press may
                // have changed the stove's frame and the switch may no longer be there to be
                // named.
                app("release " + std::to_string((b.x0 + b.x1) / 2) + " " +
                    std::to_string((b.y0 + b.y1) / 2));
            }
        }
    }
}

// The arrow and the instruction panel only show a frame: a press where they lie reaches the
// element beneath, whatever frame they show. The arrow is laid right over the point pressed, so
// that the case holds whatever the art of its frame.
TEST(ChickenPadThai, PressesGoThroughTheHintsToWhatLiesBeneath) {
    PadThai app;
    auto middle = [&](const std::string& name) {
        const Box b = app.el(name).bounds();
        return Point{(b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2};
    };
    auto at = [](Point p) { return std::to_string(p.x) + " " + std::to_string(p.y); };
    // Moves the arrow by the distance from its present middle to p, because its x and y need not
    // be its middle. With x = 290, a middle at 300 and p at 715, x becomes 290 + 715 - 300 = 705.
    auto arrowOver = [&](Point p) {
        Ref arrow = app.el("arrowMc");
        const Point m = middle("arrowMc");
        arrow.moveTo(arrow.x() + p.x - m.x, arrow.y() + p.y - m.y);
    };

    app.enter("f1");
    // The frame is set before the arrow is moved, as the bounds used to centre it belong to the
    // frame it shows.
    app.el("arrowMc").show(3);
    arrowOver({715, 62});  // over the sound toggle
    EXPECT_EQ(app("click 715 62").value("target", ""), "game/snd_mc/snd1_mc");
    app("expect frame game/snd_mc 2");
    app("click 715 62");
    app("expect frame game/snd_mc 1");

    app.enter("f8");
    app("expect frame game/arrowMc 41");
    const Point oil = middle("itemg11_mc");
    arrowOver(oil);
    EXPECT_EQ(app("press " + at(oil)).value("target", ""), "game/itemg11_mc");
    app("release " + at(oil));
    // Whatever lies under the panel will do, even nothing. The search from position 0 matches only
    // a target that begins with game/inst, which is the panel or something inside it.
    const std::string underPanel = app("press " + at(middle("inst"))).value("target", "");
    EXPECT_EQ(underPanel.rfind("game/inst", 0), std::string::npos) << underPanel;
}

}  // namespace
}  // namespace cg::test
