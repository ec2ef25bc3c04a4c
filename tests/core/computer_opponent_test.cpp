/*
 * Checks which cell Chess_AI picks, what it leaves in GameState and that it writes only once
 * probing is over. Each case runs on a RecordingBoard wrapped around the real one, so reads and
 * writes can be checked as well as the final pieces. The highest capture score wins and the lowest
 * index breaks a tie.
 */
#include "computer_opponent.h"

#include <gtest/gtest.h>

#include "board_fixture.h"
#include "case_name.h"
#include "recording_board.h"

namespace zarvo {
namespace {

using testing::Pieces;

const Pieces kStart {{44, 55}, {45, 54}};

Pieces fullBoard()
{
    Pieces pieces;
    // Every third cell from 0 on is white, so both colours are present and only the lack of an
    // empty cell forces the pass.
    for (int cell = 0; cell < kCellCount; ++cell)
        (cell % 3 ? pieces.black : pieces.white).push_back(cell);
    return pieces;
}

struct AiCase {
    const char* name;
    Pieces before;
    bool computerBlack;
    bool canMove;
    int played;  // -1: passes
    int score;
    Pieces after;
};

class ComputerOpponent : public ::testing::TestWithParam<AiCase> { };

TEST_P(ComputerOpponent, PlaysTheBestCellOrPasses)
{
    const AiCase& c = GetParam();
    ArrayBoard board = testing::boardWith(c.before);
    testing::RecordingBoard recorded(board);
    GameState state;
    state.BlackToMove = c.computerBlack;
    state.MoveMade = false;  // as the caller's failed or fresh move leaves it
    // Checked at the moment of each write, since the flag's value after the call could not show a
    // write made during probing.
    recorded.onWrite
        = [&state](CellIndex cell) { EXPECT_FALSE(state.ProbeOnly) << "wrote " << cell << " while probing"; };

    Chess_AI(state, recorded, c.canMove);

    EXPECT_EQ(state.MoveMade, c.played >= 0);
    EXPECT_EQ(state.BlackToMove, c.computerBlack);
    EXPECT_FALSE(state.ProbeOnly);
    EXPECT_EQ(state.BestScore, c.score);
    // After a pass BestCell is not checked; only the score of 0 and MoveMade tell that nothing was
    // played.
    if (c.played >= 0) {
        EXPECT_EQ(state.BestCell, c.played);
    }
    EXPECT_EQ(testing::piecesOf(board), c.after) << testing::picture(board);
    if (!c.canMove) {
        EXPECT_TRUE(recorded.reads.empty());
    }
}

// In ThreeShortLinesBeatOneLongLine, cell 55 closes three lines of one piece for 3 times 2, or 6,
// while cell 1 turns four pieces for only 5. In the next case both cells reach 4 and cell 1 wins.
INSTANTIATE_TEST_SUITE_P(Chess_AI, ComputerOpponent,
    ::testing::Values(AiCase {"OpensAsBlackAt35", kStart, true, true, 35, 2, {{35, 44, 45, 55}, {54}}},
        AiCase {"OpensAsWhiteAt34", kStart, false, true, 34, 2, {{55}, {34, 44, 45, 54}}},
        AiCase {"CanMoveFalseProbesNothing", kStart, true, false, -1, 0, kStart},
        AiCase {"FullBoardPasses", fullBoard(), true, true, -1, 0, fullBoard()},
        AiCase {"NoPieceOfItsColourPasses", {{}, {44, 45, 54, 55}}, true, true, -1, 0, {{}, {44, 45, 54, 55}}},
        AiCase {"ThreeShortLinesBeatOneLongLine", {{6, 35, 53, 75}, {2, 3, 4, 5, 45, 54, 65}}, true, true, 55, 6,
            {{6, 35, 45, 53, 54, 55, 65, 75}, {2, 3, 4, 5}}},
        AiCase {"TwoShortLinesTieWithOneLineOfThreeLowestIndexWins", {{5, 35, 53}, {2, 3, 4, 45, 54}}, true, true, 1, 4,
            {{1, 2, 3, 4, 5, 35, 53}, {45, 54}}},
        AiCase {"TieWonByTheLowerOfTwoEqualLines", {{59, 90}, {58, 80}}, true, true, 57, 2, {{57, 58, 59, 90}, {80}}}),
    testing::CaseName {});

}  // namespace
}  // namespace zarvo
