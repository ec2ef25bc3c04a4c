/*
 * Takes the game from its option lists to play. startUp() fills the lists and resets the record;
 * the colour and who-first handlers then store their answers in state_ and call readinessTest(),
 * which enables the start button once colour, players and first mover are all chosen. Pressing
 * start lets the computer open if it goes first, and clicks on the board go to playTurn(). Each
 * timer tick rewrites the clock boxes and the score lines from state_.
 */
#include "families/game_window.h"

#include <QAction>
#include <QGroupBox>
#include <QPushButton>
#include <QTimer>

#include "capture_rule.h"
#include "computer_opponent.h"
#include "families/colour_list.h"
#include "families/game_form.h"
#include "families/name_prompt.h"
#include "families/score_line.h"
#include "move_handling.h"
#include "name_isolation.h"
#include "spoken_turn.h"
#include "string_conversion.h"

namespace zarvo {

GameWindow::GameWindow(UiServices& services)
    : FormWindow(gameForm(), services)
{
    onClick("cobSelectColours", [this] { cobSelectColours_Click(); });
    onClick("cobPlayers", [this] { cobPlayers_Click(); });
    onClick("mnuSinglePlayer", [this] { mnuSinglePlayer_Click(); });
    onClick("mnuTwoPlayers", [this] { mnuTwoPlayers_Click(); });
    onClick("cobwhoFirst", [this] { cobwhoFirst_Click(); });
    onClick("cmdStartgame", [this] { cmdStartgame_Click(); });
    onClick("mnuGame_New", [this] { mnuGame_New_Click(); });
    onClick("mnuGame_Exit", [this] { exitAfterConfirmation(); });
    onClick("mnuTimeAndDate", [this] { toggleTimeAndDate(); });
    onClick("mnuAbout_About", [this] { showAbout("\r"); });
    onCellClick([this](CellIndex cell) { cmdChess_Click(cell); });
    onTimer([this] { tmrTime_Timer(); });
    listenOnTheBoard(
        [this](CellIndex cell) {
            return captureLines(board(), cell, state_.BlackToMove, CaptureMode::CountOnly).captured;
        },
        [this] { return spokenScore(); });
}

// startUp() puts this name into the who-first list, so the prompt has to be answered before it
// runs.
void GameWindow::Load() { state_.PlayerName = promptPlayerName(services()); }

void GameWindow::startUp(PlayersMarks marks)
{
    addColourItems(list("cobSelectColours"));
    list("cobPlayers").addItemAt(kSingleItem, QStringLiteral("Single"));
    list("cobPlayers").addItemAt(kTwoItem, QStringLiteral("Two"));
    list("cobwhoFirst").addItemAt(kFirstPlayerItem, shownName(state_.PlayerName));
    list("cobwhoFirst").addItemAt(kSecondPlayerItem, QStringLiteral("Computer"));
    if (marks == PlayersMarks::Cleared) {
        setMark("mnuTwoPlayers", false);
        setMark("mnuSinglePlayer", false);
    }
    timer().setInterval(gameForm().timerInterval);
    Reset(state_, board());
}

void GameWindow::cobSelectColours_Click()
{
    // BlackToMove changes hands during play, while FirstPlayerBlack keeps the colour picked here,
    // which two-player games go by. A position other than kBlackItem counts as white.
    state_.BlackToMove = list("cobSelectColours").selectedPosition() == kBlackItem;
    state_.FirstPlayerBlack = state_.BlackToMove;
    state_.ColourChosen = true;
    readinessTest();
}

void GameWindow::askSecondPlayerName(OnSecondName marks)
{
    state_.SinglePlayer = false;
    // Taken out before the prompt and put back at the same position below under the new name, so
    // that position 1 goes on meaning the second player.
    list("cobwhoFirst").removeItemAt(kSecondPlayerItem);
    state_.SecondPlayerName = services().inputBox(
        "Please enter the second player's name (Leave blank to change back to Single if you choose it wrongly)",
        "Senond Player's name please~~");
    if (!state_.SecondPlayerName.empty()) {
        if (marks == OnSecondName::CheckTwoPlayers) {
            setMark("mnuSinglePlayer", false);
            setMark("mnuTwoPlayers", true);
        }
    } else {
        // A blank answer leaves SinglePlayer false in this function: the return to one player
        // rests on selecting "Single".
        state_.SecondPlayerName = "Computer";
        list("cobPlayers").setSelectedPosition(kSingleItem);
    }
    list("cobwhoFirst").addItemAt(kSecondPlayerItem, shownName(state_.SecondPlayerName));
}

void GameWindow::cobwhoFirst_Click()
{
    state_.PlayerFirst = list("cobwhoFirst").selectedPosition() == kFirstPlayerItem;
    state_.WhoFirstChosen = kFlagSet;
    // A screen reader says the item a pick shows; a name with nothing to say is told here, by its
    // colour once one is chosen.
    if (saysNothing(toUtf8(list("cobwhoFirst").currentText()))) {
        // The opener's colour: black if the first player opens and has black, or if neither holds.
        // With white chosen and the second player opening, false == false gives black.
        const bool black = state_.PlayerFirst == state_.FirstPlayerBlack;
        services().announce(state_.ColourChosen ? std::string(capitalisedColourName(black))
                : state_.PlayerFirst            ? std::string("You")
                                                : std::string("Second player"));
    }
    readinessTest();
}

void GameWindow::readinessTest()
{
    // The picks may come in any order, since each handler sets its own flag before calling this
    // and the last one completes the three.
    if (state_.ColourChosen && state_.PlayersChosen && state_.WhoFirstChosen)
        StartGame();
}

// Only offers the start; play begins in cmdStartgame_Click().
void GameWindow::StartGame()
{
    control<QPushButton>("cmdStartgame")->setEnabled(true);
    setAnnouncedCaption("cmdStartgame", QStringLiteral("Click to play NOW !"));
}

void GameWindow::cmdStartgame_Click()
{
    control<QGroupBox>("fraChess")->setEnabled(true);
    control<QPushButton>("cmdStartgame")->setEnabled(false);
    std::string opening;
    if (!state_.PlayerFirst) {
        if (state_.SinglePlayer) {
            // Chess_AI() is run with BlackToMove set to the computer's colour, and the second flip
            // gives it back to the player. If the player chose white, it goes false, true for the
            // computer's move as black, then false again.
            state_.BlackToMove = !state_.BlackToMove;
            Chess_AI(state_, board(), true);
            opening = spokenComputerMove(state_.MoveMade, state_.BestCell) + " ";
            state_.BlackToMove = !state_.BlackToMove;
        } else {
            // Two players: the second player opens, with the colour the first did not choose.
            state_.BlackToMove = !state_.FirstPlayerBlack;
            opening = spokenNext(spokenPlayer(state_, state_.BlackToMove)) + " ";
        }
    }
    // After a second player's opening turn is set up, BlackToMove is that player's colour, so with
    // two players the first one's colour comes from FirstPlayerBlack.
    const bool playerBlack = state_.SinglePlayer ? state_.BlackToMove : state_.FirstPlayerBlack;
    // Only the announcement carries the opening text; the button shows the call to play alone.
    setAnnouncedCaption("cmdStartgame", shownText("← " + isolated(state_.PlayerName) + ", play NOW !"),
        opening + "← " + spokenName(state_.PlayerName, playerBlack) + ", play NOW !", Announce::OnceTheBoardSettles);
}

std::string GameWindow::spokenScore()
{
    return zarvo::spokenScore(countPieces(board()), spokenPlayer(state_, state_.BlackToMove));
}

void GameWindow::cmdChess_Click(CellIndex cell) { playTurn(state_, board(), services(), cell); }

void GameWindow::tmrTime_Timer()
{
    setBoxTextIfChanged("txtDate", services().shortDate());
    setBoxTextIfChanged("txtTime", services().timeWithSeconds());
    // Against the computer BlackToMove names the player's colour between moves; two players each
    // keep the colour the first player chose.
    const bool playerBlack = state_.SinglePlayer ? state_.BlackToMove : state_.FirstPlayerBlack;
    // The first line follows the player, not a colour: a player with white, at 5 black and 3
    // white, reads 3 there and 5 on the line below.
    const std::int16_t playerCount = playerBlack ? state_.BlackCount : state_.WhiteCount;
    const std::int16_t otherCount = playerBlack ? state_.WhiteCount : state_.BlackCount;
    setCaption("lblScorePlayer", scoreLine(isolated(state_.PlayerName), playerCount));
    setCaption("lblScoreComputer",
        scoreLine(state_.SinglePlayer ? std::string("Computer") : isolated(state_.SecondPlayerName), otherCount));
}

// The same reset that ends startUp(); the name is not asked for again here, nor are the lists
// refilled.
void GameWindow::mnuGame_New_Click() { Reset(state_, board()); }

}  // namespace zarvo
