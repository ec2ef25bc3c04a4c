/*
 * Binds the players list and the two Players commands to handlers that keep list, marks and record
 * in step. The constructor only binds; the player's name is asked for in Load.
 */
#include "zarvo_window.h"

#include "name_prompt.h"

namespace zarvo {

ZarvoWindow::ZarvoWindow(UiServices& services)
    : GameWindow(services)
{
    // Handlers are found by control name, so these strings must match the form's names exactly.
    onClick("cobPlayers", [this] { cobPlayers_Click(); });
    onClick("mnuSinglePlayer", [this] { mnuSinglePlayer_Click(); });
    onClick("mnuTwoPlayers", [this] { mnuTwoPlayers_Click(); });
}

void ZarvoWindow::Load() { state_.PlayerName = promptPlayerName(services()); }

void ZarvoWindow::cobPlayers_Click()
{
    if (list("cobPlayers").selectedPosition() == kSingleItem) {
        state_.SinglePlayer = true;
        setMark("mnuSinglePlayer", true);
        setMark("mnuTwoPlayers", false);
    } else {
        askSecondPlayerName(OnSecondName::CheckTwoPlayers);
    }
    // Set before readinessTest runs, so that the test meets a record that already holds this
    // choice.
    state_.PlayersChosen = true;
    readinessTest();
}

void ZarvoWindow::mnuSinglePlayer_Click()
{
    handOverMark("mnuSinglePlayer", "mnuTwoPlayers");
    list("cobPlayers").setSelectedPosition(kSingleItem);
}

void ZarvoWindow::mnuTwoPlayers_Click()
{
    handOverMark("mnuTwoPlayers", "mnuSinglePlayer");
    list("cobPlayers").setSelectedPosition(kTwoItem);
}

}  // namespace zarvo
