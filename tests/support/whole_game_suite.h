#pragma once

#include "computer_opponent.h"
#include "named.h"
#include "window_fixture.h"

namespace zarvo::testing {

// Whole games played by clicking the cell buttons of a program built on frmZarvoChess, each side
// choosing as the computer does; instantiated once per program.
template <class Window>
class WholeGame : public WindowFixture<Window> {
protected:
    // The cell the computer would choose for the colour to move, read off the captions.
    int greedyCell()
    {
        ArrayBoard board = boardWith(captionPieces(this->window));
        GameState probe;
        probe.BlackToMove = this->state().BlackToMove;
        Chess_AI(probe, board, true);
        return probe.BestScore > 0 ? probe.BestCell : -1;
    }

    // Expects the result box with one of the given texts, noting the board as it stands then.
    void expectResult(std::vector<Dialog> results, std::int16_t answer)
    {
        this->script.expectOneOf(std::move(results), kReplyOk, [this] { finalBoard = captionPieces(this->window); })
            .expect(message("Play again ?", "Play again ?", MessageIcon::Question, MessageButtons::YesNo), answer);
    }

    // Clicks the greedy choice until every expected dialog has come; checks the board after each click.
    int playToTheEnd()
    {
        int clicks = 0;
        while (this->script.pending() > 0) {
            const int cell = greedyCell();
            if (cell < 0) {
                ADD_FAILURE() << "the side to move cannot capture\n" << picture(boardWith(captionPieces(this->window)));
                return clicks;
            }
            clickCell(this->window, cell);
            ++clicks;
            EXPECT_TRUE(captionsAreCellTexts(this->window));
            if (this->script.pending() > 0) {
                const Pieces now = captionPieces(this->window);
                EXPECT_EQ(this->state().BlackCount, static_cast<int>(now.black.size()));
                EXPECT_EQ(this->state().WhiteCount, static_cast<int>(now.white.size()));
                EXPECT_EQ(this->state().EmptyCount + this->state().BlackCount + this->state().WhiteCount, kCellCount);
            }
        }
        return clicks;
    }

    // The result that the final board calls for.
    std::string resultText(bool firstPlayerBlack, const std::string& second, bool againstComputer) const
    {
        const std::size_t black = finalBoard.black.size();
        const std::size_t white = finalBoard.white.size();
        if (black == white)
            return named("Ann") + " and " + (againstComputer ? second : named(second)) + " draw...";
        if ((black > white) == firstPlayerBlack)
            return named("Ann") + ", you win !";
        return againstComputer ? named("Ann") + ", you lose !" : named(second) + ", you win !";
    }

    const std::string& resultShown() const { return this->script.shown()[this->script.shown().size() - 2].text; }

    Pieces finalBoard;
};

inline const std::vector<Dialog> kAgainstComputer
    = {message(named("Ann") + ", you win !", "Congratulations !!!", MessageIcon::Information, MessageButtons::Ok),
        message(named("Ann") + ", you lose !", "Try again !", MessageIcon::Information, MessageButtons::Ok),
        message(named("Ann") + " and computer draw...", "Draw !!", MessageIcon::Information, MessageButtons::Ok)};

TYPED_TEST_SUITE_P(WholeGame);

TYPED_TEST_P(WholeGame, AgainstTheComputerThenYesThenNo)
{
    this->start();
    this->startGame(kBlack, kSingle, kFirstPlayer);

    this->expectResult(kAgainstComputer, kReplyYes);
    EXPECT_GT(this->playToTheEnd(), 10);
    EXPECT_EQ(this->resultShown(), this->resultText(true, "computer", true));
    const Pieces& last = this->finalBoard;
    EXPECT_TRUE(last.black.empty() || last.white.empty() || last.black.size() + last.white.size() == kCellCount);

    // Yes: a fresh game on the still enabled board, the player clicking first.
    EXPECT_EQ(captionPieces(this->window), (Pieces {{44, 55}, {45, 54}}));
    EXPECT_TRUE(this->boardEnabled());
    EXPECT_TRUE(this->state().BlackToMove);

    this->expectResult(kAgainstComputer, kReplyNo);
    this->script.expect(message("bye!", "See You~", MessageIcon::Information, MessageButtons::Ok)).expect(programEnd());
    this->playToTheEnd();
    EXPECT_TRUE(this->script.programEnded());
}

TYPED_TEST_P(WholeGame, TwoPlayers)
{
    this->start();
    this->choose("cobSelectColours", kWhite);
    this->chooseTwoPlayers("Bo");
    this->choose("cobwhoFirst", kFirstPlayer);
    this->pressStart();

    this->expectResult(
        {message(named("Ann") + ", you win !", "Congratulations !!!", MessageIcon::Information, MessageButtons::Ok),
            message(named("Bo") + ", you win !", "Congratulations !!!", MessageIcon::Information, MessageButtons::Ok),
            message(named("Ann") + " and " + named("Bo") + " draw...", "Draw !!", MessageIcon::Information,
                MessageButtons::Ok)},
        kReplyYes);
    EXPECT_GT(this->playToTheEnd(), 10);
    EXPECT_EQ(this->resultShown(), this->resultText(false, "Bo", false));
    EXPECT_TRUE(this->state().SinglePlayer);  // the next game is against the computer
}

REGISTER_TYPED_TEST_SUITE_P(WholeGame, AgainstTheComputerThenYesThenNo, TwoPlayers);

}  // namespace zarvo::testing
