#include "final_window.h"

#include "families/name_prompt.h"

namespace zarvo {

FinalWindow::FinalWindow(UiServices& services)
    : GameWindow(services)
{
    onClick("cobPlayers", [this] { cobPlayers_Click(); });
    onClick("mnuSinglePlayer", [this] { mnuSinglePlayer_Click(); });
    onClick("mnuTwoPlayers", [this] { mnuTwoPlayers_Click(); });
}

void FinalWindow::Load() { state_.PlayerName = promptPlayerName(services()); }

void FinalWindow::cobPlayers_Click()
{
    if (list("cobPlayers").selectedPosition() == kSingleItem) {
        state_.SinglePlayer = true;
        setMark("mnuSinglePlayer", true);
        setMark("mnuTwoPlayers", false);
    } else {
        askSecondPlayerName(OnSecondName::CheckTwoPlayers);
    }
    state_.PlayersChosen = true;
    readinessTest();
}

void FinalWindow::mnuSinglePlayer_Click()
{
    handOverMark("mnuSinglePlayer", "mnuTwoPlayers");
    list("cobPlayers").setSelectedPosition(kSingleItem);
}

void FinalWindow::mnuTwoPlayers_Click()
{
    handOverMark("mnuTwoPlayers", "mnuSinglePlayer");
    list("cobPlayers").setSelectedPosition(kTwoItem);
}

}  // namespace zarvo
