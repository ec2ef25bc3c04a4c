/*
 * Pins down how CheckChess and captureLines find, score and turn closed lines on a board of ten
 * rows of ten, where cell 46 is row 4, column 6. One traced move fixes the order of reads and
 * writes, a table of positions is then run in both modes, and random boards are held against
 * textbookMove, a second statement of the same rule. Apply mode writes to the board it is given,
 * so the calls work on fresh boards or copies. The score adds to what GameState already holds, so
 * it is compared only where the starting FlipScore is known.
 */
#include "capture_rule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "board_fixture.h"
#include "case_name.h"
#include "recording_board.h"

namespace zarvo {
namespace {

using testing::boardWith;
using testing::picture;
using testing::Pieces;
using testing::piecesOf;

TEST(CheckChess, WorkedExampleOnTheStartingPosition)
{
    ArrayBoard board = testing::startingBoard();
    testing::RecordingBoard recorded(board);
    GameState state;
    state.BlackToMove = true;
    // Starts above zero to show that the call adds to the score: one piece turned plus one for the
    // line makes 2, and 5 becomes 7.
    state.FlipScore = 5;

    CheckChess(state, recorded, 46);

    EXPECT_TRUE(state.MoveMade);
    EXPECT_EQ(state.FlipScore, 7);
    EXPECT_EQ(piecesOf(board), (Pieces {{44, 45, 46, 55}, {54}}));
    // How often the clicked cell itself is read is left open; only the order of the other reads is
    // fixed.
    std::erase(recorded.reads, 46);
    // The neighbours are visited row by row from the upper left. White on 45 sends the scan on to
    // 44, where black closes the line, before 47 is read.
    EXPECT_EQ(recorded.reads, (std::vector<int> {35, 36, 37, 45, 44, 47, 55, 56, 57}));
    // Writing runs from the closing piece back to the clicked cell, so 44 is written again
    // although it is black already.
    EXPECT_EQ(recorded.writes, (std::vector<int> {44, 45, 46}));
}

// A position, a click and its outcome. The score counts each closed line as its turned pieces plus
// one, and is 0 when nothing is captured.
struct CaptureCase {
    const char* name;
    Pieces before;
    bool blackToMove;
    int cell;
    bool moveMade;
    int score;
    Pieces after;  // in apply mode
};

class CaptureCases : public ::testing::TestWithParam<CaptureCase> { };

TEST_P(CaptureCases, ApplyModeTurnsTheLinesAndCountOnlyLeavesTheBoard)
{
    const CaptureCase& c = GetParam();
    // Both modes share the expected flag and score: a count-only call has to foretell exactly what
    // applying the move would give.
    for (const bool probeOnly : {false, true}) {
        SCOPED_TRACE(probeOnly ? "count-only" : "apply");
        ArrayBoard board = boardWith(c.before);
        GameState state;
        state.BlackToMove = c.blackToMove;
        state.ProbeOnly = probeOnly;
        state.MoveMade = true;  // the call clears it itself

        CheckChess(state, board, static_cast<CellIndex>(c.cell));

        EXPECT_EQ(state.MoveMade, c.moveMade);
        EXPECT_EQ(state.FlipScore, c.score);
        EXPECT_EQ(piecesOf(board), probeOnly ? c.before : c.after) << picture(board);
    }
}

// Black on 46 would close this line through 45 to 44. The cases that use it click elsewhere or
// play white, so nothing is captured.
const Pieces kLineToTheLeft {{44}, {45}};

// The wrap cases guard the row ends: left of cell 30 comes index 29, which is row 2, column 9, so
// white on 29 and black on 28 would look like a closed line if only indices were compared. In
// AllEightDirections every direction turns one piece, so the score is 8 times 2, or 16.
INSTANTIATE_TEST_SUITE_P(CheckChess, CaptureCases,
    ::testing::Values(
        CaptureCase {"OccupiedByOwnPieceWithClosedLine", {{44, 46}, {45}}, true, 46, false, 0, {{44, 46}, {45}}},
        CaptureCase {
            "OccupiedByOpponentWithClosedLine", {{44, 47}, {45, 46}}, true, 46, false, 0, {{44, 47}, {45, 46}}},
        CaptureCase {"EmptyCellWithoutNeighbours", kLineToTheLeft, true, 77, false, 0, kLineToTheLeft},
        CaptureCase {"OwnPieceNextDoorIsNoCapture", kLineToTheLeft, false, 46, false, 0, kLineToTheLeft},
        CaptureCase {
            "WhiteTurnsOnTheStartingPosition", {{44, 55}, {45, 54}}, false, 43, true, 2, {{55}, {43, 44, 45, 54}}},
        CaptureCase {"SeveralLinesAtOnce", {{44, 66}, {45, 56}}, true, 46, true, 4, {{44, 45, 46, 56, 66}, {}}},
        CaptureCase {"LongLineClosedOnTheFarSide", {{49}, {46, 47, 48}}, true, 45, true, 4, {{45, 46, 47, 48, 49}, {}}},
        CaptureCase {"LineReachingTheEdgeUnclosed", {{}, {46, 47, 48, 49}}, true, 45, false, 0, {{}, {46, 47, 48, 49}}},
        CaptureCase {"GapBreaksTheLine", {{49}, {46, 48}}, true, 45, false, 0, {{49}, {46, 48}}},
        CaptureCase {"NoWrapLeftFromColumnZero", {{28}, {29}}, true, 30, false, 0, {{28}, {29}}},
        CaptureCase {"NoWrapRightFromColumnNine", {{41}, {40}}, true, 39, false, 0, {{41}, {40}}},
        CaptureCase {"NoWrapDiagonalFromColumnNine", {{61}, {50}}, true, 39, false, 0, {{61}, {50}}},
        CaptureCase {"AlongTheLeftEdgeUpToTheCorner", {{0}, {10, 20}}, true, 30, true, 3, {{0, 10, 20, 30}, {}}},
        CaptureCase {"AlongTheTopEdgeToTheCorner", {{9}, {6, 7, 8}}, true, 5, true, 4, {{5, 6, 7, 8, 9}, {}}},
        CaptureCase {"ClosingPieceOnTheEdge", {{49}, {48}}, true, 47, true, 2, {{47, 48, 49}, {}}},
        CaptureCase {"DiagonalFromTheTopEdgeToTheLeftEdge", {{30}, {12, 21}}, true, 3, true, 3, {{3, 12, 21, 30}, {}}},
        CaptureCase {"CornerNeverInBetween", {{}, {0, 11, 22}}, true, 33, false, 0, {{}, {0, 11, 22}}},
        CaptureCase {"CornerClosesTheDiagonal", {{0}, {11, 22}}, true, 33, true, 3, {{0, 11, 22, 33}, {}}},
        CaptureCase {"AllEightDirections", {{22, 24, 26, 42, 46, 62, 64, 66}, {33, 34, 35, 43, 45, 53, 54, 55}}, true,
            44, true, 16, {{22, 24, 26, 33, 34, 35, 42, 43, 44, 45, 46, 53, 54, 55, 62, 64, 66}, {}}}),
    testing::CaseName {});

// The textbook rule, written out plainly with rows and columns, against which CheckChess is held.
struct TextbookMove {
    bool legal = false;
    int score = 0;
    std::vector<int> turned;
};

// Walks outward from the cell in each direction over the opponent's pieces and keeps the line only
// if one of the mover's own pieces ends it. An occupied cell gives the default result: not legal,
// score 0, nothing turned.
TextbookMove textbookMove(const CellBoard& board, int cell, bool black)
{
    TextbookMove move;
    if (board.cellText(static_cast<CellIndex>(cell)) != kEmptyCell)
        return move;
    const std::string_view mine = black ? kBlackPiece : kWhitePiece;
    const std::string_view theirs = black ? kWhitePiece : kBlackPiece;
    const auto inside
        = [](int row, int column) { return row >= 0 && row < kBoardSide && column >= 0 && column < kBoardSide; };
    for (int dRow = -1; dRow <= 1; ++dRow)
        for (int dColumn = -1; dColumn <= 1; ++dColumn) {
            if (dRow == 0 && dColumn == 0)
                continue;
            std::vector<int> line;
            int row = rowOf(cell) + dRow;
            int column = columnOf(cell) + dColumn;
            // The bounds test has to come first, because past the edge the computed index would
            // name a cell in another row or none at all.
            while (inside(row, column) && board.cellText(static_cast<CellIndex>(row * kBoardSide + column)) == theirs) {
                line.push_back(row * kBoardSide + column);
                row += dRow;
                column += dColumn;
            }
            // The walk may have stopped off the board, on an empty cell or on an own piece; only
            // the last closes a line. An empty line means the own piece is right next door, which
            // captures nothing.
            if (!line.empty() && inside(row, column)
                && board.cellText(static_cast<CellIndex>(row * kBoardSide + column)) == mine) {
                move.legal = true;
                move.score += static_cast<int>(line.size()) + 1;
                move.turned.insert(move.turned.end(), line.begin(), line.end());
            }
        }
    return move;
}

TEST(CheckChess, AgreesWithTheTextbookRuleOnRandomBoards)
{
    // A fixed seed makes a failing board come back on the next run.
    std::mt19937 random(20261222);
    int legalMoves = 0;
    for (int boardNumber = 0; boardNumber < 300; ++boardNumber) {
        // From nearly empty to nearly full, so that edge lines and long lines both occur.
        const double fill = (boardNumber % 10 + 0.5) / 10.0;
        // The share of occupied cells runs from 0.05 to 0.95 in ten steps, with 30 boards at each
        // step.
        std::bernoulli_distribution occupied(fill);
        std::bernoulli_distribution black(0.5);
        ArrayBoard board;
        for (CellIndex cell = 0; cell < kCellCount; ++cell)
            board.setCellText(cell, occupied(random) ? pieceOf(black(random)) : kEmptyCell);

        for (CellIndex cell = 0; cell < kCellCount; ++cell)
            for (const bool blackToMove : {true, false}) {
                const TextbookMove expected = textbookMove(board, cell, blackToMove);
                legalMoves += expected.legal;
                GameState state;
                state.BlackToMove = blackToMove;

                // Probe and apply each get their own copy, so board stays the common starting
                // point for both and for the expected result.
                ArrayBoard probed = board;
                state.ProbeOnly = true;
                CheckChess(state, probed, cell);
                ASSERT_EQ(state.MoveMade, expected.legal) << "cell " << cell << "\n" << picture(board);
                ASSERT_EQ(state.FlipScore, expected.score) << "cell " << cell << "\n" << picture(board);
                ASSERT_EQ(piecesOf(probed), piecesOf(board));

                ArrayBoard applied = board;
                // The same state is used again, so FlipScore still carries the probe's count; only
                // the pieces are compared after applying.
                state.ProbeOnly = false;
                CheckChess(state, applied, cell);
                ArrayBoard wanted = board;
                // An illegal move leaves wanted equal to board, which means that applying it must
                // change nothing.
                if (expected.legal) {
                    wanted.setCellText(cell, pieceOf(blackToMove));
                    for (const int turned : expected.turned)
                        wanted.setCellText(static_cast<CellIndex>(turned), pieceOf(blackToMove));
                }
                ASSERT_EQ(piecesOf(applied), piecesOf(wanted)) << "cell " << cell << "\n" << picture(board);
            }
    }
    EXPECT_GT(legalMoves, 1000);  // the boards did exercise captures
}

// With OccupiedCell::Overwritten a piece on the clicked cell no longer rules out the move, but a
// closed line is still required. Black on white 46 with white 45 and black 44 ends with all three
// black, while a lone white 46 stays white.
TEST(CaptureLines, OverwrittenVariantAcceptsAnOccupiedCell)
{
    struct Case {
        const char* name;
        Pieces before;
        int cell;
        bool moveMade;
        Pieces after;
    };
    const Case cases[] = {
        {"OpponentPieceOverwritten", {{44}, {45, 46}}, 46, true, {{44, 45, 46}, {}}},
        {"OwnPieceRewritten", {{44, 46}, {45}}, 46, true, {{44, 45, 46}, {}}},
        {"OccupiedWithoutLineUnchanged", {{}, {46}}, 46, false, {{}, {46}}},
        {"EmptyCellAsUsual", {{44}, {45}}, 46, true, {{44, 45, 46}, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ArrayBoard board = boardWith(c.before);
        const Capture capture
            = captureLines(board, static_cast<CellIndex>(c.cell), true, CaptureMode::Apply, OccupiedCell::Overwritten);
        EXPECT_EQ(capture.captured, c.moveMade);
        EXPECT_EQ(piecesOf(board), c.after);
    }
}

}  // namespace
}  // namespace zarvo
