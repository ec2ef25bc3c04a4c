#include "computer_opponent.h"
#include "zarvo_window_fixture.h"

namespace zarvo {
namespace {

using namespace testing;

class WholeGame : public WindowFixture<ZarvoWindow> {
protected:
    // The cell the computer would choose for the colour to move, read off the captions.
    int greedyCell()
    {
        ArrayBoard board = boardWith(captionPieces(window));
        GameState probe;
        probe.BlackToMove = state().BlackToMove;
        Chess_AI(probe, board, true);
        return probe.BestScore > 0 ? probe.BestCell : -1;
    }

    // Expects the result box with one of the given texts, noting the board as it stands then.
    void expectResult(std::vector<Dialog> results, std::int16_t answer)
    {
        script.expectOneOf(std::move(results), kReplyOk, [this] { finalBoard = captionPieces(window); })
            .expect(message("Play again ?", "Play again ?", MessageIcon::Question, MessageButtons::YesNo), answer);
    }

    // Clicks the greedy choice until every expected dialog has come; checks the board after each click.
    int playToTheEnd()
    {
        int clicks = 0;
        while (script.pending() > 0) {
            const int cell = greedyCell();
            if (cell < 0) {
                ADD_FAILURE() << "the side to move cannot capture\n" << picture(boardWith(captionPieces(window)));
                return clicks;
            }
            clickCell(window, cell);
            ++clicks;
            EXPECT_TRUE(captionsAreCellTexts(window));
            if (script.pending() > 0) {
                const Pieces now = captionPieces(window);
                EXPECT_EQ(state().BlackCount, static_cast<int>(now.black.size()));
                EXPECT_EQ(state().WhiteCount, static_cast<int>(now.white.size()));
                EXPECT_EQ(state().EmptyCount + state().BlackCount + state().WhiteCount, kCellCount);
            }
        }
        return clicks;
    }

    // The result that the final board calls for, in the form of the given pair of names.
    std::string resultText(bool firstPlayerBlack, const std::string& second, bool againstComputer) const
    {
        const std::size_t black = finalBoard.black.size();
        const std::size_t white = finalBoard.white.size();
        if (black == white)
            return "Ann and " + second + " draw...";
        if ((black > white) == firstPlayerBlack)
            return "Ann, you win !";
        return againstComputer ? "Ann, you lose !" : second + ", you win !";
    }

    Pieces finalBoard;
};

const std::vector<Dialog> kAgainstComputer
    = {message("Ann, you win !", "Congratulations !!!", MessageIcon::Information, MessageButtons::Ok),
        message("Ann, you lose !", "Try again !", MessageIcon::Information, MessageButtons::Ok),
        message("Ann and computer draw...", "Draw !!", MessageIcon::Information, MessageButtons::Ok)};

TEST_F(WholeGame, AgainstTheComputerThenYesThenNo)
{
    start();
    startGame(kBlack, kSingle, kFirstPlayer);

    expectResult(kAgainstComputer, kReplyYes);
    EXPECT_GT(playToTheEnd(), 10);
    EXPECT_EQ(script.shown()[script.shown().size() - 2].text, resultText(true, "computer", true));
    EXPECT_TRUE(finalBoard.black.empty() || finalBoard.white.empty()
        || finalBoard.black.size() + finalBoard.white.size() == kCellCount);

    // Yes: a fresh game on the still enabled board, the player clicking first.
    EXPECT_EQ(captionPieces(window), (Pieces {{44, 55}, {45, 54}}));
    EXPECT_TRUE(boardEnabled());
    EXPECT_TRUE(state().BlackToMove);

    expectResult(kAgainstComputer, kReplyNo);
    script.expect(message("bye!", "See You~", MessageIcon::Information, MessageButtons::Ok)).expect(programEnd());
    playToTheEnd();
    EXPECT_TRUE(script.programEnded());
}

TEST_F(WholeGame, TwoPlayers)
{
    start();
    choose("cobSelectColours", kWhite);
    chooseTwoPlayers("Bo");
    choose("cobwhoFirst", kFirstPlayer);
    pressStart();

    expectResult({message("Ann, you win !", "Congratulations !!!", MessageIcon::Information, MessageButtons::Ok),
                     message("Bo, you win !", "Congratulations !!!", MessageIcon::Information, MessageButtons::Ok),
                     message("Ann and Bo draw...", "Draw !!", MessageIcon::Information, MessageButtons::Ok)},
        kReplyYes);
    EXPECT_GT(playToTheEnd(), 10);
    EXPECT_EQ(script.shown()[script.shown().size() - 2].text, resultText(false, "Bo", false));
    EXPECT_TRUE(state().SinglePlayer); // the next game is against the computer
}

} // namespace
} // namespace zarvo
