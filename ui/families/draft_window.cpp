/*
 * Wires the previews' shared controls to their handlers. Picking a colour enables the start
 * button, and pressing that enables the board's frame. Colour and name live in the derived
 * window's record, reached through record().
 */
#include "families/draft_window.h"

#include <QGroupBox>
#include <QPushButton>

#include "families/score_line.h"
#include "name_isolation.h"
#include "spoken_turn.h"
#include "window/shown_text.h"

namespace zarvo {

DraftWindow::DraftWindow(const FormDescription& form, UiServices& services)
    : FormWindow(form, services)
{
    // The handlers reach record() only when a click runs them: it is pure virtual, so this
    // constructor could not call it itself.
    onClick("optBlack", [this] { choose(true); });
    onClick("optWhite", [this] { choose(false); });
    onClick("cmdStartgame", [this] { cmdStartgame_Click(); });
    onClick("mnuGame_Exit", [this] { exitAfterConfirmation(); });
    onClick("mnuTimeAndDate", [this] { toggleTimeAndDate(); });
}

void DraftWindow::choose(bool black)
{
    control<QPushButton>("cmdStartgame")->setEnabled(true);
    record().BlackToMove = black;
    // The caption shows the name isolated, while the announcement says it through spokenName(),
    // which also takes the colour.
    setAnnouncedCaption("cmdStartgame", shownText(isolated(record().PlayerName) + ", Click to play NOW !"),
        spokenName(record().PlayerName, black) + ", Click to play NOW !");
}

void DraftWindow::cmdStartgame_Click()
{
    control<QGroupBox>("fraChess")->setEnabled(true);
    control<QPushButton>("cmdStartgame")->setEnabled(false);
}

void DraftWindow::listenWith(MoveRule rule)
{
    listenOnTheBoard(std::move(rule), [this] { return spokenScore(); });
}

std::string DraftWindow::spokenScore()
{
    // The qualifier is needed: this member's name hides the free function it calls.
    return zarvo::spokenScore(countPieces(board()), capitalisedColourName(record().BlackToMove));
}

void DraftWindow::showScores(std::int16_t black, std::int16_t white)
{
    setCaption("lblScorePlayer", scoreLine(isolated(record().PlayerName), black));
    setCaption("lblScoreComputer", scoreLine("Computer", white));
}

}  // namespace zarvo
