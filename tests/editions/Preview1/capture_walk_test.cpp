/*
 * Plays one click of the capture walk on a bare board, without a window. Each row gives the
 * pieces, the colour and the cell, and compares the whole board afterwards. The walk reports its
 * steps in message boxes, so the queued messages pin the order in which cells are tried as well as
 * the result.
 */
#include "capture_walk.h"

#include <gtest/gtest.h>

#include "board_fixture.h"
#include "case_name.h"
#include "dialog_script.h"

namespace zarvo::testing {
namespace {

struct Step {
    int scan;
    // The index difference from one cell to the next: -1 goes left, 11 goes down and right.
    int d;
};

struct WalkCase {
    const char* name;
    Pieces before;
    bool black;
    int cell;
    std::vector<Step> steps;  // one message each, in order
    Pieces after;
};

class CaptureWalk : public ::testing::TestWithParam<WalkCase> { };

TEST_P(CaptureWalk, ReportsEveryStepAndCapturesAtMostOneLine)
{
    const WalkCase& c = GetParam();
    ArrayBoard board = boardWith(c.before);
    DialogScript script;
    for (const Step& step : c.steps)
        script.expect(message("Index_loop : " + std::to_string(step.scan) + " xy : " + std::to_string(step.d), "",
            MessageIcon::None, MessageButtons::Ok));
    ScriptedServices services(script);

    captureWalk(board, services, static_cast<CellIndex>(c.cell), c.black);

    EXPECT_EQ(piecesOf(board), c.after) << picture(board);
}

const Pieces kStart {{44, 55}, {45, 54}};

// In UpLeftLineWinsOverTheRightLine black on 66 takes 55, enclosed by 44. White on 67 is enclosed
// by 68 too, but it stays, because the walk ends with the first line taken.
INSTANTIATE_TEST_SUITE_P(Preview1, CaptureWalk,
    ::testing::Values(WalkCase {"BlackAt46OnTheStart", kStart, true, 46, {{45, -1}}, {{44, 45, 46, 55}, {54}}},
        WalkCase {"BlackAt43OnTheStartTurnsNothing", kStart, true, 43, {{44, 1}, {45, 1}, {54, 11}}, kStart},
        WalkCase {"WhiteAt43OnTheStart", kStart, false, 43, {{44, 1}}, {{55}, {43, 44, 45, 54}}},
        WalkCase {
            "UpLeftLineWinsOverTheRightLine", {{44, 68}, {55, 67}}, true, 66, {{55, -11}}, {{44, 55, 66, 68}, {67}}},
        WalkCase {"PassesOverAPieceOfItsOwn", {{43, 45}, {44}}, true, 42, {{43, 1}, {44, 1}}, {{42, 43, 44, 45}, {}}},
        WalkCase {"RingCellIsNeverStoodOn", {{7}, {6}}, true, 5, {}, {{7}, {6}}},
        WalkCase {"CornerClickClosedOffTheRing", {{22}, {11}}, true, 0, {{11, 11}}, {{0, 11, 22}, {}}},
        WalkCase {"OccupiedCellShowsNothing", kStart, true, 44, {}, kStart},
        WalkCase {"BesideNoPieceShowsNothing", kStart, true, 11, {}, kStart}),
    CaseName {});

}  // namespace
}  // namespace zarvo::testing
