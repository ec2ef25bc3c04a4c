/*
 * Keeps the players list, the two Players marks and the record's mode in step, from whichever side
 * the choice is made.
 */
#include "final_window.h"

namespace zarvo {

void FinalWindow::cobPlayers_Click()
{
    if (list("cobPlayers").selectedPosition() == kSingleItem) {
        record().SinglePlayer = true;
        setMark("mnuSinglePlayer", true);
        setMark("mnuTwoPlayers", false);
    } else {
        // Reached for every position other than kSingleItem; SinglePlayer isn't assigned in this
        // branch itself.
        askSecondPlayerName(OnSecondName::CheckTwoPlayers);
    }
    record().PlayersChosen = true;
    readinessTest();
}

void FinalWindow::mnuSinglePlayer_Click()
{
    // The handler writes nothing to the record itself: it moves the mark, then selects in the
    // list.
    handOverMark("mnuSinglePlayer", "mnuTwoPlayers");
    list("cobPlayers").setSelectedPosition(kSingleItem);
}

void FinalWindow::mnuTwoPlayers_Click()
{
    handOverMark("mnuTwoPlayers", "mnuSinglePlayer");
    list("cobPlayers").setSelectedPosition(kTwoItem);
}

}  // namespace zarvo
