/*
 * Checks the phrases that describe a board to a listener, from one cell to a row, a column and a
 * list of moves, then the search for the moves a rule allows. The searches use small rules made
 * from fixed cells and need no board. Cells are numbered from 0 but spoken from 1, so 54 is row 6,
 * column 5.
 */
#include "spoken_board.h"

#include <gtest/gtest.h>

#include <set>

#include "board_fixture.h"
#include "case_name.h"
#include "move_rule.h"
#include "phrase_case.h"

namespace zarvo {
namespace {

using testing::boardWith;
using testing::Pieces;

using BoardCase = testing::PhraseCase;
class BoardPhrases : public testing::PhraseTest { };

// The phrase was made when the case list was built; the test only compares it.
TEST_P(BoardPhrases, SayTheBoardAsItStands) { EXPECT_EQ(GetParam().phrase, GetParam().expected); }

// Row 4 (counted from 1): 3 empty, black, 2 white, 4 empty; column 6: 3 empty, white, black, white, 4 empty.
const ArrayBoard kLines = boardWith({{33, 45}, {34, 35, 55}});
// Even cells are black, odd ones white. Rows are ten long, so a row alternates in ten runs of one,
// while a column keeps one colour: 9, 19 and on to 99 are all white.
const ArrayBoard kFull = [] {
    Pieces pieces;
    for (int cell = 0; cell < kCellCount; ++cell)
        (cell % 2 ? pieces.white : pieces.black).push_back(cell);
    return boardWith(pieces);
}();
const std::vector<CellIndex> kThreeMoves {32, 46, 51};
const std::vector<CellIndex> kOneMove {32};
// Cell 44 holds black on the starting board, so its entry is told with "over black".
const std::vector<CellIndex> kOverAPiece {32, 44};
const ArrayBoard kStart = testing::startingBoard();

// clang-format off
INSTANTIATE_TEST_SUITE_P(SpokenBoard, BoardPhrases, ::testing::Values(
    BoardCase{"AnEmptyCell", spokenCell(55 - 1, "", false), "Empty, row 6, column 5"},
    BoardCase{"AMoveOnAnEmptyCell", spokenCell(45, "", true), "Empty, a move, row 5, column 6"},
    BoardCase{"ABlackPiece", spokenCell(0, kBlackPiece, false), "Black, row 1, column 1"},
    BoardCase{"AWhitePieceInTheLastCorner", spokenCell(99, kWhitePiece, false), "White, row 10, column 10"},
    BoardCase{"AMoveOverAPiece", spokenCell(44, kWhitePiece, true), "White, a move over it, row 5, column 5"},
    BoardCase{"ARowOfRuns", spokenRow(kLines, 3), "Row 4: 3 empty, black, 2 white, 4 empty."},
    BoardCase{"AColumnOfRuns", spokenColumn(kLines, 5), "Column 6: 3 empty, white, black, white, 4 empty."},
    BoardCase{"AnEmptyRow", spokenRow(kLines, 0), "Row 1: 10 empty."},
    BoardCase{"ARowOfRunsOfOne", spokenRow(kFull, 9), "Row 10: black, white, black, white, black, white, black, white, black, white."},
    BoardCase{"TheLastColumn", spokenColumn(kFull, 9), "Column 10: 10 white."},
    BoardCase{"ThreeMoves", spokenMoves(kStart, kThreeMoves), "3 moves: 4, 3; 5, 7; 6, 2."},
    BoardCase{"OneMove", spokenMoves(kStart, kOneMove), "1 move: 4, 3."},
    BoardCase{"NoMove", spokenMoves(kStart, {}), "No move."},
    BoardCase{"AMoveOverAPieceInTheList", spokenMoves(kStart, kOverAPiece), "2 moves: 4, 3; 5, 5 over black."}
), testing::CaseName {});
// clang-format on

// A cell's content comes first: within the first six characters, whatever the cell.
TEST(SpokenBoard, ACellsContentComesWithinSixCharacters)
{
    for (const std::string_view text : {kEmptyCell, kBlackPiece, kWhitePiece})
        for (const bool move : {false, true}) {
            const std::string said = spokenCell(99, text, move);
            // A phrase without a comma fails as well, since find then returns npos, the largest
            // value.
            EXPECT_LE(said.find(','), 6u) << said;
        }
}

// The moves in reading order, and the next one either way from a cell, wrapping round.
TEST(MoveRule, FindsTheMovesInReadingOrderAndWraps)
{
    const std::set<int> cells {7, 42, 93};
    const MoveRule rule = [&cells](CellIndex cell) { return cells.contains(cell); };
    EXPECT_EQ(movesBy(rule), (std::vector<CellIndex> {7, 42, 93}));
    struct Case {
        CellIndex from;
        Reading direction;
        CellIndex next;
    };
    // The starting cell is passed over even when it is a move: forward from 7 gives 42. From 93 or
    // 99 the search wraps to 7; backward from 7 or 0 it wraps to 93.
    for (const Case& c : {Case {0, Reading::Forward, 7}, Case {7, Reading::Forward, 42}, Case {93, Reading::Forward, 7},
             Case {99, Reading::Forward, 7}, Case {42, Reading::Backward, 7}, Case {7, Reading::Backward, 93},
             Case {0, Reading::Backward, 93}})
        EXPECT_EQ(nextMove(rule, c.from, c.direction), std::optional(c.next))
            << "from " << c.from << (c.direction == Reading::Forward ? " forward" : " backward");

    const MoveRule one = [](CellIndex cell) { return cell == 42; };
    // A sole move is found again from itself: the starting cell comes last in the round, but is
    // not left out.
    EXPECT_EQ(nextMove(one, 42, Reading::Forward), std::optional<CellIndex>(42));
    const MoveRule none = [](CellIndex) { return false; };
    // With no move anywhere the search must still end, and return nothing.
    EXPECT_EQ(nextMove(none, 42, Reading::Backward), std::nullopt);
    EXPECT_TRUE(movesBy(none).empty());
}

}  // namespace
}  // namespace zarvo
