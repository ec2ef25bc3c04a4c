#pragma once

#include "families/game_window.h"

namespace zarvo {

// frmZarvoChess, the window of the released game: the family's window with the name prompt, a
// start-up that clears both Players marks, the players list that sets the marks to its choice,
// and the Players commands that hand the mark over and choose in the list.
class FinalWindow final : public GameWindow {
public:
    explicit FinalWindow(UiServices& services)
        : GameWindow(services)
    { }

protected:
    void Initialize() override { startUp(PlayersMarks::Cleared); }

    void cobPlayers_Click() override;
    void mnuSinglePlayer_Click() override;
    void mnuTwoPlayers_Click() override;
};

}  // namespace zarvo
