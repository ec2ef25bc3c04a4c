/*
 * Drives playTurn one click at a time and checks what it leaves behind: the pieces, whose turn it
 * is, the counts, the phrase announced and the boxes opened. Turn bundles a game state, a board
 * and scripted services; a test sets a position, queues the dialogs it expects, clicks, then
 * compares. Cells run from 0 to 99 in rows of ten, and Pieces lists black first, then white.
 */
#include "move_handling.h"

#include <gtest/gtest.h>

#include "board_fixture.h"
#include "case_name.h"
#include "dialog_script.h"
#include "named.h"

namespace zarvo {
namespace {

using testing::Dialog;
using testing::message;
using testing::named;
using testing::Pieces;

// A game set up from a position instead of played from the start. FirstPlayerBlack and the counts
// stay as GameState has them, so a test that depends on the first player's colour must set it
// before clicking.
struct Turn {
    GameState state;
    ArrayBoard board;
    // Must stay declared before services, which is constructed from it: members are initialised in
    // order of declaration.
    testing::DialogScript script;
    testing::ScriptedServices services {script};

    Turn(const Pieces& pieces, bool singlePlayer, bool blackToMove)
    {
        board = testing::boardWith(pieces);
        state.SinglePlayer = singlePlayer;
        state.BlackToMove = blackToMove;
        state.PlayerName = "Ann";
        state.SecondPlayerName = "Bo";
    }
    void click(int cell) { playTurn(state, board, services, static_cast<CellIndex>(cell)); }
    void expectCountsMatchTheBoard() const { EXPECT_EQ(testing::countsOf(state), countPieces(board)); }
};

// Black on 44 and 55, white on 45 and 54: also the position GameEnd expects after a new game
// begins.
const Pieces kStart {{44, 55}, {45, 54}};

struct TurnCase {
    const char* name;
    Pieces before;
    bool singlePlayer;
    bool blackToMove;
    int cell;
    Pieces after;
    bool blackToMoveAfter;
};

class WhoMovesNext : public ::testing::TestWithParam<TurnCase> { };

TEST_P(WhoMovesNext, OneClick)
{
    const TurnCase& c = GetParam();
    Turn turn(c.before, c.singlePlayer, c.blackToMove);
    turn.click(c.cell);
    EXPECT_EQ(testing::piecesOf(turn.board), c.after) << testing::picture(turn.board);
    EXPECT_EQ(turn.state.BlackToMove, c.blackToMoveAfter);
    turn.expectCountsMatchTheBoard();
}

// In the first case black on 46 turns 45, closed against 44; the computer answers on 34 and turns
// 44 against 54, so black is to move again. In the passing case white is left with 8 and 99: black
// 9 stands beside 8, but the row ends there, so white can close nothing. A refused click gets no
// reply from the computer.
INSTANTIATE_TEST_SUITE_P(playTurn, WhoMovesNext,
    ::testing::Values(
        TurnCase {"SingleLegalMoveAndTheComputerReplies", kStart, true, true, 46, {{45, 46, 55}, {34, 44, 54}}, true},
        TurnCase {
            "SinglePlayerOnWhiteAndTheComputerReplies", kStart, true, false, 43, {{33, 44, 55}, {43, 45, 54}}, false},
        TurnCase {"SingleLegalMoveAndTheComputerPasses", {{9, 44}, {8, 45, 99}}, true, true, 46,
            {{9, 44, 45, 46}, {8, 99}}, true},
        TurnCase {"SingleClickOnAnOccupiedCell", kStart, true, true, 44, kStart, true},
        TurnCase {"SingleClickThatCapturesNothing", kStart, true, true, 0, kStart, true},
        TurnCase {"TwoPlayersLegalMovePassesTheTurn", kStart, false, true, 46, {{44, 45, 46, 55}, {54}}, false},
        TurnCase {"TwoPlayersIllegalClickKeepsTheTurn", kStart, false, true, 0, kStart, true}),
    testing::CaseName {});

// Phrases count rows and columns from 1. Against the computer they give the computer's cell: its
// reply on 34 is "4, 5". Between two players they give the mover's: 46 is "5, 7". In the two-line
// case the white piece on 99 keeps white on the board, so the game goes on and the next player is
// named.
struct SpokenCase {
    const char* name;
    Pieces before;
    bool singlePlayer;
    bool blackToMove;
    int cell;
    std::string phrase;
    bool firstPlayerBlack = true;  // between two players, the first player's colour
    std::string firstName = "Ann";
};

class SpokenTurn : public ::testing::TestWithParam<SpokenCase> { };

// One phrase a click, what a listener needs first: against the computer its reply and the counts;
// between two players who moved where, the counts and who is next, each player named as they
// chose to be and by their colour where the name says nothing.
TEST_P(SpokenTurn, OnePhraseAClick)
{
    const SpokenCase& c = GetParam();
    Turn turn(c.before, c.singlePlayer, c.blackToMove);
    turn.state.FirstPlayerBlack = c.firstPlayerBlack;
    turn.state.PlayerName = c.firstName;
    turn.click(c.cell);
    // The whole list is compared, so a second announcement for the same click fails too.
    EXPECT_EQ(turn.script.phrases(), std::vector {c.phrase});
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(playTurn, SpokenTurn, ::testing::Values(
    SpokenCase{"TheComputersReply", kStart, true, true, 46, "4, 5. Black 3, white 3."},
    SpokenCase{"TheComputerPasses", {{9, 44}, {8, 45, 99}}, true, true, 46, "Passes. Black 4, white 2."},
    SpokenCase{"ThePlayerOnWhite", kStart, true, false, 43, "4, 4. Black 3, white 3."},
    SpokenCase{"AnOccupiedCell", kStart, true, true, 44, "Not a move."},
    SpokenCase{"ACellThatClosesNoLine", kStart, true, true, 0, "Not a move."},
    SpokenCase{"TwoLinesAtOnceAndWhoIsNext", {{44, 66}, {45, 56, 99}}, false, true, 46,
        named("Ann") + " 5, 7. Black 5, white 1. " + named("Bo") + " to play."},
    SpokenCase{"TheSecondPlayer", kStart, false, false, 43,
        named("Bo") + " 5, 4. Black 1, white 4. " + named("Ann") + " to play."},
    SpokenCase{"NotAMoveBetweenTwoPlayers", kStart, false, true, 0, "Not a move."},
    SpokenCase{"TheFirstPlayerOnWhite", kStart, false, false, 43,
        named("Ann") + " 5, 4. Black 1, white 4. " + named("Bo") + " to play.", false},
    SpokenCase{"TheSecondPlayerOnBlack", kStart, false, true, 46,
        named("Bo") + " 5, 7. Black 4, white 1. " + named("Ann") + " to play.", false},
    SpokenCase{"ANameOfSpacesIsItsColour", kStart, false, true, 46,
        "Black 5, 7. Black 4, white 1. " + named("Bo") + " to play.", true, "   "},
    SpokenCase{"ANameOfMarksAloneIsItsColour", kStart, false, false, 43,
        "White 5, 4. Black 1, white 4. " + named("Bo") + " to play.", false, "\u200F\u2066\u00A0"},
    SpokenCase{"AnOverrideStaysInsideItsName", kStart, false, true, 46,
        "\u2068\u202EAnn\u2069 5, 7. Black 4, white 1. " + named("Bo") + " to play.", true, "\u202EAnn"}
), testing::CaseName {});
// clang-format on

TEST(playTurn, AfterAComputerPassThePlayerMovesAgain)
{
    Turn turn({{9, 44}, {8, 45, 99}}, true, true);
    turn.click(46);
    // Black goes on after the pass: 7 closes 8 against 9. White keeps only 99, and the turn comes
    // back to black once more.
    turn.click(7);
    EXPECT_EQ(testing::piecesOf(turn.board), (Pieces {{7, 8, 9, 44, 45, 46}, {99}}));
    EXPECT_TRUE(turn.state.BlackToMove);
}

// Row 0 but cell 0, and cells 10 and 11, are black; then cell 12 on, `white` cells white, the rest black.
// A black click on 0 turns cell 1 and fills the board.
Pieces fullButTheCorner(int white)
{
    // Cell 1 is turned by black's click, so the argument is also white's final count: 10 ends 90
    // to 10, and 50 ends level.
    Pieces pieces {{2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {1}};
    for (int cell = 12; cell < kCellCount; ++cell)
        (cell < 12 + white ? pieces.white : pieces.black).push_back(cell);
    return pieces;
}

// The result is the first box only; the question that follows it is the same for every case, so
// the test adds it.
struct EndCase {
    const char* name;
    Pieces before;
    bool singlePlayer;
    bool blackToMove;
    bool firstPlayerBlack;
    int cell;
    Dialog result;
};

Dialog win(std::string who)
{
    return message(who + ", you win !", "Congratulations !!!", MessageIcon::Information, MessageButtons::Ok);
}
Dialog lose(std::string who)
{
    return message(who + ", you lose !", "Try again !", MessageIcon::Information, MessageButtons::Ok);
}
Dialog draw(std::string who)
{
    return message(who + " draw...", "Draw !!", MessageIcon::Information, MessageButtons::Ok);
}
const Dialog kPlayAgain = message("Play again ?", "Play again ?", MessageIcon::Question, MessageButtons::YesNo);

class GameEnd : public ::testing::TestWithParam<EndCase> { };

TEST_P(GameEnd, AnnouncesTheResultThenYesStartsAGameAgainstTheComputer)
{
    const EndCase& c = GetParam();
    Turn turn(c.before, c.singlePlayer, c.blackToMove);
    turn.state.FirstPlayerBlack = c.firstPlayerBlack;
    turn.script.expect(c.result).expect(kPlayAgain, kReplyYes);

    turn.click(c.cell);

    EXPECT_EQ(turn.state.Answer, kReplyYes);
    EXPECT_FALSE(turn.script.programEnded());
    EXPECT_EQ(testing::piecesOf(turn.board), kStart);
    // Run for the two-player cases too, where it shows that the new game does not keep two
    // players.
    EXPECT_TRUE(turn.state.SinglePlayer);
    EXPECT_EQ(turn.state.EmptyCount, 96);
}

// A game ends on a full board or when one colour has no piece left. White on 0 turns only 10,
// closed against 20, and loses 13 to 87. Black on 42 turns 43, then the computer on 41 turns 42,
// 43 and 44, black's last. In the long case black takes 0 and the computer takes 99, the last
// empty cell, turning seven pieces: black wins 81 to 19.
INSTANTIATE_TEST_SUITE_P(playTurn, GameEnd,
    ::testing::Values(EndCase {"PlayerFillsTheBoard", fullButTheCorner(10), true, true, true, 0, win(named("Ann"))},
        EndCase {"PlayerOnWhiteFillsTheBoardAndLoses", fullButTheCorner(10), true, false, false, 0, lose(named("Ann"))},
        EndCase {"PlayerTurnsTheComputersLastPiece", {{44}, {45}}, true, true, true, 46, win(named("Ann"))},
        EndCase {"ComputerTurnsThePlayersLastPiece", {{44}, {43, 45}}, true, true, true, 42, lose(named("Ann"))},
        EndCase {"ComputerFillsTheBoard",
            {{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29,
                 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 60, 61, 62, 63, 64, 65,
                 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91,
                 92, 93, 94, 95, 96, 98},
                {1, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 97}},
            true, true, true, 0, win(named("Ann"))},
        EndCase {"FiftyFiftyIsADraw", fullButTheCorner(50), true, true, true, 0, draw(named("Ann") + " and computer")},
        EndCase {"FirstPlayerWinsWithBlack", {{44}, {45}}, false, true, true, 46, win(named("Ann"))},
        EndCase {"SecondPlayerWinsWithBlack", {{44}, {45}}, false, true, false, 46, win(named("Bo"))},
        EndCase {"SecondPlayerWinsWithWhite", {{45}, {44}}, false, false, true, 46, win(named("Bo"))},
        EndCase {
            "TwoPlayersDraw", fullButTheCorner(50), false, true, true, 0, draw(named("Ann") + " and " + named("Bo"))}),
    testing::CaseName {});

TEST(playTurn, NoToPlayAgainSaysByeAndEndsTheProgram)
{
    Turn turn({{44}, {45}}, true, true);
    turn.script.expect(win(named("Ann")))
        .expect(kPlayAgain, kReplyNo)
        .expect(message("bye!", "See You~", MessageIcon::Information, MessageButtons::Ok))
        .expect(testing::programEnd());

    turn.click(46);

    EXPECT_EQ(turn.state.Answer, kReplyNo);
    // The final position stays on the board, since no new game is set up.
    EXPECT_EQ(testing::piecesOf(turn.board), (Pieces {{44, 45, 46}, {}}));
}

// The last move is told first, then the result box opens.
TEST(playTurn, TheTurnIsToldBeforeTheResult)
{
    Turn turn({{44}, {45}}, true, true);
    turn.script.expect(win(named("Ann"))).expect(kPlayAgain, kReplyYes);
    turn.click(46);
    // White has just lost its only piece, 45, so the computer's half of the turn is told as a
    // pass.
    const std::vector<testing::Announcement> told {{"Passes. Black 3, white 0.", 0}};
    EXPECT_EQ(turn.script.announced(), told);
}

TEST(playTurn, AStalledGameIsNotOver)
{
    // Neither side can capture, yet both colours and empty cells remain: clicks change nothing.
    Turn turn({{0}, {99}}, true, true);
    for (const int cell : {1, 50, 98})
        turn.click(cell);
    EXPECT_EQ(testing::piecesOf(turn.board), (Pieces {{0}, {99}}));
    // Turn sets no counts, so the 98 has to come from playTurn counting on refused clicks as well.
    EXPECT_EQ(turn.state.EmptyCount, 98);
}

}  // namespace
}  // namespace zarvo
