/*
 * Feeds fullBoardResult a table of piece counts and compares the words it returns for the colour
 * to move. One empty cell means no result, even with black ahead 60 to 39. On a full board, 60 to
 * 40 wins for black to move and loses for white to move.
 */
#include "full_board_result.h"

#include <gtest/gtest.h>

#include "case_name.h"

namespace zarvo {
namespace {

struct ResultCase {
    const char* name;
    PieceCounts counts;
    bool blackToMove;
    // Empty when there is no result; the comparison then requires fullBoardResult to return no
    // text at all.
    std::optional<std::string_view> result;
};

class FullBoardResults : public ::testing::TestWithParam<ResultCase> { };

TEST_P(FullBoardResults, IsJudgedForTheColourToMove)
{
    const ResultCase& c = GetParam();
    EXPECT_EQ(fullBoardResult(c.counts, c.blackToMove), c.result);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(fullBoardResult, FullBoardResults, ::testing::Values(
    //         name                    empty black white  black to move  result
    ResultCase{"NotFull",              {1,    60,   39},  true,          std::nullopt},
    ResultCase{"BlackAheadBlackToMove", {0,   60,   40},  true,          "You Win !"},
    ResultCase{"BlackAheadWhiteToMove", {0,   60,   40},  false,         "You lose !"},
    ResultCase{"WhiteAheadWhiteToMove", {0,   40,   60},  false,         "You Win !"},
    ResultCase{"WhiteAheadBlackToMove", {0,   40,   60},  true,          "You lose !"},
    ResultCase{"FiftyFifty",           {0,    50,   50},  false,         "Draw...."}
), testing::CaseName{});
// clang-format on

}  // namespace
}  // namespace zarvo
