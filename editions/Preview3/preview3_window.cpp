#include "preview3_window.h"

namespace zarvo {

void Preview3Window::InputSecondPlayerName() { askSecondPlayerName(OnSecondName::KeepMarks); }

void Preview3Window::cobPlayers_Click()
{
    if (list("cobPlayers").selectedPosition() == kSingleItem) {
        record().SinglePlayer = true;
        setMark("mnuSinglePlayer", true);
    } else {
        InputSecondPlayerName();
        // Also after a blank name, which has put the game back to one player already.
        setMark("mnuTwoPlayers", true);
    }
    record().PlayersChosen = true;
    readinessTest();
}

void Preview3Window::mnuSinglePlayer_Click()
{
    handOverMark("mnuSinglePlayer", "mnuTwoPlayers");
    record().SinglePlayer = true;
    list("cobPlayers").setSelectedPosition(kSingleItem);
}

// Leaves the players list as it shows; only a blank name, falling back to "Single" there, counts
// the number of players as chosen.
void Preview3Window::mnuTwoPlayers_Click()
{
    handOverMark("mnuTwoPlayers", "mnuSinglePlayer");
    InputSecondPlayerName();
}

}  // namespace zarvo
