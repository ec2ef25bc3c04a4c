/*
 * Fixes the values a new GameState starts with and exactly which fields Reset changes. Reset gets
 * a state whose fields mostly hold values it would not set itself, and the result is compared
 * field by field with a copy in which only the expected changes were made. A field that Reset
 * starts or stops touching therefore shows up here.
 */
#include "game_state.h"

#include <gtest/gtest.h>

#include "board_fixture.h"
#include "services.h"

namespace zarvo {
namespace {

TEST(GameState, StartsAllFalseZeroAndEmpty)
{
    const GameState state;
    EXPECT_FALSE(state.BlackToMove || state.SinglePlayer || state.PlayerFirst || state.MoveMade || state.ProbeOnly
        || state.PlayerMoved || state.ColourChosen || state.PlayersChosen || state.FirstPlayerBlack);
    EXPECT_EQ(state.WhoFirstChosen, 0);
    // BestCell is cast because a braced list in a range-for needs a single element type.
    for (const int value : {state.EmptyCount, state.BlackCount, state.WhiteCount, state.FlipScore, state.BestScore,
             static_cast<std::int16_t>(state.BestCell), state.Answer})
        EXPECT_EQ(value, 0);
    EXPECT_TRUE(state.PlayerName.empty());
    EXPECT_TRUE(state.SecondPlayerName.empty());
}

TEST(Reset, PutsTheStartingPositionAndTouchesNothingElse)
{
    // None of these pieces stands on a starting cell, so any that Reset fails to clear shows up in
    // the comparison.
    ArrayBoard board = testing::boardWith({{0, 1, 2}, {97, 98, 99}});
    GameState state;
    state.BlackToMove = true;
    state.SinglePlayer = false;
    state.PlayerFirst = true;
    state.MoveMade = true;
    state.ColourChosen = state.PlayersChosen = true;
    state.WhoFirstChosen = kFlagSet;
    state.FlipScore = 9;
    state.BestScore = 8;
    state.BestCell = 77;
    state.Answer = kReplyYes;
    state.PlayerName = "Ann";
    state.SecondPlayerName = "Bo";
    state.FirstPlayerBlack = true;
    // Taken before the first Reset, so the fields not overridden below keep their old values:
    // BestCell must still be 77 and the names Ann and Bo.
    GameState expected = state;
    expected.PlayerFirst = false;
    expected.SinglePlayer = true;
    // The 100 cells less the four starting pieces.
    expected.EmptyCount = 96;
    expected.BlackCount = 2;
    expected.WhiteCount = 2;

    // The second pass starts from a state and board already reset, and must leave both just the
    // same.
    for (int times = 1; times <= 2; ++times) {
        SCOPED_TRACE(times);
        Reset(state, board);
        EXPECT_EQ(testing::piecesOf(board), (testing::Pieces {{44, 55}, {45, 54}}));
        EXPECT_EQ(state.BlackToMove, expected.BlackToMove);
        EXPECT_EQ(state.SinglePlayer, expected.SinglePlayer);
        EXPECT_EQ(state.PlayerFirst, expected.PlayerFirst);
        EXPECT_EQ(state.MoveMade, expected.MoveMade);
        EXPECT_EQ(state.ColourChosen, expected.ColourChosen);
        EXPECT_EQ(state.PlayersChosen, expected.PlayersChosen);
        EXPECT_EQ(state.WhoFirstChosen, expected.WhoFirstChosen);
        EXPECT_EQ(state.EmptyCount, expected.EmptyCount);
        EXPECT_EQ(state.BlackCount, expected.BlackCount);
        EXPECT_EQ(state.WhiteCount, expected.WhiteCount);
        EXPECT_EQ(state.FlipScore, expected.FlipScore);
        EXPECT_EQ(state.BestScore, expected.BestScore);
        EXPECT_EQ(state.BestCell, expected.BestCell);
        EXPECT_EQ(state.Answer, expected.Answer);
        EXPECT_EQ(state.PlayerName, expected.PlayerName);
        EXPECT_EQ(state.SecondPlayerName, expected.SecondPlayerName);
        EXPECT_EQ(state.FirstPlayerBlack, expected.FirstPlayerBlack);
    }
}

}  // namespace
}  // namespace zarvo
