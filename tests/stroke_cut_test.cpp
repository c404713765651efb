// The stroke cut: which strokes complete, what stays drawn, and what a stray move or a release
// leaves behind.
#include "kit/stroke_cut.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace cg {
namespace {

// One pointer event: a press, a move with what the blade then overlaps, or a release.
struct Step {
    char kind;  // 'p' press, 'm' move, 'r' release
    double x = 0;
    // Read only for a move; a press or release leaves them false.
    bool onStart = false, onPath = false, onEnd = false;
};

Step press(double x) {
    return {'p', x};
}
// The start zone counts as part of the path, so both flags are set. The case that needs the start
// zone without the path spells out its step by hand.
Step start(double x) {
    return {'m', x, true, true, false};
}  // start zone, on the path
Step onPath(double x) {
    return {'m', x, false, true, false};
}  // along the path
Step end(double x) {
    return {'m', x, false, true, true};
}  // end zone, still on the path
Step off(double x) {
    return {'m', x, false, false, false};
}  // nowhere on the plate
Step release() {
    return {'r'};
}

// One run of steps and the state expected after the last of them. The segments are those still in
// the layer at the end, so a cut that drew and was then reset or completed expects 0.
struct Case {
    std::string name;
    std::vector<Step> steps;
    int progress;
    size_t segments;
    bool drawing;
    // Counted from 0 over all steps, presses and releases included: press, start, onPath, end, end
    // completes at 4.
    int completedAt = -1;  // the step that completes the cut, or -1
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case;
// failures then show the case's name instead of its raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class StrokeCutCases : public testing::TestWithParam<Case> {};

// Replays the steps at a fixed height of 50, since the zones come from the flags and not from the
// coordinates, then compares the final state and the step at which move returned true.
TEST_P(StrokeCutCases, Run) {
    const Case& c = GetParam();
    auto layer = std::make_shared<Drawing>();
    StrokeCut cut(layer, 8, Color{1, 1, 1, 1});
    // A new cut counts as Done and ignores the blade, so it must be set back before the first
    // press.
    cut.setProgress(StrokeCut::None);
    int completedAt = -1;
    for (size_t i = 0; i < c.steps.size(); ++i) {
        const Step& s = c.steps[i];
        if (s.kind == 'p') cut.press(s.x, 50);
        if (s.kind == 'r') cut.release();
        if (s.kind == 'm' && cut.move(s.x, 50, {s.onStart, s.onPath, s.onEnd})) {
            // Only one move in a run may report completion, even if the blade goes on moving in
            // the end zone afterwards.
            EXPECT_EQ(completedAt, -1) << "completed twice";
            completedAt = static_cast<int>(i);
        }
    }
    EXPECT_EQ(cut.progress(), c.progress);
    EXPECT_EQ(layer->segments.size(), c.segments);
    EXPECT_EQ(cut.drawing(), c.drawing);
    EXPECT_EQ(completedAt, c.completedAt);
}

// Each move that starts or extends the line adds one segment and the press adds none, so start,
// onPath, onPath leaves 3. The first move in the end zone adds nothing and only reaches AtEnd; the
// second completes the cut and empties the layer. The first move after a press must be in the
// start zone and on the path, or that press is spent and a later start does nothing. Leaving the
// path, leaving the end zone or releasing before completion returns the cut to None, and once Done
// further presses change nothing.
INSTANTIATE_TEST_SUITE_P(
    Strokes, StrokeCutCases,
    testing::Values(Case{"AlongThePathIsDrawn",
                         {press(10), start(12), onPath(40), onPath(70)},
                         StrokeCut::Started,
                         3,
                         true},
                    Case{"CompletesOnTheSecondMoveInTheEndZone",
                         {press(10), start(12), onPath(50), end(90), end(95)},
                         StrokeCut::Done,
                         0,
                         false,
                         4},
                    Case{"ReachingTheEndDrawsNothingMore",
                         {press(10), start(12), onPath(50), end(90)},
                         StrokeCut::AtEnd,
                         2,
                         true},
                    Case{"PressedOutsideTheStartNeverStarts",
                         {press(200), onPath(30), start(12), onPath(50), end(90), end(95)},
                         StrokeCut::None,
                         0,
                         false},
                    Case{"StartZoneOffThePathIsAStray",
                         {press(10), {'m', 12, true, false, false}, onPath(50)},
                         StrokeCut::None,
                         0,
                         false},
                    Case{"StrayingClearsTheLineAndNeedsANewPress",
                         {press(10), start(12), onPath(40), off(40), start(12), onPath(50)},
                         StrokeCut::None,
                         0,
                         false},
                    Case{"ReleaseAtTheEndResets",
                         {press(10), start(12), onPath(50), end(90), release(), end(95)},
                         StrokeCut::None,
                         0,
                         false},
                    Case{"LeavingTheEndZoneResets",
                         {press(10), start(12), end(90), onPath(80)},
                         StrokeCut::None,
                         0,
                         false},
                    Case{"ANewPressAfterAReleaseCuts",
                         {press(10), start(12), off(12), release(), press(10), start(12),
                          onPath(50), end(90), end(95)},
                         StrokeCut::Done,
                         0,
                         false,
                         8},
                    Case{"NothingHappensOnceDone",
                         {press(10), start(12), end(90), end(95), press(10), start(12), onPath(50),
                          end(90), end(95), release()},
                         StrokeCut::Done,
                         0,
                         false,
                         3}),
    [](const testing::TestParamInfo<Case>& p) { return p.param.name; });

// The press at (5, 7) must leave no trace: the line begins at (20, 30), the first move inside the
// start zone, and the next move continues it to (60, 35).
TEST(StrokeCut, TheLineStartsWhereTheBladeEnteredTheStartZoneInItsStyle) {
    auto layer = std::make_shared<Drawing>();
    const Color white{1, 1, 1, 1};
    StrokeCut cut(layer, 8, white);
    cut.setProgress(StrokeCut::None);
    cut.press(5, 7);
    cut.move(20, 30, {true, true, false});
    cut.move(60, 35, {false, true, false});
    // An assertion that stops the test, because front() and back() below need a segment to exist.
    ASSERT_EQ(layer->segments.size(), 2u);
    const Drawing::Segment& last = layer->segments.back();
    EXPECT_EQ(layer->segments.front().x0, 20);
    EXPECT_EQ(layer->segments.front().y0, 30);
    EXPECT_EQ(last.x0, 20);
    EXPECT_EQ(last.x1, 60);
    EXPECT_EQ(last.y1, 35);
    EXPECT_EQ(last.width, 8);
    EXPECT_EQ(last.color.r, 1);
    EXPECT_EQ(last.color.g, 1);
    EXPECT_EQ(last.color.b, 1);
    EXPECT_EQ(last.color.a, 1);
}

// Unlike the tests above, this one never calls setProgress, so it shows the state a cut is
// constructed in: Done, where a press and a move that would otherwise start the line draw nothing.
TEST(StrokeCut, NoCutIsPossibleUntilItsProgressIsSetBack) {
    auto layer = std::make_shared<Drawing>();
    StrokeCut cut(layer, 8, Color{1, 1, 1, 1});
    cut.press(10, 50);
    cut.move(12, 50, {true, true, false});
    EXPECT_EQ(cut.progress(), StrokeCut::Done);
    EXPECT_FALSE(cut.drawing());
    EXPECT_TRUE(layer->segments.empty());
}

}  // namespace
}  // namespace cg
