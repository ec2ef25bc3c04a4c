#include <gtest/gtest.h>

#include <random>
#include <string>

#include "board_fixture.h"
#include "capture_rule.h"
#include "computer_opponent.h"
#include "move_handling.h"
#include "named.h"

namespace zarvo {
namespace {

// Stands in for the dialogs at the end of a game: checks that the result matches the board, then
// declines to play again.
class Referee final : public Services {
public:
    std::int16_t messageBox(std::string_view text, std::string_view title, MessageIcon, MessageButtons) override
    {
        ++boxes;
        if (boxes == 1) {
            result = std::string(text);
            resultTitle = std::string(title);
            return kReplyOk;
        }
        if (boxes == 2) {
            EXPECT_EQ(text, "Play again ?");
            return kReplyNo;
        }
        EXPECT_EQ(text, "bye!");
        return kReplyOk;
    }
    void endProgram() override { ended = true; }
    void announce(std::string_view) override { }

    int boxes = 0;
    bool ended = false;
    std::string result;
    std::string resultTitle;
};

// The cell the computer would choose for the colour to move, or -1 when that colour cannot capture.
int greedyChoice(const GameState& state, const ArrayBoard& board)
{
    GameState probe = state;
    ArrayBoard copy = board;
    Chess_AI(probe, copy, true);
    return probe.BestScore > 0 ? probe.BestCell : -1;
}

int randomLegalChoice(const GameState& state, const ArrayBoard& board, std::mt19937& random)
{
    std::vector<int> legal;
    for (CellIndex cell = 0; cell < kCellCount; ++cell) {
        GameState probe = state;
        probe.ProbeOnly = true;
        ArrayBoard copy = board;
        CheckChess(probe, copy, cell);
        if (probe.MoveMade)
            legal.push_back(cell);
    }
    if (legal.empty())
        return -1;
    return legal[std::uniform_int_distribution<std::size_t>(0, legal.size() - 1)(random)];
}

struct GameOutcome {
    int clicks = 0;
    bool ended = false;
};

// Plays one game through the turn, the clicking side choosing like the computer after a few random
// opening moves, until the game ends or the side to move cannot capture.
GameOutcome playWholeGame(bool singlePlayer, bool playerBlack, unsigned seed)
{
    std::mt19937 random(seed);
    ArrayBoard board;
    GameState state;
    Referee referee;
    state.PlayerName = "Ann";
    state.SecondPlayerName = "Bo";
    state.BlackToMove = state.FirstPlayerBlack = playerBlack;
    Reset(state, board);
    state.SinglePlayer = singlePlayer;

    GameOutcome outcome;
    while (!referee.ended && outcome.clicks < kCellCount) {
        const int cell = outcome.clicks < 4 ? randomLegalChoice(state, board, random) : greedyChoice(state, board);
        if (cell < 0)
            break;  // a side without a capture cannot pass: the game stalls
        const bool moverBlack = state.BlackToMove;
        playTurn(state, board, referee, static_cast<CellIndex>(cell));
        ++outcome.clicks;
        if (referee.ended)
            break;

        EXPECT_TRUE(testing::holdsOnlyCellTexts(board));
        EXPECT_EQ(state.EmptyCount + state.BlackCount + state.WhiteCount, kCellCount);
        EXPECT_EQ(testing::countsOf(state), countPieces(board));
        EXPECT_NE(board.cellText(static_cast<CellIndex>(cell)), kEmptyCell);
        EXPECT_EQ(state.BlackToMove, singlePlayer ? moverBlack : !moverBlack);
    }
    if (referee.ended) {
        EXPECT_EQ(referee.boxes, 3);
        // The final board stays as the last click left it; judge the announced result against it.
        const PieceCounts counts = countPieces(board);
        EXPECT_TRUE(counts.empty == 0 || counts.black == 0 || counts.white == 0);
        const bool firstIsBlack = singlePlayer ? playerBlack : state.FirstPlayerBlack;
        const std::string second = singlePlayer ? "computer" : "Bo";
        if (counts.black == counts.white)
            EXPECT_EQ(referee.result,
                testing::named("Ann") + " and " + (singlePlayer ? second : testing::named(second)) + " draw...");
        else if ((counts.black > counts.white) == firstIsBlack)
            EXPECT_EQ(referee.result, testing::named("Ann") + ", you win !");
        else
            EXPECT_EQ(referee.result,
                singlePlayer ? testing::named("Ann") + ", you lose !" : testing::named("Bo") + ", you win !");
    }
    outcome.ended = referee.ended;
    return outcome;
}

TEST(WholeGames, ComputerAgainstComputerThroughTheTurn)
{
    int ended = 0;
    for (unsigned seed = 1; seed <= 40; ++seed)
        for (const bool singlePlayer : {true, false})
            for (const bool playerBlack : {true, false}) {
                SCOPED_TRACE(::testing::Message()
                    << "seed " << seed << (singlePlayer ? " single" : " two") << (playerBlack ? " black" : " white"));
                const GameOutcome outcome = playWholeGame(singlePlayer, playerBlack, seed);
                EXPECT_GT(outcome.clicks, 0);
                ended += outcome.ended;
            }
    EXPECT_GT(ended, 20);  // most games reach their end rather than stalling
}

}  // namespace
}  // namespace zarvo
