#include "preview3_window.h"

#include "families/name_prompt.h"

namespace zarvo {

Preview3Window::Preview3Window(UiServices& services)
    : GameWindow(services)
{
    onClick("cobPlayers", [this] { cobPlayers_Click(); });
    onClick("mnuSinglePlayer", [this] { mnuSinglePlayer_Click(); });
    onClick("mnuTwoPlayers", [this] { mnuTwoPlayers_Click(); });
}

void Preview3Window::Load() { state_.PlayerName = promptPlayerName(services()); }

void Preview3Window::InputSecondPlayerName() { askSecondPlayerName(OnSecondName::KeepMarks); }

void Preview3Window::cobPlayers_Click()
{
    if (list("cobPlayers").selectedPosition() == kSingleItem) {
        state_.SinglePlayer = true;
        setMark("mnuSinglePlayer", true);
    } else {
        InputSecondPlayerName();
        // Also after a blank name, which has put the game back to one player already.
        setMark("mnuTwoPlayers", true);
    }
    state_.PlayersChosen = true;
    readinessTest();
}

void Preview3Window::mnuSinglePlayer_Click()
{
    handOverMark("mnuSinglePlayer", "mnuTwoPlayers");
    state_.SinglePlayer = true;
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
