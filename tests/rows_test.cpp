// The rows of every recipe on its real movie: each miss shows the arrow that points at the missed
// item's home, and a picked-up item comes to the front exactly where the frame says so.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/support.h"

namespace cg::test {
namespace {

// The distance from a point to a box, 0 inside it.
double distance(double x, double y, const Box& b) {
    const double dx = std::max({b.x0 - x, 0.0, x - b.x1});
    const double dy = std::max({b.y0 - y, 0.0, y - b.y1});
    return std::hypot(dx, dy);
}

bool overlap(const Box& a, const Box& b) {
    return !a.empty && !b.empty && a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

// Where the arrow hint's tip is: the origin of what its frame shows.
bool arrowTip(Element& arrow, double& x, double& y) {
    if (arrow.children().empty()) return false;
    x = 0;
    y = 0;
    arrow.children().front()->toStage().apply(x, y);
    return true;
}

// A row the test can play by hand: its conditions hold on entering its screen, and what is
// pressed is there to press (not yet set out later).
bool playable(const Drag& d, Game& game) {
    if (d.miss == Miss::Sticky || d.dropsOnPress) return false;
    if (game.find(d.source ? d.source : d.item).bounds().empty) return false;
    if (d.when.name && d.when.value != 0) return false;
    if (!d.whenFrame.name) return true;
    const Ref e = game.find(d.whenFrame.name);
    return e && (e.frame() == d.whenFrame.frame) != d.whenFrame.unless;
}

int place(const Element& e) {
    const auto& siblings = e.parent()->children();
    return static_cast<int>(std::find_if(siblings.begin(), siblings.end(),
                                         [&e](const auto& c) { return c.get() == &e; }) -
                            siblings.begin());
}

// The arrow of a miss may stand beside what it points at, never across the stage from it.
constexpr double kNear = 70;

class RecipeRows : public testing::TestWithParam<std::string> {};

TEST_P(RecipeRows,
       EachMissPointsAtTheMissedItemsHomeAndCarriedItemsComeToTheFrontWhereTheFrameSaysSo) {
    const std::string key = GetParam();
    const RecipeFrame& frame = *recipeFrame(key);
    const Rows* rows = recipeRows(key);
    ASSERT_TRUE(rows);
    int played = 0;
    for (const Drag& d : rows->drags) {
        SCOPED_TRACE(key + " " + d.screen + " " + d.item);
        RecipeRun app(recipeButtons().at(key));
        // The handlers of a recipe that registers one pair for every screen come with its
        // first screen.
        app.enter(frame.firstScreen);
        if (d.screen != frame.firstScreen) app.enter(d.screen);
        app("tick 31");  // covers and zooms are done
        if (!playable(d, app.game())) continue;
        const std::string owner = d.source ? d.source : d.item;
        // The item is armed by hand, out of turn, and every other one is not: the arrow must
        // come from the missed item's row alone.
        for (const Drag& other : rows->drags) {
            if (other.screen != d.screen) continue;
            Ref o = app.game().find(other.source ? other.source : other.item);
            if (o) o.get()->setArmed(false);
        }
        Element& pressed = app.el(owner);
        Element& item = app.el(d.item);
        pressed.setArmed(true);
        pressed.setReceptive(true);
        const int before = place(item);
        app("move game/" + owner);
        app.game().dispatch(PointerKind::Press, &pressed);
        ASSERT_EQ(app.stage->dragging(), &item);
        if (frame.frontOnPickUp)
            EXPECT_EQ(place(item), static_cast<int>(item.parent()->children().size()) - 1);
        else
            EXPECT_EQ(place(item), before);

        const Box zone = app.el(d.zone).bounds();
        const Point away[] = {{20, 580}, {780, 580}, {20, 20}, {780, 20}, {400, 580}};
        for (Point p : away) {
            app.pointer("move", p);
            if (!overlap(item.bounds(), zone)) break;
        }
        ASSERT_FALSE(overlap(item.bounds(), zone));
        app.game().dispatch(PointerKind::Release, &item);
        app("expect frame game/" + frame.arrow + " " + std::to_string(d.missArrow));
        app("tick 30");  // a return tween is done
        double x = 0, y = 0;
        ASSERT_TRUE(arrowTip(app.el(frame.arrow), x, y)) << "arrow " << d.missArrow;
        const Box home = app.el(d.miss == Miss::Park ? owner : d.item).bounds();
        EXPECT_LE(distance(x, y, home), kNear)
            << "arrow " << d.missArrow << " points at (" << x << ", " << y << ")";
        ++played;
    }
    EXPECT_GT(played, 0);
}

std::vector<std::string> everyRecipe() {
    std::vector<std::string> keys;
    for (const auto& [key, button] : recipeButtons()) keys.push_back(key);
    return keys;
}

INSTANTIATE_TEST_SUITE_P(EveryRecipe, RecipeRows, testing::ValuesIn(everyRecipe()));

}  // namespace
}  // namespace cg::test
